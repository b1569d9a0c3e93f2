# Exam minutes of one candidate for a printer that prints both sides: page 1 of the document is the
# outer side (page 4 left, page 1 right), page 2 the inner side (page 2 left, page 3 right), each
# exactly the side printed one side at a time. Page 4 names no candidate, so the outcome is written
# for either gender. The blank copy prints only the judgements.
template verbale_esameRV2.doc with ESITI 0 blank verbale_esameRV2blank.doc keep finaledesame global2 orient2 giudiziocolloquio
include verbale_esame1e4.tpl
section
include verbale_esame2e3.tpl
