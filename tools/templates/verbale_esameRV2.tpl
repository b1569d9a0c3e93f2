# Exam minutes of one candidate for a printer that prints both sides: pages 4 and 1, then pages 2
# and 3. The outcome is written for either gender. The blank copy prints only the judgements.
template verbale_esameRV2.doc blank verbale_esameRV2blank.doc keep finaledesame global2 orient2 giudiziocolloquio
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
par justify size 12 indent 5 before 6 | La sottocommissione, sulla base del giudizio di ammissione, delle prove scritte e del colloquio, propone che il candidato / la candidata sia (barrare la voce che interessa):
par left size 12 indent 10 before 4 | \[   \]  dichiarato/a licenziato/a con la valutazione di ...................... /decimi;
par left size 12 indent 10 before 3 | \[   \]  dichiarato/a non licenziato/a;
par left size 12 indent 10 before 3 | \[   \]  dichiarato/a non licenziato/a e ammesso/a a ripetere la classe terza.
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
pagebreak

# Page 2: admission judgement and orientation advice.
par center bold size 14 | AMMISSIONE ALL'ESAME
par left bold size 12 before 6 indent 5 | Giudizio di ammissione
table 170 border indent 5
row height 130 exact
cell top size 11 justify | [global2:]
end
par left bold size 12 before 8 indent 5 | Consiglio orientativo
table 170 border indent 5
row height 50 exact
cell top size 11 justify | [orient2:]
end
space 10
par left size 11 indent 5 | Voto di ammissione: ...................... /decimi
columnbreak

# Page 3: the tests' grades and the interview.
par center bold size 14 | PROVE D'ESAME
table 110 60 border indent 5
row height 9 exact
cell middle bold size 11 | Prova
cell middle center bold size 11 | Valutazione in decimi
row height 9 exact
cell middle size 11 | Prova scritta di italiano
cell middle center size 11 |
row height 9 exact
cell middle size 11 | Prova scritta logico-matematica
cell middle center size 11 |
row height 9 exact
cell middle size 11 | Prova scritta di lingue straniere
cell middle center size 11 |
row height 9 exact
cell middle size 11 | Colloquio pluridisciplinare
cell middle center size 11 |
end
par left bold size 12 before 8 indent 5 | Giudizio sul colloquio pluridisciplinare
table 170 border indent 5
row height 140 exact
cell top size 11 justify | [giudiziocolloquio:]
end
