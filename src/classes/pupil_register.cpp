/*
 * Works on the rows of one term of one class table in Valutazioni. ClasseCorrente captures the
 * class, term and site when the register opens, and ValoriDellaSede refreshes the site's grade and
 * optional-subject limit only while that site is still the current one. ApriRigheRegistro opens
 * the rows those values name. AggiungiAlunno, CopiaInColonna and ControllaReligione then walk that
 * same recordset, and each leaves its cursor moved. TestoDelValore turns a stored value into the
 * text the grid shows.
 */
#include "classes/pupil_register.h"

#include "classes/open_class.h"
#include "classes/transactions.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shared/class_table.h"
#include "shared/values.h"

#include <QDateTime>
#include <QLocale>

QString TestoDelValore(const QVariant &valore)
{
    // Null becomes an empty string before the type switch, so a Null date or number never reaches
    // the formatting below.
    if (valore.isNull())
        return {};
    switch (valore.typeId()) {
    case QMetaType::QDateTime:
        return valore.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDate:
        return valore.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        // Uses seven significant digits under the Italian locale, so 7.5 is shown as "7,5".
        return QLocale(QLocale::Italian).toString(valore.toDouble(), 'g', 7);
    default:
        return valore.toString();
    }
}

ClasseRegistro ClasseCorrente(const Modscheda2 &m)
{
    return {m.NomeClasse, m.NrTriQua, m.AliasSede, m.GradoScuola, m.NrMaxMatOpz};
}

ClasseRegistro ValoriDellaSede(const Modscheda2 &m, ClasseRegistro registro)
{
    // Only the site the menus have open has current values in m. For any other site the values
    // captured when the register opened are kept, because m holds none for it.
    if (StessaSede(registro.alias, m.AliasSede)) {
        registro.grado = m.GradoScuola;
        registro.maxOpzionali = m.NrMaxMatOpz;
    }
    return registro;
}

Rst ApriRigheRegistro(Modscheda2 &m, const ClasseRegistro &registro)
{
    return ApriRigheTermine(*m.DBValutazioni, registro.classe, registro.termine);
}

void AggiungiAlunno(const ClasseRegistro &registro, db::Recordset &righe, int numero)
{
    // These values come from the class name and are kept only when the table is empty; the section
    // is the name's second character.
    QVariant anno = CodiceAnnoDi(registro.classe);
    QVariant classe = AnnoCorsoDi(registro.classe);
    QVariant sezione = registro.classe.mid(1, 1);
    // When rows already exist, the first row's year code, class and section take priority over the
    // name, so the new pupil matches the pupils already stored.
    if (righe.recordCount() > 0) {
        righe.moveFirst();
        anno = righe.value(QStringLiteral("anno"));
        classe = righe.value(QStringLiteral("classe"));
        sezione = righe.value(QStringLiteral("sezione"));
    }
    righe.addNew();
    righe.setValue(QStringLiteral("cognome"), QStringLiteral("Cognome") + QString::number(numero));
    righe.setValue(QStringLiteral("nome"), QStringLiteral("nome"));
    righe.setValue(QStringLiteral("scuola"), TestoONull(registro.grado));
    righe.setValue(QStringLiteral("anno"), anno);
    righe.setValue(QStringLiteral("quadrimestre"), registro.termine);
    righe.setValue(QStringLiteral("alias"), registro.alias);
    righe.setValue(QStringLiteral("classe"), classe);
    righe.setValue(QStringLiteral("sezione"), sezione);
    righe.setValue(QStringLiteral("econ"), QStringLiteral("sì"));
    // The second language, the optional subjects and the added subjects all get "Nessuna".
    for (const char *campo : {"seclinstra", "nomeopz1", "nomeopz2", "nomeopz3", "nomeopz4", "matnuova1", "matnuova2"})
        righe.setValue(QLatin1String(campo), QStringLiteral("Nessuna"));
    righe.update();
    righe.moveLast();
}

void CopiaInColonna(Modscheda2 &m, db::Recordset &righe, int campo, const QVariant &valore)
{
    // The value is converted once, before the transaction, so a value the field refuses throws
    // before any row is touched.
    const QVariant convertito = db::convertForField(righe.field(campo), valore);
    // Every row is edited and updated inside one transaction on DBValutazioni. A failure on a
    // later row therefore rolls back the rows already written.
    InTransazione({m.DBValutazioni.get()}, [&] {
        for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
            righe.edit();
            righe.setValue(campo, convertito);
            righe.update();
        }
    });
}

void ControllaReligione(Modscheda2 &m, const ClasseRegistro &registro, db::Recordset &righe)
{
    static const QStringList ammesse = {QStringLiteral("sì"), QStringLiteral("no"), QStringLiteral("AAIRC")};
    for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
        const QString cognome = righe.text(QStringLiteral("cognome"));
        if (!ammesse.contains(righe.text(QStringLiteral("econ")))) {
            // The answer is stored in m.Risposta, but the row is corrected whatever it is.
            m.Risposta = ui::MsgBox(QStringLiteral("Attenzione: nel campo 'Religione' sono accettati solo 'sì' - 'no' - "
                                                   "'AAIRC'. Il dato immesso per ") +
                                    cognome + QStringLiteral(" non è accettabile verrà sostituito con 'sì'"));
            righe.edit();
            righe.setValue(QStringLiteral("econ"), QStringLiteral("sì"));
            righe.update();
        }
        const QVariant opzionali = righe.value(QStringLiteral("nummatopz"));
        // A Null nummatopz is left alone. Only a number above the limit is cut down: 4 with a
        // limit of 2 becomes 2.
        if (!opzionali.isNull() && opzionali.toInt() > registro.maxOpzionali) {
            m.Risposta = ui::MsgBox(
                QStringLiteral("Attenzione: nel campo 'nummatopz' c'è un numero di mat. opzionali superiore a quello "
                               "programmato per la classe. Il dato immesso per ") +
                cognome + QStringLiteral("  verrà sostituito con ") + QString::number(registro.maxOpzionali));
            righe.edit();
            righe.setValue(QStringLiteral("nummatopz"), registro.maxOpzionali);
            righe.update();
        }
    }
}
