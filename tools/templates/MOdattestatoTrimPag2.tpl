# End-of-year certificate of a primary school with trimesters, second of two sheets: a row per
# subject with the grade of each trimester and, in the last trimester, the closing lines with the
# signatures.
# Every block is a row of fixed height, so that nothing moves with the length of a text: an
# over-long text is cut.
template MOdattestatoTrimPag2.doc with RIGHE 18 ALTEZZA 80
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
table 170
row height 14 exact
cell center middle bold size 15 | VALUTAZIONE PERIODICA E FINALE
end
include voti_trimestri.tpi
table 170
row height 10 exact
cell |
row height 24 exact
cell justify top size 12 indent 10 | [zx13:]
row height 10 exact
cell left middle size 12 indent 10 | [zx15:] [zx16:]
end
include firme.tpi with LARGHEZZA 170 ETICHETTA 7 CORPO 12 GENITORE 1 DIRIGENTE "[zx17:]"
table 170
row height 16 exact
cell justify top size 10 indent 10 | [zx18:]
end
