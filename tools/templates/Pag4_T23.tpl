# Second- and third-trimester judgements, printed on the back page printed in the first trimester.
# It prints no text of its own: only the bookmarks that a later term adds, where Pag4T.doc has them,
# on the sheet printed in the first term.
template Pag4_T23.doc
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
table 170
row height 12 exact
cell center middle bold size 15 |
end
table 170
row height 9 exact
cell left bottom bold size 13 |
row height 7 exact
cell left middle italic size 11 |
end
table 170
row height 44 exact
cell justify top size 11 |
end
table 170
row height 9 exact
cell left middle size 11 |
end
table 85 85
row height 6 exact
cell center middle size 9 |
cell center middle size 9 |
row height 9 exact
cell center bottom size 11 |
cell center bottom size 11 |
end
table 170
row height 9 exact
cell left bottom bold size 13 |
row height 7 exact
cell left middle italic size 11 |
end
table 170
row height 44 exact
cell justify top size 11 | [D3:]
end
table 170
row height 9 exact
cell left middle size 11 | [D4:]
end
table 85 85
row height 6 exact
cell center middle size 9 |
cell center middle size 9 |
row height 9 exact
cell center bottom size 11 |
cell center bottom size 11 |
end
table 170
row height 9 exact
cell left bottom bold size 13 |
row height 7 exact
cell left middle italic size 11 |
end
table 170
row height 44 exact
cell justify top size 11 | [D5:]
end
table 170
row height 9 exact
cell left middle size 11 | [D6:]
end
table 85 85
row height 6 exact
cell center middle size 9 |
cell center middle size 9 |
row height 9 exact
cell center bottom size 11 |
cell center bottom size 11 |
end
