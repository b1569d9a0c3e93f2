# Cover of the A4 report card, lower-secondary school: the school's heading, the pupil's data and, in the
# last term of the year, the closing lines. A bookmark whose value is missing keeps its text here,
# so the pupil's data stand on dotted lines that can be filled in by hand.
# Every block is a row of fixed height, so that nothing moves with the length of a text: an
# over-long text is cut.
template Pag1MEDIE.doc
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
include intestazione.tpi with LARGHEZZA 170 CORPO 15 TITOLO "[a1:]" SCUOLA "[a2:]" GRADO "[a20:]" INDIRIZZO "[a3:]"
# The heading (37.5 mm) and this band make the 62 mm above the title.
table 170
row height 24.5 exact
cell |
row height 14 exact
cell center middle bold size 26 | DOCUMENTO DI VALUTAZIONE
row height 8 exact
cell |
row height 10 exact
cell center middle size 15 | [a4:dell'alunno]
row height 12 exact
cell center middle size 14 | Anno scolastico [a5 bold:.................]
row height 26 exact
cell |
row height 12 exact
cell left middle size 13 indent 10 | Cognome e nome:  [a6 bold size 15:..................................................]
row height 12 exact
cell left middle size 13 indent 10 | Nat[a7:o] a  [a8:........................................]  il  [a9:....................]
row height 12 exact
cell left middle size 13 indent 10 | Iscritt[a10:o] alla classe  [a11 bold:.....]  sezione  [a12 bold:.....]  della scuola secondaria di primo grado
row height 34 exact
cell |
row height 24 exact
cell justify top size 12 indent 10 | [a13:]
row height 10 exact
cell left middle size 12 indent 10 | [a15:] [a16:]
end
include firme.tpi with LARGHEZZA 170 ETICHETTA 7 CORPO 12 GENITORE 0 DIRIGENTE "[a17:]"
table 170
row height 16 exact
cell justify top size 10 indent 10 | [a18:]
end
