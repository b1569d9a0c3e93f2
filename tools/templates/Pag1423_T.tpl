# The two-sided A3 report card, trimesters, for either school grade: page 1 of the document is the
# outer side (page 4 left, the cover right), page 2 the inner side (page 2 left, page 3 right),
# each exactly the side of the card printed one side at a time.
template Pag1423_T{N}.doc for N 6 10
include Pag1e4T.tpl
section
include Pag2e3_T1e2e3.tpl
