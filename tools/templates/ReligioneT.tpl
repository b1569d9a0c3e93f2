# The note on religion teaching or on the activity taken instead of it, schools with trimestri:
# heading, pupil, the objectives of the class and, for every term so far, the grade and the
# signatures. A term's date keeps its dotted line when the program writes none.
template ReligioneT.doc
page A4 portrait margins 20 20 15 15
font "Times New Roman" 12

include intestazione.tpi with LARGHEZZA 170 CORPO 15 TITOLO "[a1:]" SCUOLA "[a2:]" GRADO "[a20:]" INDIRIZZO "[a3:]"

space 12
par center bold size 14 | [TITOLO:NOTA PER LA VALUTAZIONE RELATIVA ALL'INSEGNAMENTO DELLA RELIGIONE CATTOLICA]
par center size 13 before 4 | Anno scolastico [a5 bold:.................]

space 8
par justify size 12 | Valutazione [a4:dell'alunno] [a6 bold:..................................................], nat[a7:o] a [a8:..............................] il [a9:....................], iscritt[a10:o] alla classe [a11 bold:.....] sezione [a12 bold:.....]

space 6
table 170 border
row height 8
cell bold middle | Obiettivi
row height 70
cell justify size 11 top | [a13:]
end

space 8
table 32 34 62 42 border
row height 9
cell bold center middle size 11 | Periodo
cell bold center middle size 11 | Valutazione
cell bold center middle size 11 | Luogo e data
cell bold center middle size 11 | Il Dirigente Scolastico
row height 16
cell center middle size 11 | 1° trimestre
cell center middle bold size 13 | [a14:]
cell center middle size 11 | [a18:....................] [a17:lì ....................]
cell center middle size 11 | [a16:]
row height 16
cell center middle size 11 | 2° trimestre
cell center middle bold size 13 | [a15:]
cell center middle size 11 | [a18b:....................] [a17b:lì ....................]
cell center middle size 11 | [a16b:]
row height 16
cell center middle size 11 | 3° trimestre
cell center middle bold size 13 | [a22:]
cell center middle size 11 | [a18c:....................] [a17c:lì ....................]
cell center middle size 11 | [a16c:]
end

par left size 10 before 10 | L'insegnante ......................................................
