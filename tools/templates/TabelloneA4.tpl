# The end-of-year results board on A4: the school, the year and the class, then one row of fixed
# height per pupil (32 rows), then the place, the date and the head teacher. Each row's number is
# a bookmark, NRk, so that a further copy of a longer class numbers on.
template TabelloneA4.doc
page A4 portrait margins 15 15 10 10
font "Arial" 10

include intestazione.tpi with LARGHEZZA 180 CORPO 12 TITOLO 0 SCUOLA "[SCUOindir:]" GRADO 0 INDIRIZZO "[Gradonome:]"
par center bold size 14 before 3 | TABELLONE DEI RISULTATI FINALI
par center size 11 before 1 | Anno scolastico [ansc bold:..........]   -   [classsez bold:Classe ....]

space 3
table 10 58 50 62 border
row height 6 exact
cell bold center middle size 9 | N.
cell bold center middle size 9 | Cognome
cell bold center middle size 9 | Nome
cell bold center middle size 9 | Esito
row height 6 exact
cell center middle size 9 | [NR1:1]
cell left middle size 9 | [Abc1:]
cell left middle size 9 | [Abc2:]
cell left middle size 9 | [Abc3:]
row height 6 exact
cell center middle size 9 | [NR2:2]
cell left middle size 9 | [Acb1:]
cell left middle size 9 | [Acb2:]
cell left middle size 9 | [Acb3:]
row height 6 exact
cell center middle size 9 | [NR3:3]
cell left middle size 9 | [Bca1:]
cell left middle size 9 | [Bca2:]
cell left middle size 9 | [Bca3:]
row height 6 exact
cell center middle size 9 | [NR4:4]
cell left middle size 9 | [Bac1:]
cell left middle size 9 | [Bac2:]
cell left middle size 9 | [Bac3:]
row height 6 exact
cell center middle size 9 | [NR5:5]
cell left middle size 9 | [Cab1:]
cell left middle size 9 | [Cab2:]
cell left middle size 9 | [Cab3:]
row height 6 exact
cell center middle size 9 | [NR6:6]
cell left middle size 9 | [Cba1:]
cell left middle size 9 | [Cba2:]
cell left middle size 9 | [Cba3:]
row height 6 exact
cell center middle size 9 | [NR7:7]
cell left middle size 9 | [Bcd1:]
cell left middle size 9 | [Bcd2:]
cell left middle size 9 | [Bcd3:]
row height 6 exact
cell center middle size 9 | [NR8:8]
cell left middle size 9 | [Bdc1:]
cell left middle size 9 | [Bdc2:]
cell left middle size 9 | [Bdc3:]
row height 6 exact
cell center middle size 9 | [NR9:9]
cell left middle size 9 | [Cbd1:]
cell left middle size 9 | [Cbd2:]
cell left middle size 9 | [Cbd3:]
row height 6 exact
cell center middle size 9 | [NR10:10]
cell left middle size 9 | [Cdb1:]
cell left middle size 9 | [Cdb2:]
cell left middle size 9 | [Cdb3:]
row height 6 exact
cell center middle size 9 | [NR11:11]
cell left middle size 9 | [Dbc1:]
cell left middle size 9 | [Dbc2:]
cell left middle size 9 | [Dbc3:]
row height 6 exact
cell center middle size 9 | [NR12:12]
cell left middle size 9 | [Dcb1:]
cell left middle size 9 | [Dcb2:]
cell left middle size 9 | [Dcb3:]
row height 6 exact
cell center middle size 9 | [NR13:13]
cell left middle size 9 | [Cde1:]
cell left middle size 9 | [Cde2:]
cell left middle size 9 | [Cde3:]
row height 6 exact
cell center middle size 9 | [NR14:14]
cell left middle size 9 | [Ced1:]
cell left middle size 9 | [Ced2:]
cell left middle size 9 | [Ced3:]
row height 6 exact
cell center middle size 9 | [NR15:15]
cell left middle size 9 | [Dce1:]
cell left middle size 9 | [Dce2:]
cell left middle size 9 | [Dce3:]
row height 6 exact
cell center middle size 9 | [NR16:16]
cell left middle size 9 | [Ecd1:]
cell left middle size 9 | [Ecd2:]
cell left middle size 9 | [Ecd3:]
row height 6 exact
cell center middle size 9 | [NR17:17]
cell left middle size 9 | [Edc1:]
cell left middle size 9 | [Edc2:]
cell left middle size 9 | [Edc3:]
row height 6 exact
cell center middle size 9 | [NR18:18]
cell left middle size 9 | [Efg1:]
cell left middle size 9 | [Efg2:]
cell left middle size 9 | [Efg3:]
row height 6 exact
cell center middle size 9 | [NR19:19]
cell left middle size 9 | [Egf1:]
cell left middle size 9 | [Egf2:]
cell left middle size 9 | [Egf3:]
row height 6 exact
cell center middle size 9 | [NR20:20]
cell left middle size 9 | [Feg1:]
cell left middle size 9 | [Feg2:]
cell left middle size 9 | [Feg3:]
row height 6 exact
cell center middle size 9 | [NR21:21]
cell left middle size 9 | [Fge1:]
cell left middle size 9 | [Fge2:]
cell left middle size 9 | [Fge3:]
row height 6 exact
cell center middle size 9 | [NR22:22]
cell left middle size 9 | [Gef1:]
cell left middle size 9 | [Gef2:]
cell left middle size 9 | [Gef3:]
row height 6 exact
cell center middle size 9 | [NR23:23]
cell left middle size 9 | [Gfe1:]
cell left middle size 9 | [Gfe2:]
cell left middle size 9 | [Gfe3:]
row height 6 exact
cell center middle size 9 | [NR24:24]
cell left middle size 9 | [Hef1:]
cell left middle size 9 | [Hef2:]
cell left middle size 9 | [Hef3:]
row height 6 exact
cell center middle size 9 | [NR25:25]
cell left middle size 9 | [Hfe1:]
cell left middle size 9 | [Hfe2:]
cell left middle size 9 | [Hfe3:]
row height 6 exact
cell center middle size 9 | [NR26:26]
cell left middle size 9 | [Feh1:]
cell left middle size 9 | [Feh2:]
cell left middle size 9 | [Feh3:]
row height 6 exact
cell center middle size 9 | [NR27:27]
cell left middle size 9 | [Fhe1:]
cell left middle size 9 | [Fhe2:]
cell left middle size 9 | [Fhe3:]
row height 6 exact
cell center middle size 9 | [NR28:28]
cell left middle size 9 | [Ghf1:]
cell left middle size 9 | [Ghf2:]
cell left middle size 9 | [Ghf3:]
row height 6 exact
cell center middle size 9 | [NR29:29]
cell left middle size 9 | [Ghj1:]
cell left middle size 9 | [Ghj2:]
cell left middle size 9 | [Ghj3:]
row height 6 exact
cell center middle size 9 | [NR30:30]
cell left middle size 9 | [Gzj1:]
cell left middle size 9 | [Gzj2:]
cell left middle size 9 | [Gzj3:]
row height 6 exact
cell center middle size 9 | [NR31:31]
cell left middle size 9 | [Gxj1:]
cell left middle size 9 | [Gxj2:]
cell left middle size 9 | [Gxj3:]
row height 6 exact
cell center middle size 9 | [NR32:32]
cell left middle size 9 | [Bnm1:]
cell left middle size 9 | [Bnm2:]
cell left middle size 9 | [Bnm3:]
end

par left size 11 before 4 | [luogoedata:]
par center size 11 indent 100 before 2 | Il Dirigente Scolastico
par center size 11 indent 100 before 2 | [nomedir:]
