# Closing lines of the cover, printed in a later term on the cover printed in the first term.
# It prints no text of its own: only the bookmarks that a later term adds, where Pag1.doc has them,
# on the sheet printed in the first term.
template Pag1_Q2_T3.doc
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
table 170
row height 9 exact
cell center middle bold size 13 |
row height 9 exact
cell center middle bold size 15 |
row height 7 exact
cell center middle italic size 12 |
row height 7 exact
cell center middle size 11 |
row height 30 exact
cell |
row height 14 exact
cell center middle bold size 26 |
row height 8 exact
cell |
row height 10 exact
cell center middle size 15 |
row height 12 exact
cell center middle size 14 |
row height 26 exact
cell |
row height 12 exact
cell left middle size 13 indent 10 |
row height 12 exact
cell left middle size 13 indent 10 |
row height 12 exact
cell left middle size 13 indent 10 |
row height 34 exact
cell |
row height 24 exact
cell justify top size 12 indent 10 | [a13:]
row height 10 exact
cell left middle size 12 indent 10 | [a15:] [a16:]
end
table 85 85
row height 7 exact
cell |
cell center middle size 12 |
row height 9 exact
cell |
cell center middle size 12 | [a17:]
end
table 170
row height 16 exact
cell justify top size 10 indent 10 | [a18:]
end
