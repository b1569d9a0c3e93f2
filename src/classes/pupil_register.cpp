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
    if (valore.isNull())
        return {};
    switch (valore.typeId()) {
    case QMetaType::QDateTime:
        return valore.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDate:
        return valore.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        return QLocale(QLocale::Italian).toString(valore.toDouble(), 'g', 7);
    default:
        return valore.toString();
    }
}

Rst ApriRigheRegistro(Modscheda2 &m)
{
    return ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, m.NrTriQua);
}

void AggiungiAlunno(Modscheda2 &m, db::Recordset &righe, int numero)
{
    QVariant anno = CodiceAnnoDi(m.NomeClasse);
    QVariant classe = AnnoCorsoDi(m.NomeClasse);
    QVariant sezione = m.NomeClasse.mid(1, 1);
    if (m.RstAlunni && !m.RstAlunni->eof() && !m.RstAlunni->bof()) {
        anno = m.RstAlunni->value(QStringLiteral("anno"));
        classe = m.RstAlunni->value(QStringLiteral("classe"));
        sezione = m.RstAlunni->value(QStringLiteral("sezione"));
    }
    righe.addNew();
    righe.setValue(QStringLiteral("cognome"), QStringLiteral("Cognome") + QString::number(numero));
    righe.setValue(QStringLiteral("nome"), QStringLiteral("nome"));
    righe.setValue(QStringLiteral("scuola"), TestoONull(m.GradoScuola));
    righe.setValue(QStringLiteral("anno"), anno);
    righe.setValue(QStringLiteral("quadrimestre"), m.NrTriQua);
    righe.setValue(QStringLiteral("alias"), m.AliasSede);
    righe.setValue(QStringLiteral("classe"), classe);
    righe.setValue(QStringLiteral("sezione"), sezione);
    righe.setValue(QStringLiteral("econ"), QStringLiteral("sì"));
    for (const char *campo : {"seclinstra", "nomeopz1", "nomeopz2", "nomeopz3", "nomeopz4", "matnuova1", "matnuova2"})
        righe.setValue(QLatin1String(campo), QStringLiteral("Nessuna"));
    righe.update();
    righe.moveLast();
}

void CopiaInColonna(Modscheda2 &m, db::Recordset &righe, int campo, const QVariant &valore)
{
    const QVariant convertito = db::convertForField(righe.field(campo), valore);
    InTransazione({m.DBValutazioni.get()}, [&] {
        for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
            righe.edit();
            righe.setValue(campo, convertito);
            righe.update();
        }
    });
}

void ControllaReligione(Modscheda2 &m, db::Recordset &righe)
{
    static const QStringList ammesse = {QStringLiteral("sì"), QStringLiteral("no"), QStringLiteral("AAIRC")};
    for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
        const QString cognome = righe.text(QStringLiteral("cognome"));
        if (!ammesse.contains(righe.text(QStringLiteral("econ")))) {
            m.Risposta = ui::MsgBox(QStringLiteral("Attenzione: nel campo 'Religione' sono accettati solo 'sì' - 'no' - "
                                                   "'AAIRC'. Il dato immesso per ") +
                                    cognome + QStringLiteral(" non è accettabile verrà sostituito con 'sì'"));
            righe.edit();
            righe.setValue(QStringLiteral("econ"), QStringLiteral("sì"));
            righe.update();
        }
        const QVariant opzionali = righe.value(QStringLiteral("nummatopz"));
        if (!opzionali.isNull() && opzionali.toInt() > m.NrMaxMatOpz) {
            m.Risposta = ui::MsgBox(
                QStringLiteral("Attenzione: nel campo 'nummatopz' c'è un numero di mat. opzionali superiore a quello "
                               "programmato per la classe. Il dato immesso per ") +
                cognome + QStringLiteral("  verrà sostituito con ") + QString::number(m.NrMaxMatOpz));
            righe.edit();
            righe.setValue(QStringLiteral("nummatopz"), m.NrMaxMatOpz);
            righe.update();
        }
    }
}
