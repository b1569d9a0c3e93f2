# The orientation advice. Its data go in place of text markers, not bookmarks: each marker stands
# once in the visible text, in the order and within the reach in which the program looks for it
# ("1aa" within the first 100 characters, the heading within 200, the pupil within 500).
template GiudizioOrientativo.rtf
page A4 portrait margins 20 20 15 15
font "Times New Roman" 12

include intestazione.tpi with LARGHEZZA 170 CORPO 16 TITOLO 1aa SCUOLA 2aa GRADO 5aa INDIRIZZO 99aa

space 20
par center bold size 20 | CONSIGLIO ORIENTATIVO
par center size 13 before 3 | Anno scolastico 4

space 12
par center size 13 | Il Consiglio di classe, esaminato il percorso scolastico, formula il seguente consiglio orientativo 29aa
par center bold size 16 before 4 | 38aa
par center size 13 before 2 | 44aa
par center size 13 before 2 | Classe 8°   Sezione 9

space 12
par justify size 13 indent 5 | 54aa
par left size 12 before 2 | 55aa

space 25
par left size 12 | 59aa
par center size 12 indent 100 before 8 | Il Dirigente Scolastico
par center size 12 indent 100 before 3 | 56aa
