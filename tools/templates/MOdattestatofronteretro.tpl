# Two-sided certificate of quadrimesters: the cover on the front (the school's heading, the pupil
# and, in the last term, the closing lines), the grade page on the back. Every block is a row of
# fixed height, so that nothing moves with the length of a text.
template MOdattestatofronteretroElem.doc with PRIMARIA 1 RIGHE 18
template MOdattestatofronteretro.doc with PRIMARIA 0 RIGHE 21
page A4 portrait margins 15 15 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
include intestazione.tpi with LARGHEZZA 180 CORPO 15 TITOLO "[a1:]" SCUOLA "[a2:]" GRADO "[a20:]" INDIRIZZO "[a3:]"
# The heading (37.5 mm) and this band make the 62 mm above the title.
table 180
row height 24.5 exact
cell |
row height 14 exact
cell center middle bold size 24 | ATTESTATO DI VALUTAZIONE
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
if PRIMARIA
cell left middle size 13 indent 10 | Iscritt[a10:o] alla classe  [zx11 bold:.....]  sezione  [zx12 bold:.....]
else
cell left middle size 13 indent 10 | Iscritt[a10:o] alla classe  [zx11 bold:.....]  sezione  [zx12 bold:.....]  della scuola secondaria di primo grado
endif
row height 34 exact
cell |
row height 24 exact
cell justify top size 12 indent 10 | [zx13:]
row height 10 exact
cell left middle size 12 indent 10 | [zx15:] [zx16:]
end
include firme.tpi with LARGHEZZA 180 ETICHETTA 7 CORPO 12 GENITORE 0 DIRIGENTE "[zx17:]"
table 180
row height 16 exact
cell justify top size 10 indent 10 | [zx18:]
end
pagebreak
include attestato_voti.tpi
