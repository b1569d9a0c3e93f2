# The diploma at the end of the first cycle: the school, the year, the candidate, the final vote and
# the date of the exam in words, on A4 landscape.
template Diplomaesame2.doc
page A4 landscape margins 25 25 20 20
font "Times New Roman" 13

par center italic size 18 | Repubblica Italiana
par center size 12 before 1 | Ministero dell'istruzione e del merito
space 8
par center bold size 20 | DIPLOMA DI LICENZA CONCLUSIVO DEL PRIMO CICLO DI ISTRUZIONE
space 6
par center bold size 14 | [nomesc:]
par center size 12 before 1 | [sedesc:]
par center size 13 before 3 | Anno scolastico [ansc bold:..........]
space 10
par center size 14 | Il Dirigente Scolastico
par center size 15 before 4 indent 10 | si attesta che [NomAl bold:..................................................], [Nats:Nato] a [luogonasc:..............................] il [datanasc:....................], ha superato l'esame di Stato con la valutazione di [voto bold:..........]
space 14
par left size 13 indent 10 | [dtesame:]
par center size 13 indent 150 before 6 | Il Dirigente Scolastico
par center size 13 indent 150 before 12 | ........................................
