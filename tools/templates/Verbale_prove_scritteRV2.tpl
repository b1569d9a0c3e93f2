# Minutes of the written tests for a printer that prints both sides: page 1 of the document is the
# outer side (page 4 left, page 1 right), page 2 the inner side (pages 2 and 3), each exactly the
# side printed one side at a time.
template Verbale_prove_scritteRV2.doc
include Verbale_prove_scritte1e4.tpl
section
include Verbale_prove_scritte2e3.tpl
