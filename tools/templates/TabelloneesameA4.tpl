# Exam results board on A4: one row per candidate; a longer class goes on on a further copy,
# whose numbers NRk the program writes.
template TabelloneesameA4.doc
page A4 portrait margins 15 15 12 12
font "Times New Roman" 12

include intestazione.tpi with LARGHEZZA 180 CORPO 12 TITOLO "[d1:]" SCUOLA "[d2:]" GRADO 0 INDIRIZZO "[d3:]"
par center bold size 13 before 4 | ESITI DELL'ESAME DI STATO CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE
par center size 11 before 2 | Classe III sezione [sez bold:.....]      Anno scolastico [annosc bold:....................]
space 4
table 14 106 60 border
row height 6.5 exact
cell middle center bold size 10 | N.
cell middle bold size 10 | Cognome e nome
cell middle center bold size 10 | Esito
for k 1 32
row height 5.5 exact
cell middle center size 10 | [NR{k}:{k}]
cell middle size 10 | [CN{k}:]
cell middle center bold size 10 | [RS{k}:]
endfor
end
par left size 11 before 6 | [DOVEQUANDO:]
par center size 11 before 4 indent 100 | Il Presidente della Commissione
par center bold size 11 before 2 indent 100 | [NOMEPRESIDENTE:]
par center size 11 before 6 indent 100 | ........................................
