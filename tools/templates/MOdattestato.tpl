# One-page end-of-year certificate of quadrimesters: the school's heading, the pupil, up to 21
# subject rows with the grade shown on the grade sheet, the global judgement and, in the last term,
# the admission and attendance sentences. Every block has a fixed height, so that 21 rows, the
# judgement and the closing always stay on one page: an over-long text is cut, never pushed on.
template MOdattestato.doc with PRIMARIA 1
template MOdattestatoMEDIE.doc with PRIMARIA 0
page A4 portrait margins 20 20 10 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
include intestazione.tpi with LARGHEZZA 170 CORPO 11 TITOLO "[ab1:]" SCUOLA "[ab2:]" GRADO "[aa99:]" INDIRIZZO "[ab3:]"
table 170
row height 10 exact
cell center bottom bold size 18 | ATTESTATO DI VALUTAZIONE
row height 6 exact
cell center middle size 11 | Anno scolastico [aa4 bold:]
row height 6 exact
cell center middle size 11 | [a5a:] [a6a:]
row height 8 exact
cell left middle size 12 indent 5 | Alunno/a:  [a7b bold size 13:]
row height 6 exact
cell left middle size 11 indent 5 | [aa58:]
row height 6 exact
if PRIMARIA
cell left middle size 11 indent 5 | Classe [a8a bold:]  Sezione [a9a bold:]
else
cell left middle size 11 indent 5 | Classe [a8a bold:]  Sezione [a9a bold:]  della scuola secondaria di primo grado
endif
row height 3 exact
cell |
end
table 120 50 border indent 0
row height 7 exact
cell center middle bold size 11 | Discipline
cell center middle bold size 11 | Valutazione
for j 0 20
row height 5.9 exact
cell left middle size 10 | [a{10+2*j}a:]
cell center middle bold size 10 | [a{11+2*j}:]
endfor
end
table 170
row height 7 exact
cell left bottom bold size 11 | Giudizio globale
end
table 170 border
row height 26 exact
cell justify top size 10 | [aa54:]
end
table 170
row height 14 exact
cell justify middle size 9 | [aa57:]
row height 7 exact
cell left middle size 11 | [aa59:]
end
include firme.tpi with LARGHEZZA 170 ETICHETTA 6 CORPO 11 GENITORE 1 DIRIGENTE "[aa56:]"
