#pragma once

class Modscheda2;
namespace db {
class Recordset;
}

// The rows of the later terms (term 2; terms 2 and 3 with trimesters) are copies of a term's rows
// made on request: identity, personal data and optional subjects kept, the evaluation started
// afresh.

// CopiaR: appends to the class table open in `destinazione` the copy, for the term, of the current
// row of `origine` (RstAlunni, or another class's rows): giudizio "*", ammesso "si", assenze 0,
// the grades empty; nomeopz4, nomeopz5 and seclinstra are copied only in a lower-secondary school.
void CopiaR(Modscheda2 &m, const db::Recordset &origine, db::Recordset &destinazione, int termine);

// CmdCrea2°3°TQ: the later terms of the current class, copied from the rows of RstAlunni; a term
// that already has rows is left alone with the message that says so, and the message at the end
// says what was made; a class without pupils is passed over. A term's rows are written all together or not at all.
void CreaTerminiClasse(Modscheda2 &m);

// Command1: the same for every class of the site AliasSede (alias compared exactly) and of the
// school year CodiceAnno, but the "5Z_" tables, each copied from its own term-1 rows (term 3 from
// the term-2 rows); classes that have their rows already, or no term-1 rows, are passed over.
void CreaTerminiTutteLeClassi(Modscheda2 &m);
