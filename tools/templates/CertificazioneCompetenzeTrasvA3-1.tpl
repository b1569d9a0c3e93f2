# Certificate of competences on A3, outer side, with the rows of the transversal competences and of
# the optional activities: page 4 on the left (areas, study plan, place, signature), page 1 on the
# right (heading, pupil, vote, table).
template CertificazioneCompetenzeTrasvA3-1.doc
page A3 landscape margins 20 20 15 15
font "Times New Roman" 12
columns 2 gap 40
space 30
par justify size 12 | Anche con riferimento a prove d'esame sostenute con esito molto positivo, ha mostrato specifiche capacità e potenzialità nei seguenti ambiti disciplinari: [d33 bold:]
par justify size 12 before 8 | Il piano di studi seguito nell'ultimo anno si è caratterizzato in particolare per la partecipazione a:
par left size 12 before 2 indent 8 | -tempo scuola: [d32 bold:....] ore settimanali complessive;
par left size 12 before 1 indent 8 | -attività opzionali facoltative [d31:(.... ore sett.): ....................]
space 40
par left size 12 | [d4:..................................., il ....................]
par center size 12 before 6 indent 95 | Il Dirigente Scolastico
par center size 12 before 2 indent 95 | [d7:]
par center size 12 before 10 indent 95 | ..........................................................
columnbreak
include intestazione.tpi with LARGHEZZA 170 CORPO 13 TITOLO "[d1:]" SCUOLA "[d2:]" GRADO 0 INDIRIZZO "[d3:]"
space 6
par center bold size 16 | CERTIFICAZIONE DELLE COMPETENZE
par center size 12 before 2 | [d5:Anno Scolastico .........................]
space 5
par justify size 12 | Il Dirigente Scolastico, visti gli atti d'ufficio, certifica [d66:che l'alunno/a ..........................................], [d8:nato/a a ....................................         il ....................], ha superato l'esame di Stato con il seguente voto:[d99 bold: ....................]
par justify size 12 before 2 | e ha raggiunto i livelli di competenza indicati di seguito.
space 4
table 130 40 border
row height 8
cell bold middle size 11 | Competenze
cell center bold middle size 11 | Livello raggiunto
row height 6
cell middle size 11 | Competenze in lingua italiana
cell center bold middle size 11 | [d13:]
row height 6
cell middle size 11 | Competenze in inglese e seconda lingua
cell center bold middle size 11 | [d14:]
row height 6
cell middle size 11 | Competenze matematiche
cell center bold middle size 11 | [d15:]
row height 6
cell middle size 11 | Competenze scientifiche
cell center bold middle size 11 | [d16:]
row height 6
cell middle size 11 | Competenze tecnologiche
cell center bold middle size 11 | [d17:]
row height 6
cell middle size 11 | Competenze storico-geografiche
cell center bold middle size 11 | [d18:]
row height 6
cell middle size 11 | Competenze artistiche
cell center bold middle size 11 | [d19:]
row height 6
cell middle size 11 | Competenze musicali
cell center bold middle size 11 | [d20:]
row height 6
cell middle size 11 | Competenze motorie
cell center bold middle size 11 | [d22:]
row height 7
cell bold middle size 11 | Competenze trasversali
cell center middle size 11 | 
for k 1 4
row height 6
cell middle size 11 | [Trasv{k}:]
cell center bold middle size 11 | [Trv{k}:]
endfor
row height 7
cell bold middle size 11 | Attività opzionali
cell center middle size 11 | 
for k 5 7
row height 6
cell middle size 11 | [Trasv{k}:]
cell center bold middle size 11 | [Trv{k}:]
endfor
end
