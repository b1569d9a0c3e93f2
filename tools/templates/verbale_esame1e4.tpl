# Exam minutes of one candidate, the side of the A3 sheet with page 4 (left) and page 1 (right).
# The blank copy prints only the final judgement onto a sheet printed earlier. With ESITI 0 (the
# two-sided minutes, which name no candidate on page 4) the outcome is written for either gender.
template verbale_esame1e4.doc with ESITI 1 blank verbale_esame1e4blank.doc keep finaledesame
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
# The proposal in a row of fixed height, so that a long name moves nothing below it.
space 3
table 170 indent 5
row height 17 exact
if ESITI
cell justify top size 12 | La sottocommissione, sulla base del giudizio di ammissione, delle prove scritte e del colloquio, propone che [candidatUNO bold:...................................] sia (barrare la voce che interessa):
else
cell justify top size 12 | La sottocommissione, sulla base del giudizio di ammissione, delle prove scritte e del colloquio, propone che il candidato / la candidata sia (barrare la voce che interessa):
endif
end
if ESITI
par left size 12 indent 10 before 1 | \[   \]  [dichiaraUNO:dichiarato] [licenziatUNO:licenziato] con la valutazione di ...................... /decimi;
par left size 12 indent 10 before 3 | \[   \]  [dichiaraDUE:dichiarato] non [licenziatDUE:licenziato];
par left size 12 indent 10 before 3 | \[   \]  [dichiaraTRE:dichiarato] non [licenziatTRE:licenziato] e [ammessUNO:ammesso] a ripetere la classe terza.
else
par left size 12 indent 10 before 1 | \[   \]  dichiarato/a licenziato/a con la valutazione di ...................... /decimi;
par left size 12 indent 10 before 3 | \[   \]  dichiarato/a non licenziato/a;
par left size 12 indent 10 before 3 | \[   \]  dichiarato/a non licenziato/a e ammesso/a a ripetere la classe terza.
endif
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
include intestazione.tpi with LARGHEZZA 180 CORPO 13 TITOLO "[d1:]" SCUOLA "[d2:]" GRADO 0 INDIRIZZO "[d3:]"
space 18
par center bold size 15 | ESAME DI STATO CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE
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
