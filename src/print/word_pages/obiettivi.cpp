/*
 * Finds the learning-objectives text for each subject row of a grade page. SelezionaObiettivi
 * opens the selection table for the class's grade and year. StampaObiettivi then maps the subject
 * name in MateriaCorrente to a column of that table and leaves the text in TestoObiettivi. It
 * matches through fixed name lists, the religion choice in the pupil's row, and the site's added
 * subjects named in RstStampaVoti. SelezionaObiettivi must run before a page's rows are written,
 * and StampaObiettivi reads whatever row the selection recordset is on.
 */
#include "print/word_pages/obiettivi.h"

#include "libraries/objective_tables.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/row_loaders.h"
#include "shared/state.h"

#include <stdexcept>

namespace print {

namespace {

// The fixed subjects in the order they are compared; religion and the site's added subjects are
// looked up apart.
struct Voce {
    const char16_t *materia;
    const char *colonna;
};
// Several names share a column; both history titles read "sto", for example. The first entry with
// an exactly equal, case-sensitive name wins.
constexpr Voce Fisse[] = {
    {u"Italiano", "ita"},
    {u"Inglese", "ing"},
    {u"Storia", "sto"},
    {u"Storia, Cittadinanza e Costituzione", "sto"},
    {u"Geografia", "geo"},
    {u"Matematica", "mat"},
    {u"Scienze", "sci"},
    {u"Tecnologia e Informatica", "tec"},
    {u"Tecnologia", "tec"},
    {u"Informatica", "info"},
    {u"Musica", "mus"},
    {u"Arte e Immagine", "art"},
    {u"Attività fisica e sportiva", "fis"},
    {u"Scienze motorie e sportive", "fis"},
};
// Checked only after religion; the "(Opzionale n)" names are the ones StampaObiettivi builds from
// ContaOpzionali.
constexpr Voce Dopo[] = {
    {u"Comportamento", "compor"},
    {u"(Seconda lingua comunitaria)", "2lc"},
    {u"(Opzionale 1)", "opz1"},
    {u"(Opzionale 2)", "opz2"},
    {u"(Opzionale 3)", "opz3"},
    {u"(Opzionale 4)", "opz4"},
    {u"Ed. alla Convivenza civ.", "coci"},
    {u"Educazione alla cittadinanza", "ecit"},
    {u"Educazione stradale", "estr"},
    {u"Educazione ambientale", "eamb"},
    {u"Educazione alla salute", "esal"},
    {u"Educazione alimentare", "eali"},
    {u"Educazione all'affettività", "eaf"},
};

// The column of the selection row that answers for the subject; "" when none, nullopt for the
// religion row of a pupil who does not take it.
std::optional<QString> colonna(const Modscheda2 &m, const QString &materia)
{
    for (const Voce &v : Fisse)
        if (materia == QString::fromUtf16(v.materia))
            return QString::fromLatin1(v.colonna);
    // Religion follows the pupil's econ field. "sì" reads the religion column. "AAIRC" reads the
    // alternative-hour column the library picks, or "oralt" with no selection table. "no" blanks
    // the cell. Any other value, or no pupil row, yields "" and so prints "*".
    if (materia == QLatin1String("Religione Cattolica")) {
        const QString econ = m.RstAlunni ? m.RstAlunni->text(QStringLiteral("econ")) : QString();
        if (econ == QStringLiteral("sì"))
            return QStringLiteral("rel");
        if (econ == QLatin1String("AAIRC"))
            return m.RstObiettiviSel ? libraries::ColonnaOraAlternativa(*m.RstObiettiviSel) : QStringLiteral("oralt");
        if (econ == QLatin1String("no"))
            return std::nullopt;
        return QString();
    }
    for (const Voce &v : Dopo)
        if (materia == QString::fromUtf16(v.materia))
            return QString::fromLatin1(v.colonna);
    // The site's two added subjects are named in the matnuova1 and matnuova2 fields of the current
    // RstStampaVoti row. A missing field or a Null name is skipped.
    if (m.RstStampaVoti && !m.RstStampaVoti->eof()) {
        for (const auto &[campo, col] : {std::pair{"matnuova1", "nuova1"}, std::pair{"matnuova2", "nuova2"}}) {
            const QString nome = QString::fromLatin1(campo);
            if (!m.RstStampaVoti->hasField(nome))
                continue;
            const QVariant v = m.RstStampaVoti->value(nome);
            if (!v.isNull() && materia == v.toString())
                return QString::fromLatin1(col);
        }
    }
    // Looked up only after the added subjects, so a site subject with this name takes nuova1 or
    // nuova2 instead.
    if (materia == QLatin1String("Cittadinanza e Costituzione"))
        return QStringLiteral("nuova3");
    return QString();
}

} // namespace

void SelezionaObiettivi(Modscheda2 &m)
{
    const auto livello = libraries::LivelloClasse(m.GradoScuola, m.AnnoCorso);
    if (!livello) {
        m.RstObiettiviSel.reset();
        return;
    }
    const QString tabella = libraries::TabellaSelezione(*livello);
    if (!m.DBObiettivi)
        throw std::runtime_error(
            QStringLiteral("l'archivio degli obiettivi non è aperto (tabella %1)").arg(tabella).toStdString());
    if (!m.DBObiettivi->hasTable(tabella))
        throw std::runtime_error(
            QStringLiteral("nell'archivio degli obiettivi manca la tabella %1").arg(tabella).toStdString());
    m.RstObiettiviSel = m.DBObiettivi->openRecordset(tabella);
}

void StampaObiettivi(Modscheda2 &m)
{
    // The "*" stays when no column answers, the table is missing or at its end, or it lacks the
    // column.
    m.TestoObiettivi = QStringLiteral("*");
    // Each optional-activity row takes the next number, so the first becomes "(Opzionale 1)". From
    // the fifth on, the name is left unchanged.
    if (m.MateriaCorrente == AttivitaFacoltativa) {
        ++m.ContaOpzionali;
        if (m.ContaOpzionali >= 1 && m.ContaOpzionali <= 4)
            m.MateriaCorrente = QStringLiteral("(Opzionale %1)").arg(m.ContaOpzionali);
    }
    // Any name starting with these 19 characters is turned into the single entry listed in Dopo.
    if (m.MateriaCorrente.left(19) == QLatin1String("(Seconda lingua com"))
        m.MateriaCorrente = QStringLiteral("(Seconda lingua comunitaria)");
    const auto col = colonna(m, m.MateriaCorrente);
    if (!col) {
        m.TestoObiettivi = QStringLiteral("");
        return;
    }
    db::Recordset *sel = m.RstObiettiviSel.get();
    if (col->isEmpty() || !sel || sel->eof() || !sel->hasField(*col))
        return;
    m.TestoObiettivi = sel->value(*col);
}

} // namespace print
