/*
 * Loads a site's report-card layout from the StampaVoti table of the school database into the
 * shared state, creating it from a datibase template the first time. apriLayout selects the site's
 * layout row. When there is none, creaLayoutDaModello copies the template row named by
 * TipoScuolaModello, and the row is opened again. CaricaImpostazioniStampa then reads the page row
 * counts and options, decides whether religion is among the card's subjects, and stores that
 * answer in the site's scuola row.
 */
#include "shared/print_layout.h"

#include "platform/db/database.h"
#include "shared/state.h"
#include "shared/site_rows.h"
#include "shared/values.h"

#include <algorithm>

namespace {

// The template is copied up to this field ordinal, and never past the last field of either table.
const int UltimoCampoModello = 62;

Rst apriLayout(Modscheda2 &m)
{
    if (!m.DBScuola)
        throw db::DbError(db::err::FileNotFound, QStringLiteral("Archivio della scuola non aperto."));
    return ApriRigheDellaSede(*m.DBScuola, QStringLiteral("StampaVoti"), QStringLiteral("aliasscuola"), *m.DBScuola,
                              m.AliasSede);
}

void creaLayoutDaModello(Modscheda2 &m)
{
    const QString tipo = TipoScuolaModello(m.GradoScuola, m.TrimQuad);
    Rst modello = m.DBScuola->openRecordset(QStringLiteral("SELECT * FROM datibase WHERE tiposcuola = ?"), {tipo});
    if (modello->eof())
        throw db::DbError(db::err::NoCurrentRecord,
                          QStringLiteral("Manca il modello di scheda \"%1\" nella tabella datibase.").arg(tipo));
    db::Recordset &layout = *m.RstStampaVoti;
    // The shortest of the three limits wins: with 40 fields in datibase, the copy stops at field
    // 39.
    const int ultimo = std::min({UltimoCampoModello, modello->fieldCount() - 1, layout.fieldCount() - 1});
    layout.addNew();
    layout.setValue(QStringLiteral("aliasscuola"), m.AliasSede);
    // Field 0 is not copied; aliasscuola is set to the site on its own, just above.
    for (int campo = 1; campo <= ultimo; ++campo)
        layout.setValue(campo, modello->value(campo));
    layout.update();
}

// The names of the used rows of one page.
bool religioneTra(const db::Recordset &layout, int primoCampo, int righe)
{
    // Reads no more than the page's rows, the 11 slots and the fields left in the record: page 3
    // from field 43 of a 50-field row checks at most 7 fields.
    const int ultima = std::min({righe, RigheMassimePagina, layout.fieldCount() - primoCampo});
    // The match is exact, so another spelling or letter case of the subject does not count as
    // religion.
    for (int i = 0; i < ultima; ++i)
        if (layout.value(primoCampo + i).toString() == QLatin1String("Religione Cattolica"))
            return true;
    return false;
}

} // namespace

QString TipoScuolaModello(const QString &gradoScuola, const QString &trimQuad)
{
    QString grado;
    if (gradoScuola == QLatin1String("Scuola Primaria"))
        grado = QStringLiteral("elem");
    else if (gradoScuola == QLatin1String("Scuola Secondaria di I grado"))
        grado = QStringLiteral("med");
    if (grado.isEmpty())
        return QString("");
    if (trimQuad == QLatin1String("TRIMESTRE"))
        return grado + QStringLiteral("trim");
    if (trimQuad == QLatin1String("QUADRIMESTRE"))
        return grado + QStringLiteral("quad");
    return QString("");
}

void CaricaImpostazioniStampa(Modscheda2 &m)
{
    m.RstStampaVoti = apriLayout(m);
    if (m.RstStampaVoti->eof()) {
        creaLayoutDaModello(m);
        // Reopened so that RstStampaVoti stands on the new row rather than on the empty set it
        // held before.
        m.RstStampaVoti = apriLayout(m);
    }
    const db::Recordset &layout = *m.RstStampaVoti;

    // The maximum number of optional subjects is the leading number of field p3r11.
    m.NrMaxMatOpz = Intero16(NumeroIniziale(layout.value(QStringLiteral("p3r11")).toString()));
    m.NumMaterieP2 = Intero16(layout.value(QStringLiteral("numrighepag1")));
    m.NumMaterieP3 = Intero16(layout.value(QStringLiteral("numrighepag2")));
    m.NrMaterie = m.NumMaterieP2 + m.NumMaterieP3;
    m.RectoVerso = Intero16(layout.value(QStringLiteral("riga211")));

    m.FlagComune = religioneTra(layout, PrimoCampoPag2, m.NumMaterieP2)
                   || religioneTra(layout, PrimoCampoPag3, m.NumMaterieP3);
    m.Religio = m.FlagComune ? QStringLiteral("si") : QStringLiteral("no");

    db::Recordset &scuola = aperto(m.RstScuola);
    scuola.edit();
    scuola.setValue(QStringLiteral("religio"), m.Religio);
    scuola.update();
}
