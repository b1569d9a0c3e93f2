# Cover of the A4 report card, primary school: the school's heading, the pupil's data and, in the
# last term of the year, the closing lines. A bookmark whose value is missing keeps its text here,
# so the pupil's data stand on dotted lines that can be filled in by hand.
template Pag1.doc
page A4 portrait margins 20 20 15 15
font "Times New Roman" 12

par center bold size 13 | [a1:]
par center bold size 15 before 1 | [a2:]
par center italic size 12 before 1 | [a20:]
par center size 11 before 1 | [a3:]

space 35
par center bold size 26 | DOCUMENTO DI VALUTAZIONE
par center size 15 before 3 | [a4:dell'alunno]
par center size 14 before 8 | Anno scolastico [a5 bold:.................]

space 32
par left size 13 indent 10 | Cognome e nome:  [a6 bold size 15:..................................................]
par left size 13 indent 10 before 7 | Nat[a7:o] a  [a8:........................................]  il  [a9:....................]
par left size 13 indent 10 before 7 | Iscritt[a10:o] alla classe  [a11 bold:.....]  sezione  [a12 bold:.....]

space 38
par justify size 12 indent 10 | [a13:]
par left size 12 indent 10 before 8 | [a15:] [a16:]
par center size 12 before 6 indent 90 | Il Dirigente Scolastico
par center size 12 before 2 indent 90 | [a17:]
par justify size 10 indent 10 before 10 | [a18:]
