# The two-sided A3 report card, primary school, quadrimesters: page 1 of the document is the outer
# side (page 4 left, the cover right), page 2 the inner side (page 2 left, page 3 right), each
# exactly the side of the card printed one side at a time, so that a card begun either way can be
# completed the other way in term 2.
# The blank copy completes in term 2 a card printed in term 1, of either school grade: every
# bookmark stands where the card has it and no text of its own prints.
template Pag1423_{N}Q.doc for N 6 10 blank Pag1423_{N}Q2.doc keep all
include Pag1e4Q.tpl
section
include Pag2e3_Q1e2.tpl
