/*
 * Splits a results board over copies of a fixed-row template and renumbers the rows of every copy
 * after the first.
 */
#include "shared/board_rows.h"

#include "platform/word/stampa_modello_word.h"

int CopieTabellone(qsizetype alunni, int righe)
{
    // Ceiling division: 25 pupils on 10-row boards gives (25 + 9) / 10 = 3 copies.
    return int((alunni + righe - 1) / righe);
}

void NumeraRigheTabellone(word::StampaModelloWord &run, int copia, int righe, qsizetype alunni)
{
    if (copia == 0)
        return;
    const word::Regime regime = run.regime();
    run.setRegime(word::Regime::Skip);
    for (int k = 1; k <= righe; ++k) {
        // Copy 1 of 10-row boards writes 11 to 20 into NR1 to NR10; with 15 pupils, NR6 onwards
        // get an empty text.
        const qsizetype i = qsizetype(copia) * righe + k - 1;
        run.write(QStringLiteral("NR%1").arg(k), i < alunni ? QString::number(i + 1) : QString());
    }
    run.setRegime(regime);
}
