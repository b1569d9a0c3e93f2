# Register certificate, lower secondary: a ruled block in the upper half of the page, cut out and
# pasted into the school office's general register. The attendance sentence comes after the
# judgement in Xhh; pl33 is an empty bookmark here and is never written.
template giudiziolibroneclassi1e2.doc
page A4 portrait margins 20 20 15 15
font "Times New Roman" 11

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
table 170 border
row height 8
cell middle | Classe [ba1 bold:.....]     Sezione [bb2 bold:.....]          Seconda lingua comunitaria: [bc3:...............................]
row height 8
cell middle size 12 | [ad4 bold:N°: ...........   ]
row height 8
cell middle | [be5:nato a ........................................]  il [datanascita:....................]
row height 8
cell middle | Residente in [ygg:............................................................]
row height 8
cell middle | Assenze: [oi1:..........]
row height 7
cell center middle bold | VALUTAZIONE FINALE
row height 38
cell justify top size 10 | [Xhh][pl33]
row height 12
cell justify middle size 10 | [pl2 bold:]
end
table 85 85 border
row height 8
cell middle | [Lg1:....................], [wn4:..........]
cell center middle | Il Dirigente Scolastico
row height 16
cell |
cell center bottom | [ko5:]
row height 8
cell |
cell center middle | ..................................................
end
