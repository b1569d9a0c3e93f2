# Cover of the A4 report card, primary school: the school's heading, the pupil's data and, in the
# last term of the year, the closing lines. A bookmark whose value is missing keeps its text here,
# so the pupil's data stand on dotted lines that can be filled in by hand.
# Every block is a row of fixed height, so that nothing moves with the length of a text: an
# over-long text is cut.
template Pag1.doc with ATTESTATO 0
page A4 portrait margins 20 20 12 8
font "Times New Roman" 12

include copertina_primaria.tpi
