# Minutes of the written tests, the side of the A3 sheet with page 4 (left) and page 1 (right).
template Verbale_prove_scritte1e4.doc
page A3 landscape margins 15 15 15 15
font "Times New Roman" 12
columns 2 gap 30

# Page 4: closing and signatures.
par center bold size 14 | CHIUSURA DELLE OPERAZIONI
par justify size 12 before 6 indent 5 | Concluse le prove scritte, gli elaborati dei candidati, firmati dai docenti incaricati della vigilanza, sono raccolti in plichi distinti per prova, sigillati e consegnati al Presidente della Commissione.
par left size 12 before 6 indent 5 | Annotazioni:
for r 1 6
par left size 12 before 4 indent 5 | ....................................................................................................
endfor
par left size 12 before 8 indent 5 | Letto, approvato e sottoscritto.
par left size 12 before 6 indent 5 | [LUOGO:....................]lì ...............................
space 8
par center bold size 12 | I docenti della sottocommissione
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
par center size 12 indent 80 before 8 | ...................................
columnbreak

# Page 1: heading and the candidates admitted.
include intestazione.tpi with LARGHEZZA 180 CORPO 13 TITOLO "[d1:]" SCUOLA "[d2:]" GRADO 0 INDIRIZZO "[d3:]"
space 10
par center bold size 15 | ESAME DI STATO CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE
par center size 13 before 4 | Anno scolastico [ANNOSC bold:....................]
par center size 13 before 2 | Classe III sezione [SEZ bold:.....]
space 8
par center bold size 15 | VERBALE DELLE PROVE SCRITTE
par left bold size 12 before 6 indent 2 | Candidati ammessi all'esame
table 10 80 10 80 indent 0
for r 1 20
row height 7 exact
cell bottom right size 11 | {r}.
cell bottom size 11 | [CN{r}:]
cell bottom right size 11 | {r+20}.
cell bottom size 11 | [CN{r+20}:]
endfor
end
