# Exam results board on A3: one row per candidate; a longer class goes on on a further copy,
# whose numbers NRk the program writes.
template TabelloneesameA3.doc
page A3 portrait margins 15 15 12 12
font "Times New Roman" 12

include intestazione.tpi with LARGHEZZA 267 CORPO 15 TITOLO "[d1:]" SCUOLA "[d2:]" GRADO 0 INDIRIZZO "[d3:]"
par center bold size 16 before 8 | ESITI DELL'ESAME DI STATO CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE
par center size 14 before 2 | Classe III sezione [sez bold:.....]      Anno scolastico [annosc bold:....................]
space 8
table 20 157 90 border
row height 9.5 exact
cell middle center bold size 13 | N.
cell middle bold size 13 | Cognome e nome
cell middle center bold size 13 | Esito
for k 1 33
row height 8.5 exact
cell middle center size 13 | [NR{k}:{k}]
cell middle size 13 | [CN{k}:]
cell middle center bold size 13 | [RS{k}:]
endfor
end
par left size 14 before 6 | [DOVEQUANDO:]
par center size 14 before 4 indent 160 | Il Presidente della Commissione
par center bold size 14 before 2 indent 160 | [NOMEPRESIDENTE:]
par center size 14 before 6 indent 160 | ........................................
