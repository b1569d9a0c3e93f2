# Page 2 of the A4 report card, trimesters: N subject rows.
# Row r begins 2 mm above the place where the values of a later term are drawn on this sheet
# (50 mm from the top, 47 for ten rows, then 38, 33, 30, 26-30 or 24 mm a row), and the grades
# print their top there. Every row has a fixed height: an over-long text is cut, never pushed on.
# The term columns run from 50 to 95, 140 and 185 mm, so that a second- or third-trimester value
# drawn on this sheet later (from 118 or 163 mm less its length) stays in its cell.
template Pag2_{N}T1e2e3.doc for N 6 10
page A4 portrait margins 13 24 12 3
font "Times New Roman" 12

# A table that opens the document would lose the text of its first cell in some word processors.
space 1
table 173
row height {20-3*(N/10)} exact
cell center middle bold size 14 | Rilevazione dei progressi nell'apprendimento
end
table 38 45 45 45 border
row height 15 exact
cell center middle bold size 10 | Discipline e obiettivi di apprendimento
cell center middle bold size 10 | I Trimestre
cell center middle bold size 10 | II Trimestre
cell center middle bold size 10 | III Trimestre
end
# Each subject is a band: its name (up to three lines) and the three grades on the first line, its
# objectives across the band below. Band heights in tenths of a millimetre; nine rows follow their
# own steps.
for r 0 N-1
for h 380*(N/6)*(6/N)+330*(N/7)*(7/N)+300*(N/8)*(8/N)+240*(N/10)*(10/N)+(N/9)*(9/N)*(260+10*((r+1)/2)*(2/(r+1))+10*((r+1)/3)*(3/(r+1))-20*((r+1)/6)*(6/(r+1))+40*((r+1)/7)*(7/(r+1))+5*((r+1)/9)*(9/(r+1))) 380*(N/6)*(6/N)+330*(N/7)*(7/N)+300*(N/8)*(8/N)+240*(N/10)*(10/N)+(N/9)*(9/N)*(260+10*((r+1)/2)*(2/(r+1))+10*((r+1)/3)*(3/(r+1))-20*((r+1)/6)*(6/(r+1))+40*((r+1)/7)*(7/(r+1))+5*((r+1)/9)*(9/(r+1)))
table 38 45 45 45 border
row height 17 exact
cell left top bold before 1 | [B{5*r+1}]
cell center top bold before 2 | [B{5*r+3}]
cell center top bold before 2 | [B{5*r+4}]
cell center top bold before 2 | [B{5*r+5}]
end
table 173 border
row height {(h-170)/10}.{(h-170)%10} exact
cell justify top size 8 | [B{5*r+2}]
end
endfor
endfor
# The paragraph that ends the page after the table stays thin, so that the tallest layouts keep one page.
space 1
