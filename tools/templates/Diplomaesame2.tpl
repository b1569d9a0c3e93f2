# The diploma at the end of the first cycle: the school, the year, the candidate, the final vote and
# the date of the exam in words, on A4 landscape. The words around the candidate's data make one
# sentence whose subject is the head teacher who signs it.
template Diplomaesame2.doc
page A4 landscape margins 25 25 20 20
font "Times New Roman" 13

par center italic size 18 | Repubblica Italiana
include intestazione.tpi with LARGHEZZA 247 CORPO 14 TITOLO 0 SCUOLA "[nomesc:]" GRADO 0 INDIRIZZO "[sedesc:]"
space 6
par center bold size 18 | DIPLOMA DI LICENZA CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE
par center size 13 before 3 | Anno scolastico [ansc bold:..........]
space 8
par center size 14 | Il Dirigente Scolastico, visti gli atti d'ufficio, attesta che
par center bold size 16 before 4 | [NomAl:..................................................]
par center size 14 before 4 | [Nats:Nato] a [luogonasc:..............................] il [datanasc:....................]
par center size 14 before 4 | ha superato il giorno [dtesame:....................] l'esame di Stato conclusivo del primo ciclo di istruzione
par center size 14 before 4 | con la valutazione di [voto bold:..........].
space 12
include firme.tpi with LARGHEZZA 247 ETICHETTA 7 CORPO 13 GENITORE 0 DIRIGENTE 0
