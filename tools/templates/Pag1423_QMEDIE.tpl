# The two-sided A3 report card, lower-secondary school, quadrimesters: the outer side and the inner
# side, each exactly the side of the card printed one side at a time.
template Pag1423_{N}QMEDIE.doc for N 6 10
include Pag1e4QMEDIE.tpl
section
include Pag2e3_Q1e2.tpl
