# Complete register certificate, trimesters: as libronecompleto.doc with three columns, on a
# landscape page so that 18 lines per term and judgements of 600 characters stay on one page.
template libronecompletoTRIM.doc
page A4 landscape margins 12 12 10 8
font "Times New Roman" 10

par center bold size 14 | CERTIFICATO DELLE VALUTAZIONI
par left size 11 before 2 | Classe [checlas bold:.....]          Alunno/a [cogn1 bold:..............................] [nomenatoail:..................................................]
space 3
table 91 91 91 border
row height 6
cell center middle bold size 10 | I trimestre
cell center middle bold size 10 | II trimestre
cell center middle bold size 10 | III trimestre
row height 4.6 exact
cell middle size 8 | [Ita1]
cell middle size 8 | [Ita2]
cell middle size 8 | [Ita3]
row height 4.6 exact
cell middle size 8 | [Ing1]
cell middle size 8 | [Ing2]
cell middle size 8 | [Ing3]
row height 4.6 exact
cell middle size 8 | [Lst1]
cell middle size 8 | [Lst2]
cell middle size 8 | [Lst3]
row height 4.6 exact
cell middle size 8 | [Sto1]
cell middle size 8 | [Sto2]
cell middle size 8 | [Sto3]
row height 4.6 exact
cell middle size 8 | [Geo1]
cell middle size 8 | [Geo2]
cell middle size 8 | [Geo3]
row height 4.6 exact
cell middle size 8 | [Mat1]
cell middle size 8 | [Mat2]
cell middle size 8 | [Mat3]
row height 4.6 exact
cell middle size 8 | [Sci1]
cell middle size 8 | [Sci2]
cell middle size 8 | [Sci3]
row height 4.6 exact
cell middle size 8 | [Tec1]
cell middle size 8 | [Tec2]
cell middle size 8 | [Tec3]
row height 4.6 exact
cell middle size 8 | [Inf1]
cell middle size 8 | [Inf2]
cell middle size 8 | [Inf3]
row height 4.6 exact
cell middle size 8 | [Mus1]
cell middle size 8 | [Mus2]
cell middle size 8 | [Mus3]
row height 4.6 exact
cell middle size 8 | [Art1]
cell middle size 8 | [Art2]
cell middle size 8 | [Art3]
row height 4.6 exact
cell middle size 8 | [Efi1]
cell middle size 8 | [Efi2]
cell middle size 8 | [Efi3]
row height 4.6 exact
cell middle size 8 | [Rca1]
cell middle size 8 | [Rca2]
cell middle size 8 | [Rca3]
row height 4.6 exact
cell middle size 8 | [Opz11]
cell middle size 8 | [Opz12]
cell middle size 8 | [Opz13]
row height 4.6 exact
cell middle size 8 | [Opz21]
cell middle size 8 | [Opz22]
cell middle size 8 | [Opz23]
row height 4.6 exact
cell middle size 8 | [Opz31]
cell middle size 8 | [Opz32]
cell middle size 8 | [Opz33]
row height 4.6 exact
cell middle size 8 | [Opz41]
cell middle size 8 | [Opz42]
cell middle size 8 | [Opz43]
row height 4.6
cell middle size 8 | [Com1]
cell middle size 8 | [Com2]
cell middle size 8 | [Com3]
end
space 2
table 91 91 91 border
row height 5
cell center middle bold size 9 | Giudizio globale
cell center middle bold size 9 | Giudizio globale
cell center middle bold size 9 | Giudizio globale
row height 32
cell justify top size 8 | [GLOB1]
cell justify top size 8 | [GLOB2]
cell justify top size 8 | [GLOB3]
end
par justify size 9 before 2 | [VALID11]
par justify bold size 9 before 1 | [ATTES11]
table 136 137
row height 6
cell bottom size 10 | [LUOGOEDATA]
cell center bottom size 10 | Il Dirigente Scolastico
row height 5
cell |
cell center size 10 | [Nomedirigente]
row height 8
cell |
cell center bottom size 10 | ..................................................
end
