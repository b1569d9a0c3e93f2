# Back page of the A4 report card, primary school, quadrimesters: each term's global judgement with
# place and date and the signatures.
# Every block is a row of fixed height, so that nothing moves with the length of a text: an
# over-long text is cut.
template Pag4Q.doc
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
table 170
row height 12 exact
cell center middle bold size 15 | VALUTAZIONE PERIODICA E FINALE
end
table 170
row height 9 exact
cell left bottom bold size 13 | I Quadrimestre
row height 7 exact
cell left middle italic size 11 | Giudizio globale
end
table 170 border
row height 78 exact
cell justify top size 11 | [D1]
end
table 170
row height 9 exact
cell left middle size 11 | [D2]
end
include firme.tpi with LARGHEZZA 170 ETICHETTA 6 CORPO 9 GENITORE 1 DIRIGENTE 0
table 170
row height 9 exact
cell left bottom bold size 13 | II Quadrimestre
row height 7 exact
cell left middle italic size 11 | Giudizio globale
end
table 170 border
row height 78 exact
cell justify top size 11 | [D3]
end
table 170
row height 9 exact
cell left middle size 11 | [D4]
end
include firme.tpi with LARGHEZZA 170 ETICHETTA 6 CORPO 9 GENITORE 1 DIRIGENTE 0
