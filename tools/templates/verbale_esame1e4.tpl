# Exam minutes of one candidate, the side of the A3 sheet with page 4 (left) and page 1 (right).
# The blank copy prints only the final judgement onto a sheet printed earlier.
template verbale_esame1e4.doc blank verbale_esame1e4blank.doc keep finaledesame
page A3 landscape margins 15 15 15 15
font "Times New Roman" 12
columns 2 gap 30

# Page 4: the final judgement, the outcome, place, date and signatures.
par center bold size 14 | RISULTANZE DELL'ESAME
par left bold size 12 before 6 indent 5 | Giudizio finale d'esame
table 170 border indent 5
row height 85 exact
cell top size 11 justify | [finaledesame:]
end
par justify size 12 indent 5 before 6 | La sottocommissione, sulla base del giudizio di ammissione, delle prove scritte e del colloquio, propone che [candidatUNO bold:...................................] sia (barrare la voce che interessa):
par left size 12 indent 10 before 4 | \[   \]  [dichiaraUNO:dichiarato] [licenziatUNO:licenziato] con la valutazione di ...................... /decimi;
par left size 12 indent 10 before 3 | \[   \]  [dichiaraDUE:dichiarato] non [licenziatDUE:licenziato];
par left size 12 indent 10 before 3 | \[   \]  [dichiaraTRE:dichiarato] non licenziato e [ammessUNO:ammesso] a ripetere la classe terza.
space 8
par left size 12 indent 5 | [Dove2:....................], lì ...............................
space 8
par center bold size 12 | La sottocommissione
table 56 57 57 indent 5
for r 1 4
row height 12 exact
cell bottom center size 10 | ...................................
cell bottom center size 10 | ...................................
cell bottom center size 10 | ...................................
endfor
end
space 8
par center size 12 indent 80 | Il Presidente della Commissione
par center bold size 12 indent 80 before 2 | [NomePresidente:]
par center size 12 indent 80 before 6 | ...................................
columnbreak

# Page 1: heading, the candidate, the tests' dates.
par center bold size 11 | [d1:]
par center bold size 13 before 1 | [d2:]
par center size 10 before 1 | [d3:]
space 22
par center size 12 | Ministero dell'istruzione e del merito
par center bold size 16 before 4 | ESAME DI STATO CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE
par center size 13 before 6 | Anno scolastico [ANNOSCDUE bold:....................]
par center size 13 before 2 | Classe III sezione [SEZ2 bold:.....]
space 22
par center bold size 16 | VERBALE DELL'ESAME [DELCANDIDATO:DEL CANDIDATO ]
space 10
par left size 13 indent 5 | [CANDIDATDUE:CANDIDATO ][COGNOMENOMEDUE bold size 14:..................................................]
par left size 12 indent 5 before 5 | [NATOAILDUE:nato a ........................................  il ....................]
par left size 12 indent 5 before 5 | Seconda lingua comunitaria: [SECLINSTRA bold:..............................]
space 16
par left bold size 12 indent 5 | Calendario delle prove
table 110 60 indent 5
row height 9 exact
cell middle size 12 | Prova scritta di italiano
cell middle size 12 | [DATA1:]......................
row height 9 exact
cell middle size 12 | Prova scritta logico-matematica
cell middle size 12 | [DATA2:]......................
row height 9 exact
cell middle size 12 | Prova scritta di lingue straniere
cell middle size 12 | [DATA3:]......................
row height 9 exact
cell middle size 12 | Colloquio pluridisciplinare
cell middle size 12 | [DATA4:]......................
row height 9 exact
cell middle size 12 | Riunione della sottocommissione per la valutazione finale
cell middle size 12 | [DATA5:]......................
end
