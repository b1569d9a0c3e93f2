/*
 * Loads, keeps and stores which sheet rows count in a site's means, and computes the means from
 * them. carica opens the averages database once and selects or creates the current site's row;
 * apri refreshes the label flags from the stored y1 string; imposta and commuta change single
 * flags; salva writes the flags back as an S/N string. Three pieces of state move together: the
 * string CriteriMedie, the recordset RstMedie and the flag array m_incluse. coloraDa rebuilds the
 * flags from the string, and salva rebuilds the string from the flags. CalcolaMedie is independent
 * and turns per-row grades and their include flags into the plain and compensated means.
 */
#include "grades/averages.h"

#include "platform/db/recordset.h"
#include "shared/site_rows.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/stored_defaults.h"
#include "shared/values.h"

#include <QDir>

namespace {

// Every character is "S", so every row the string covers counts; it seeds a new site's row and
// stands in when the database cannot be read.
const QString TuttiInclusi = QStringLiteral("SSSSSSSSSSSSSSSSSSSSSS");

// Gives true only for an "S" at position i; a position past the end of a short string counts as
// excluded, so criteri "SN" with i = 3 gives false.
bool carattereIncluso(const QString &criteri, int i)
{
    return i < criteri.size() && criteri[i] == QLatin1Char('S');
}

} // namespace

CriteriMedieSede::CriteriMedieSede(Modscheda2 &m)
    : m(m)
{
}

void CriteriMedieSede::carica()
{
    try {
        // The database is opened only on the first call and kept afterwards; later calls only
        // select the site's row again.
        if (!DBMediaVoti)
            DBMediaVoti = db::openDatabase(m.percorsoDati(archivi::MediaVoti));
        selezionaSede();
    } catch (const db::DbError &e) {
        // Without the averages database every layout row counts, as for a new site.
        DBMediaVoti.reset();
        // With the recordset dropped, apri and salva find no row. Recording the alias as the
        // current site keeps assicuraSede from retrying on every call.
        RstMedie.reset();
        m_sede = m.AliasSede;
        CriteriMedie = TuttiInclusi;
        // The warning is shown at most once per object; later failures only reset the state.
        if (!m_dannoSegnalato) {
            m_dannoSegnalato = true;
            const QString file = QDir::toNativeSeparators(m.percorsoDati(archivi::MediaVoti));
            // A site's row that the file cannot hold says nothing of the file.
            const QString problema =
                e.number() == db::err::FieldTooSmall
                    ? QStringLiteral("Il nome di comodo della sede %1 è lungo %2 caratteri, più di quanti il file dei "
                                     "criteri di calcolo delle medie, %3, ne possa contenere: per questa sede le medie "
                                     "saranno calcolate su tutte le discipline e i criteri non potranno essere "
                                     "salvati.")
                          .arg(TestoBreve(m_sede))
                          .arg(m_sede.size())
                          .arg(file)
                    : QStringLiteral("Il file dei criteri di calcolo delle medie, %1, è danneggiato o non può essere "
                                     "letto: finché non sarà ripristinato (per esempio dalla copia di sicurezza), le "
                                     "medie saranno calcolate su tutte le discipline e i criteri non potranno essere "
                                     "salvati.\n\nDettagli: %2")
                          .arg(file, e.message());
            m.Risposta = ui::MsgBox(problema, ui::Buttons::Ok, ui::Icon::Warning);
        }
    }
    // The labels are set up to NrMaterie - 1 from the loaded or fallback string. For example, with
    // NrMaterie 10, labels 0 to 9 follow the string and the rest are excluded.
    coloraDa(CriteriMedie, m.NrMaterie - 1);
}

void CriteriMedieSede::assicuraSede()
{
    // When StessaSede holds, the row and labels already loaded are reused without touching the
    // database.
    if (!StessaSede(m_sede, m.AliasSede))
        carica();
}

void CriteriMedieSede::selezionaSede()
{
    // This is a lambda so that the same query can be run again after a row is inserted.
    const auto riga = [&] {
        return ApriRigheDellaSede(*DBMediaVoti, QStringLiteral("Medie"), QStringLiteral("aliasscuola"), *m.DBScuola,
                                  m.AliasSede);
    };
    RstMedie = riga();
    // A site without a row gets one in which every row counts. The query is then run again, so
    // that RstMedie and y1 are read from the stored row.
    if (RstMedie->eof()) {
        RstMedie->addNew();
        RstMedie->setValue(QStringLiteral("aliasscuola"), m.AliasSede);
        RstMedie->setValue(QStringLiteral("y1"), TuttiInclusi);
        RstMedie->update();
        RstMedie = riga();
    }
    m_sede = m.AliasSede;
    CriteriMedie = RstMedie->text(QStringLiteral("y1"));
}

void CriteriMedieSede::coloraDa(const QString &criteri, int ultima)
{
    // Everything is cleared first, so labels past ultima stay excluded whatever the string holds.
    m_incluse.fill(false);
    for (int i = 0; i <= ultima && i < NumeroEtichette; ++i)
        m_incluse[i] = carattereIncluso(criteri, i);
}

int CriteriMedieSede::ultimaEtichetta() const
{
    // With Religio "si" the last label is NrMaterie - 1; otherwise one more label, NrMaterie, is
    // used. The result is capped at the last label index. For example, NrMaterie 10 gives 9 with
    // "si" and 10 otherwise.
    return std::min(m.Religio == QLatin1String("si") ? m.NrMaterie - 1 : m.NrMaterie, NumeroEtichette - 1);
}

void CriteriMedieSede::apri()
{
    // y1 is read again after the site check, so flag changes that were never saved are discarded.
    assicuraSede();
    if (RstMedie)
        CriteriMedie = RstMedie->text(QStringLiteral("y1"));
    const int ultima = ultimaEtichetta();
    // Only when Religio is exactly "no" and the string is short: a single "N" is appended. A
    // 10-character string with ultima 10 becomes 11 characters long; any further missing
    // characters read as excluded.
    if (m.Religio == QLatin1String("no") && CriteriMedie.size() < ultima + 1) {
        CriteriMedie += QLatin1Char('N');
        if (RstMedie) {
            // The string is read back from the row only when ScriviPredefiniti reports success.
            if (ScriviPredefiniti(*RstMedie, {{QStringLiteral("y1"), CriteriMedie}}))
                CriteriMedie = RstMedie->text(QStringLiteral("y1"));
        }
    }
    coloraDa(CriteriMedie, ultima);
}

bool CriteriMedieSede::salva()
{
    // The string holds labels 0 to ultimaEtichetta, so its length is ultima + 1; flags beyond that
    // are not stored.
    QString criteri;
    for (int i = 0; i <= ultimaEtichetta(); ++i)
        criteri += m_incluse[i] ? QLatin1Char('S') : QLatin1Char('N');
    CriteriMedie = criteri;
    try {
        // CriteriMedie already holds the new string at this point, so after a failed write the
        // memory and the row disagree until the next apri.
        db::Recordset &riga = aperto(RstMedie);
        riga.edit();
        riga.setValue(QStringLiteral("y1"), CriteriMedie);
        riga.update();
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("I criteri di calcolo delle medie non sono stati salvati: ")
                                + e.message());
        return false;
    }
    return true;
}

bool CriteriMedieSede::inclusa(int etichetta) const
{
    // An index out of range reads as excluded and never touches the array.
    return etichetta >= 0 && etichetta < NumeroEtichette && m_incluse[etichetta];
}

void CriteriMedieSede::imposta(int etichetta, bool inclusa)
{
    // Out-of-range indexes are ignored.
    if (etichetta >= 0 && etichetta < NumeroEtichette)
        m_incluse[etichetta] = inclusa;
}

// Example: included, on-scale values 6, 8 and 7 give a media of 21 / 3 = 7. Adding italiano 9 and
// matematica 6 makes 21 + 18 + 12 = 51 over 3 + 4 rows, so compensata is about 7.29. Rows that are
// not included or have no value are skipped.
MedieAlunno CalcolaMedie(const std::vector<VotoPerMedia> &voti, std::optional<int> italiano, std::optional<int> matematica)
{
    double somma = 0;
    int numero = 0;
    for (const VotoPerMedia &v : voti) {
        if (v.incluso && v.valore) {
            somma += *v.valore;
            ++numero;
        }
    }
    MedieAlunno medie;
    if (numero > 0)
        medie.media = somma / numero;
    // The compensated mean continues from the plain sum and count. With both weights absent,
    // compensata equals media; with no rows and only italiano 8, media stays 0 and compensata is
    // 8.
    for (const std::optional<int> &peso : {italiano, matematica}) {
        if (peso) {
            somma += 2 * *peso;
            numero += 2;
        }
    }
    if (numero > 0)
        medie.compensata = somma / numero;
    return medie;
}
