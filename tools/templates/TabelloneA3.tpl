# The end-of-year results board on A3: the school, the year and the class, then one row of fixed
# height per pupil (33 rows), then the place, the date and the head teacher. Each row's number is
# a bookmark, NRk, so that a further copy of a longer class numbers on.
template TabelloneA3.doc
page A3 portrait margins 20 20 15 15
font "Arial" 12

include intestazione.tpi with LARGHEZZA 257 CORPO 16 TITOLO 0 SCUOLA "[SCUOindir:]" GRADO 0 INDIRIZZO "[Gradonome:]"
par center bold size 18 before 6 | TABELLONE DEI RISULTATI FINALI
par center size 14 before 1 | Anno scolastico [ansc bold:..........]   -   [classsez bold:Classe ....]

space 6
table 12 80 70 95 border
row height 9 exact
cell bold center middle size 12 | N.
cell bold center middle size 12 | Cognome
cell bold center middle size 12 | Nome
cell bold center middle size 12 | Esito
row height 9 exact
cell center middle size 12 | [NR1:1]
cell left middle size 12 | [Abc1:]
cell left middle size 12 | [Abc2:]
cell left middle size 12 | [Abc3:]
row height 9 exact
cell center middle size 12 | [NR2:2]
cell left middle size 12 | [Acb1:]
cell left middle size 12 | [Acb2:]
cell left middle size 12 | [Acb3:]
row height 9 exact
cell center middle size 12 | [NR3:3]
cell left middle size 12 | [Bca1:]
cell left middle size 12 | [Bca2:]
cell left middle size 12 | [Bca3:]
row height 9 exact
cell center middle size 12 | [NR4:4]
cell left middle size 12 | [Bac1:]
cell left middle size 12 | [Bac2:]
cell left middle size 12 | [Bac3:]
row height 9 exact
cell center middle size 12 | [NR5:5]
cell left middle size 12 | [Cab1:]
cell left middle size 12 | [Cab2:]
cell left middle size 12 | [Cab3:]
row height 9 exact
cell center middle size 12 | [NR6:6]
cell left middle size 12 | [Cba1:]
cell left middle size 12 | [Cba2:]
cell left middle size 12 | [Cba3:]
row height 9 exact
cell center middle size 12 | [NR7:7]
cell left middle size 12 | [Bcd1:]
cell left middle size 12 | [Bcd2:]
cell left middle size 12 | [Bcd3:]
row height 9 exact
cell center middle size 12 | [NR8:8]
cell left middle size 12 | [Bdc1:]
cell left middle size 12 | [Bdc2:]
cell left middle size 12 | [Bdc3:]
row height 9 exact
cell center middle size 12 | [NR9:9]
cell left middle size 12 | [Cbd1:]
cell left middle size 12 | [Cbd2:]
cell left middle size 12 | [Cbd3:]
row height 9 exact
cell center middle size 12 | [NR10:10]
cell left middle size 12 | [Cdb1:]
cell left middle size 12 | [Cdb2:]
cell left middle size 12 | [Cdb3:]
row height 9 exact
cell center middle size 12 | [NR11:11]
cell left middle size 12 | [Dbc1:]
cell left middle size 12 | [Dbc2:]
cell left middle size 12 | [Dbc3:]
row height 9 exact
cell center middle size 12 | [NR12:12]
cell left middle size 12 | [Dcb1:]
cell left middle size 12 | [Dcb2:]
cell left middle size 12 | [Dcb3:]
row height 9 exact
cell center middle size 12 | [NR13:13]
cell left middle size 12 | [Cde1:]
cell left middle size 12 | [Cde2:]
cell left middle size 12 | [Cde3:]
row height 9 exact
cell center middle size 12 | [NR14:14]
cell left middle size 12 | [Ced1:]
cell left middle size 12 | [Ced2:]
cell left middle size 12 | [Ced3:]
row height 9 exact
cell center middle size 12 | [NR15:15]
cell left middle size 12 | [Dce1:]
cell left middle size 12 | [Dce2:]
cell left middle size 12 | [Dce3:]
row height 9 exact
cell center middle size 12 | [NR16:16]
cell left middle size 12 | [Ecd1:]
cell left middle size 12 | [Ecd2:]
cell left middle size 12 | [Ecd3:]
row height 9 exact
cell center middle size 12 | [NR17:17]
cell left middle size 12 | [Edc1:]
cell left middle size 12 | [Edc2:]
cell left middle size 12 | [Edc3:]
row height 9 exact
cell center middle size 12 | [NR18:18]
cell left middle size 12 | [Efg1:]
cell left middle size 12 | [Efg2:]
cell left middle size 12 | [Efg3:]
row height 9 exact
cell center middle size 12 | [NR19:19]
cell left middle size 12 | [Egf1:]
cell left middle size 12 | [Egf2:]
cell left middle size 12 | [Egf3:]
row height 9 exact
cell center middle size 12 | [NR20:20]
cell left middle size 12 | [Feg1:]
cell left middle size 12 | [Feg2:]
cell left middle size 12 | [Feg3:]
row height 9 exact
cell center middle size 12 | [NR21:21]
cell left middle size 12 | [Fge1:]
cell left middle size 12 | [Fge2:]
cell left middle size 12 | [Fge3:]
row height 9 exact
cell center middle size 12 | [NR22:22]
cell left middle size 12 | [Gef1:]
cell left middle size 12 | [Gef2:]
cell left middle size 12 | [Gef3:]
row height 9 exact
cell center middle size 12 | [NR23:23]
cell left middle size 12 | [Gfe1:]
cell left middle size 12 | [Gfe2:]
cell left middle size 12 | [Gfe3:]
row height 9 exact
cell center middle size 12 | [NR24:24]
cell left middle size 12 | [Hef1:]
cell left middle size 12 | [Hef2:]
cell left middle size 12 | [Hef3:]
row height 9 exact
cell center middle size 12 | [NR25:25]
cell left middle size 12 | [Hfe1:]
cell left middle size 12 | [Hfe2:]
cell left middle size 12 | [Hfe3:]
row height 9 exact
cell center middle size 12 | [NR26:26]
cell left middle size 12 | [Feh1:]
cell left middle size 12 | [Feh2:]
cell left middle size 12 | [Feh3:]
row height 9 exact
cell center middle size 12 | [NR27:27]
cell left middle size 12 | [Fhe1:]
cell left middle size 12 | [Fhe2:]
cell left middle size 12 | [Fhe3:]
row height 9 exact
cell center middle size 12 | [NR28:28]
cell left middle size 12 | [Ghf1:]
cell left middle size 12 | [Ghf2:]
cell left middle size 12 | [Ghf3:]
row height 9 exact
cell center middle size 12 | [NR29:29]
cell left middle size 12 | [Ghj1:]
cell left middle size 12 | [Ghj2:]
cell left middle size 12 | [Ghj3:]
row height 9 exact
cell center middle size 12 | [NR30:30]
cell left middle size 12 | [Gzj1:]
cell left middle size 12 | [Gzj2:]
cell left middle size 12 | [Gzj3:]
row height 9 exact
cell center middle size 12 | [NR31:31]
cell left middle size 12 | [Gxj1:]
cell left middle size 12 | [Gxj2:]
cell left middle size 12 | [Gxj3:]
row height 9 exact
cell center middle size 12 | [NR32:32]
cell left middle size 12 | [Bnm1:]
cell left middle size 12 | [Bnm2:]
cell left middle size 12 | [Bnm3:]
row height 9 exact
cell center middle size 12 | [NR33:33]
cell left middle size 12 | [Klm1:]
cell left middle size 12 | [Klm2:]
cell left middle size 12 | [Klm3:]
end

par left size 14 before 8 | [luogoedata:]
par center size 14 indent 170 before 4 | Il Dirigente Scolastico
par center size 14 indent 170 before 2 | [nomedir:]
