# Exam minutes of one candidate, the side of the A3 sheet with page 2 (left) and page 3 (right).
# The blank copy prints only the judgements onto a sheet printed earlier.
template verbale_esame2e3.doc blank verbale_esame2e3blank.doc keep global2 orient2 giudiziocolloquio
page A3 landscape margins 15 15 15 15
font "Times New Roman" 12
columns 2 gap 30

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
