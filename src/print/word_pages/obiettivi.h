#pragma once

class Modscheda2;

// The learning objectives printed beside each subject of the Word grade pages, from the selection
// table of the class's grade and year in obiettivi.mdb.

namespace print {

// Opens the class's selection table into RstObiettiviSel; a grade or class year that has none
// leaves no table open, so that its rows print "*" and never another class's objectives. A table
// missing from the archive (or no archive open) throws, naming it.
void SelezionaObiettivi(Modscheda2 &m);

// TestoObiettivi for the subject name in MateriaCorrente: a column of the selection row (its value
// as stored, Null included), "" for the religion row of a pupil who does not take it, "*" when no
// column answers. Numbers the optional activities through ContaOpzionali and rewrites
// MateriaCorrente to the name looked up.
void StampaObiettivi(Modscheda2 &m);

} // namespace print
