# Complete register certificate, quadrimesters: the subject lines of both quadrimesters, row r of a
# term holding its r-th line whatever subject it names, both global judgements, the validity of the
# year, the admission, place and date and the head. Rows are of exact height so that the two terms
# stay side by side; row 18 grows when the lines beyond the 18th are joined into it.
template libronecompleto.doc
page A4 portrait margins 18 18 14 12
font "Times New Roman" 10

par center bold size 15 | CERTIFICATO DELLE VALUTAZIONI
par left size 12 before 4 | Classe [checlas bold:.....]
par left size 12 before 2 | Alunno/a [cogn1 bold:..............................] [nomenatoail:..................................................]
space 4
table 87 87 border
row height 7
cell center middle bold size 10 | I quadrimestre
cell center middle bold size 10 | II quadrimestre
row height 6 exact
cell middle size 9 | [Ita1]
cell middle size 9 | [Ita2]
row height 6 exact
cell middle size 9 | [Ing1]
cell middle size 9 | [Ing2]
row height 6 exact
cell middle size 9 | [Lst1]
cell middle size 9 | [Lst2]
row height 6 exact
cell middle size 9 | [Sto1]
cell middle size 9 | [Sto2]
row height 6 exact
cell middle size 9 | [Geo1]
cell middle size 9 | [Geo2]
row height 6 exact
cell middle size 9 | [Mat1]
cell middle size 9 | [Mat2]
row height 6 exact
cell middle size 9 | [Sci1]
cell middle size 9 | [Sci2]
row height 6 exact
cell middle size 9 | [Tec1]
cell middle size 9 | [Tec2]
row height 6 exact
cell middle size 9 | [Inf1]
cell middle size 9 | [Inf2]
row height 6 exact
cell middle size 9 | [Mus1]
cell middle size 9 | [Mus2]
row height 6 exact
cell middle size 9 | [Art1]
cell middle size 9 | [Art2]
row height 6 exact
cell middle size 9 | [Efi1]
cell middle size 9 | [Efi2]
row height 6 exact
cell middle size 9 | [Rca1]
cell middle size 9 | [Rca2]
row height 6 exact
cell middle size 9 | [Opz11]
cell middle size 9 | [Opz12]
row height 6 exact
cell middle size 9 | [Opz21]
cell middle size 9 | [Opz22]
row height 6 exact
cell middle size 9 | [Opz31]
cell middle size 9 | [Opz32]
row height 6 exact
cell middle size 9 | [Opz41]
cell middle size 9 | [Opz42]
row height 6
cell middle size 9 | [Com1]
cell middle size 9 | [Com2]
end
space 3
table 87 87 border
row height 6
cell center middle bold size 10 | Giudizio globale
cell center middle bold size 10 | Giudizio globale
row height 45
cell justify top size 9 | [GLOB1]
cell justify top size 9 | [GLOB2]
end
par justify size 10 before 4 | [VALID11]
par justify bold size 10 before 2 | [ATTES11]
par left size 11 before 6 | [LUOGOEDATA]
par center size 11 indent 100 before 2 | Il Dirigente Scolastico
par center size 11 indent 100 before 2 | [Nomedirigente]
par center size 11 indent 100 before 6 | ..................................................
