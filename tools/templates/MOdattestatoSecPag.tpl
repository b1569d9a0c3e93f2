# Second sheet of the two-sheet certificate of quadrimesters (the first is the report card's
# cover): the grade page alone, 18 rows and the two judgements for the primary school, 21 rows for
# the lower-secondary school.
template MOdattestatoSecPagElem.doc with PRIMARIA 1 RIGHE 18
template MOdattestatoSecPag.doc with PRIMARIA 0 RIGHE 21
page A4 portrait margins 15 15 12 8
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
include attestato_voti.tpi
