# End-of-year certificate of a lower-secondary school with trimesters, on one page: the school's
# heading and the pupil, a row per subject with the grade of each trimester, then the admission and
# attendance sentences, place and date and the signatures.
# Every block is a row of fixed height, so that nothing moves with the length of a text: an
# over-long text is cut. A bookmark whose value is missing keeps its text here.
template MOdattestatoMedieT.doc with RIGHE 21 ALTEZZA 65
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
include intestazione.tpi with LARGHEZZA 170 CORPO 13 TITOLO "[ab1:]" SCUOLA "[ab2:]" GRADO "[aa99:]" INDIRIZZO "[ab3:]"
table 170
row height 9 exact
cell center bottom bold size 20 | ATTESTATO DI VALUTAZIONE
row height 8 exact
cell center middle size 13 | Anno scolastico [aa4 bold:.................]
row height 7 exact
cell center middle size 12 | [a5a:] [a6a:]
row height 9 exact
cell left bottom size 12 indent 5 | Alunno:  [a7b bold size 13:..................................................]
row height 7 exact
cell left middle size 12 indent 5 | [aa58:nato a ........................................ il ....................]
row height 7 exact
cell left middle size 12 indent 5 | Classe  [a8a bold:.....]  Sezione  [a9a bold:.....]
row height 2 exact
cell |
end
include voti_trimestri.tpi
table 170
row height 18 exact
cell justify middle size 11 | [aa57:]
row height 8 exact
cell left middle size 12 | [aa59:]
end
include firme.tpi with LARGHEZZA 170 ETICHETTA 6 CORPO 10 GENITORE 1 DIRIGENTE "[aa56:]"
