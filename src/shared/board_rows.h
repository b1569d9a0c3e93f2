#pragma once

#include <QtGlobal>

namespace word {
class StampaModelloWord;
}

// The results boards (end of year and exam) have a fixed number of rows: a longer class goes on
// on further copies of the template, in the same print run.

// The copies of a board of `righe` rows for `alunni` pupils.
int CopieTabellone(qsizetype alunni, int righe);

// Numbers the rows of copy `copia` (0 the first) on from the copy before: the bookmark "NR" and
// the row (from 1) gets the pupil's place in the class, or nothing on a row left empty. The first
// copy keeps the template's own numbers; so does a template without those bookmarks (a school's
// own, or an older one), which still prints.
void NumeraRigheTabellone(word::StampaModelloWord &run, int copia, int righe, qsizetype alunni);
