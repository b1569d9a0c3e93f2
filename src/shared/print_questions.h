#pragma once

class Modscheda2;

// Questions asked before printing.

// How the report card on blank A4 sheets is printed: asks until the answer is "0" (four separate
// sheets) or "1" (one side, then the other); sets RectoVerso and the layout's riga211 to it.
void ChiediFronteRetroA4(Modscheda2 &m);
// The same on A3: "3" (one side, then the other) or "4" (a duplex printer).
void ChiediFronteRetroA3(Modscheda2 &m);

// Ask the date of the scrutiny (field data) or of the exam (field dataesame) until the answer is a
// date or empty, and write it into every row of RstAlunni, in one transaction: when a row cannot be
// written no row keeps it, and the error says so. An empty answer writes nothing. RstAlunni stands
// afterwards on the pupil it stood on.
void ImpostaDataScrutinio(Modscheda2 &m);
void ImpostaDataEsame(Modscheda2 &m);
