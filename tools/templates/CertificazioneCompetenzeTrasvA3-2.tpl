# Inner side of the A3 certificate of competences, printed after the outer side: the description of
# the levels of the window's scales. Nothing is filled in.
template CertificazioneCompetenzeTrasvA3-2.doc
page A3 landscape margins 20 20 15 15
font "Times New Roman" 12
columns 2 gap 40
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
