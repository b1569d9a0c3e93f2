# End-of-year certificate of a primary school with trimesters, first of two sheets: the cover with
# the school's heading and the pupil, then each trimester's global judgement with its place and
# date. A bookmark whose value is missing keeps its text here, so the pupil's data stand on dotted
# lines that can be filled in by hand.
# Every block is a row of fixed height, so that nothing moves with the length of a text: an
# over-long text is cut.
template MOdattestatoTrimPag1.doc
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
include intestazione.tpi with LARGHEZZA 170 CORPO 15 TITOLO "[a1:]" SCUOLA "[a2:]" GRADO "[a20:]" INDIRIZZO "[a3:]"
table 170
row height 10.5 exact
cell center bottom bold size 22 | ATTESTATO DI VALUTAZIONE
row height 9 exact
cell center middle size 15 | [a4:dell'alunno]
row height 9 exact
cell center middle size 14 | Anno scolastico [a5 bold:.................]
row height 6 exact
cell |
row height 10 exact
cell left middle size 13 indent 10 | Cognome e nome:  [a6 bold size 15:..................................................]
row height 10 exact
cell left middle size 13 indent 10 | Nat[a7:o] a  [a8:........................................]  il  [a9:....................]
row height 10 exact
cell left middle size 13 indent 10 | Iscritt[a10:o] alla classe  [zx11 bold:.....]  sezione  [zx12 bold:.....]
end
table 170
row height 8 exact
cell left bottom bold size 13 | I trimestre
row height 6 exact
cell left middle italic size 11 | Giudizio globale
end
table 170 border
row height 32 exact
cell justify top size 11 | [az54:]
end
table 170
row height 8 exact
cell left middle size 11 | [aa56:]
end
table 170
row height 8 exact
cell left bottom bold size 13 | II trimestre
row height 6 exact
cell left middle italic size 11 | Giudizio globale
end
table 170 border
row height 32 exact
cell justify top size 11 | [ax55:]
end
table 170
row height 8 exact
cell left middle size 11 | [aa59:]
end
table 170
row height 8 exact
cell left bottom bold size 13 | III trimestre
row height 6 exact
cell left middle italic size 11 | Giudizio globale
end
table 170 border
row height 32 exact
cell justify top size 11 | [ax60:]
end
table 170
row height 8 exact
cell left middle size 11 | [aa61:]
end
