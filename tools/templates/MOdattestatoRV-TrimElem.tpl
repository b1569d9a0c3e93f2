# End-of-year certificate of a primary school with trimesters, on the two sides of one sheet:
# page 1 the cover with the school's heading, the pupil and, in the last trimester, the closing
# lines; page 2 a row per subject with the grade of each trimester, then each trimester's global
# judgement with its place and date. A bookmark whose value is missing keeps its text here, so
# the pupil's data stand on dotted lines that can be filled in by hand.
# Every block is a row of fixed height, so that nothing moves with the length of a text: an
# over-long text is cut.
template MOdattestatoRV-TrimElem.doc with ATTESTATO 1 RIGHE 18 ALTEZZA 60
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

include copertina_primaria.tpi
pagebreak
table 170
row height 12 exact
cell center middle bold size 15 | VALUTAZIONE PERIODICA E FINALE
end
include voti_trimestri.tpi
table 170
row height 8 exact
cell left bottom bold size 13 | I trimestre
row height 6 exact
cell left middle italic size 11 | Giudizio globale
end
table 170 border
row height 25 exact
cell justify top size 11 | [az54:]
end
table 170
row height 7 exact
cell left middle size 11 | [aa56:]
end
table 170
row height 8 exact
cell left bottom bold size 13 | II trimestre
row height 6 exact
cell left middle italic size 11 | Giudizio globale
end
table 170 border
row height 25 exact
cell justify top size 11 | [ax55:]
end
table 170
row height 7 exact
cell left middle size 11 | [aa59:]
end
table 170
row height 8 exact
cell left bottom bold size 13 | III trimestre
row height 6 exact
cell left middle italic size 11 | Giudizio globale
end
table 170 border
row height 25 exact
cell justify top size 11 | [ax60:]
end
table 170
row height 7 exact
cell left middle size 11 | [aa61:]
end
# The paragraph that ends the document after the table stays thin, so that page 2 stays one page.
space 1
