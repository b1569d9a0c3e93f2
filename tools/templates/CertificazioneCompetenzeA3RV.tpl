# Certificate of competences on A3 for a printer that prints both sides, with the nine subject
# competences: the outer side (pages 4 and 1), then the inner side with the description of the
# levels.
template CertificazioneCompetenzeA3RV.doc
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
space 12
par center bold size 16 | CERTIFICAZIONE DELLE COMPETENZE
par center size 12 before 2 | [d5:Anno Scolastico .........................]
space 10
par justify size 12 | Il Dirigente Scolastico, visti gli atti d'ufficio, certifica [d66:che l'alunno/a ..........................................], [d8:nato/a a ....................................         il ....................], ha superato l'esame di Stato con il seguente voto:[d99 bold: ....................]
par justify size 12 before 2 | e ha raggiunto i livelli di competenza indicati di seguito.
space 8
table 130 40 border
row height 8
cell bold middle size 11 | Competenze
cell center bold middle size 11 | Livello raggiunto
row height 7.5
cell middle size 11 | Competenze in lingua italiana
cell center bold middle size 11 | [d13:]
row height 7.5
cell middle size 11 | Competenze in inglese e seconda lingua
cell center bold middle size 11 | [d14:]
row height 7.5
cell middle size 11 | Competenze matematiche
cell center bold middle size 11 | [d15:]
row height 7.5
cell middle size 11 | Competenze scientifiche
cell center bold middle size 11 | [d16:]
row height 7.5
cell middle size 11 | Competenze tecnologiche
cell center bold middle size 11 | [d17:]
row height 7.5
cell middle size 11 | Competenze storico-geografiche
cell center bold middle size 11 | [d18:]
row height 7.5
cell middle size 11 | Competenze artistiche
cell center bold middle size 11 | [d19:]
row height 7.5
cell middle size 11 | Competenze musicali
cell center bold middle size 11 | [d20:]
row height 7.5
cell middle size 11 | Competenze motorie
cell center bold middle size 11 | [d22:]
end
columnbreak
space 10
par center bold size 16 | DESCRIZIONE DEI LIVELLI
par center italic size 11 before 2 after 4 | Livelli di competenza usati nella certificazione
par left bold size 12 before 4 after 2 | Livelli espressi a parole
table 30 140 border
row height 7
cell bold middle size 10 | Livello
cell bold middle size 10 | Indicatori esplicativi
row height 9
cell bold middle size 10 | Molto alto
cell justify middle size 10 | L'alunno/a padroneggia in modo completo e sicuro conoscenze e abilità; svolge compiti complessi anche in situazioni nuove, con autonomia e originalità.
row height 9
cell bold middle size 10 | Alto
cell justify middle size 10 | L'alunno/a utilizza con sicurezza conoscenze e abilità; svolge compiti anche complessi in situazioni note e affronta quelle nuove in modo autonomo.
row height 9
cell bold middle size 10 | Medio
cell justify middle size 10 | L'alunno/a utilizza conoscenze e abilità in modo adeguato; svolge compiti in situazioni note con buona autonomia.
row height 9
cell bold middle size 10 | Basso
cell justify middle size 10 | L'alunno/a utilizza conoscenze e abilità essenziali; svolge compiti semplici in situazioni note, talvolta con l'aiuto dell'insegnante.
row height 9
cell bold middle size 10 | Inadeguato
cell justify middle size 10 | L'alunno/a non utilizza ancora in modo adeguato conoscenze e abilità di base, anche in compiti semplici e guidati.
row height 9
cell bold middle size 10 | Eccellente
cell justify middle size 10 | L'alunno/a mostra piena padronanza delle competenze, che applica con autonomia e spirito critico in ogni situazione.
row height 9
cell bold middle size 10 | Essenziale
cell justify middle size 10 | L'alunno/a possiede le competenze di base e le applica in situazioni semplici e note.
end
par left bold size 12 before 4 after 2 | Livelli del percorso
table 30 140 border
row height 7
cell bold middle size 10 | Livello
cell bold middle size 10 | Indicatori esplicativi
row height 9
cell bold middle size 10 | Avanzato
cell justify middle size 10 | L'alunno/a svolge compiti e risolve problemi complessi, mostrando padronanza nell'uso delle conoscenze e delle abilità; propone e sostiene le proprie opinioni e assume in modo responsabile decisioni consapevoli.
row height 9
cell bold middle size 10 | Intermedio
cell justify middle size 10 | L'alunno/a svolge compiti e risolve problemi in situazioni nuove, compie scelte consapevoli, mostrando di saper utilizzare le conoscenze e le abilità acquisite.
row height 9
cell bold middle size 10 | Iniziale
cell justify middle size 10 | L'alunno/a, se opportunamente guidato/a, svolge compiti semplici in situazioni note.
row height 9
cell bold middle size 10 | Finale
cell justify middle size 10 | L'alunno/a ha completato il percorso e utilizza in modo consapevole le competenze acquisite.
end
columnbreak
space 10
par left bold size 12 before 4 after 2 | Livelli in decimi
table 30 140 border
row height 7
cell bold middle size 10 | Livello
cell bold middle size 10 | Indicatori esplicativi
row height 9
cell bold middle size 10 | 10
cell justify middle size 10 | Competenza pienamente raggiunta, con apporti personali e originali.
row height 9
cell bold middle size 10 | 9
cell justify middle size 10 | Competenza raggiunta in modo completo e sicuro.
row height 9
cell bold middle size 10 | 8
cell justify middle size 10 | Competenza raggiunta in modo sicuro.
row height 9
cell bold middle size 10 | 7
cell justify middle size 10 | Competenza raggiunta in modo adeguato.
row height 9
cell bold middle size 10 | 6
cell justify middle size 10 | Competenza raggiunta nei suoi aspetti essenziali.
row height 9
cell bold middle size 10 | da 0 a 5
cell justify middle size 10 | Competenza non ancora raggiunta.
end
