/*
 * Fills the diploma template with the school's heading, the pupil's name, birth data, vote and
 * year from the current rows of RstScuola and RstAlunni. It writes the exam date in words and
 * prints.
 */
#include "documents/diploma.h"

#include "documents/document_texts.h"
#include "platform/db/recordset.h"
#include "platform/word/stampa_modello_word.h"
#include "print/stampanti.h"
#include "shared/print_questions.h"
#include "shared/school_year.h"
#include "shared/state.h"
#include "shared/values.h"

#include <QDate>
#include <QDateTime>

namespace documenti {

void StampaDiploma(Modscheda2 &m)
{
    db::Recordset &alunno = aperto(m.RstAlunni);
    db::Recordset &scuola = aperto(m.RstScuola);
    word::StampaModelloWord w(m.Stampa().word(), word::Regime::PassOn);
    w.open(QStringLiteral("Diplomaesame2.doc"));
    const QVariant titolo = scuola.value(QStringLiteral("titolosc"));
    // A null title leaves only a blank before the name: titolosc null and nomesc "Dante" write "
    // Dante".
    w.write(QStringLiteral("nomesc"), (titolo.isNull() ? QString() : titolo.toString()) + QLatin1Char(' ')
                                          + scuola.text(QStringLiteral("nomesc")));
    w.write(QStringLiteral("sedesc"), scuola.value(QStringLiteral("indirizzosc")));
    const QVariant anno = alunno.value(QStringLiteral("anno"));
    // A null year is written as it is. Otherwise DescriviAnnoScolastico rewrites m.AnnoScolastico
    // from the stored value, and that text is written.
    if (anno.isNull()) {
        w.write(QStringLiteral("ansc"), anno);
    } else {
        m.AnnoScolastico = anno.toString();
        DescriviAnnoScolastico(m);
        w.write(QStringLiteral("ansc"), m.AnnoScolastico);
    }
    w.write(QStringLiteral("NomAl"), Rifila(alunno.text(QStringLiteral("cognome"))) + QLatin1Char(' ')
                                         + Rifila(alunno.text(QStringLiteral("nome"))));
    w.write(QStringLiteral("Nats"),
            alunno.text(QStringLiteral("sex")) == QLatin1String("F") ? QStringLiteral("Nata") : QStringLiteral("Nato"));
    w.write(QStringLiteral("luogonasc"), alunno.value(QStringLiteral("natoa")));
    w.write(QStringLiteral("datanasc"), alunno.value(QStringLiteral("data_nascita")));
    w.write(QStringLiteral("voto"), alunno.value(QStringLiteral("esame")));
    // A missing exam date makes ImpostaDataEsame run first, and the row is read again afterwards
    // to pick up the date it may have stored.
    if (alunno.value(QStringLiteral("dataesame")).isNull())
        ImpostaDataEsame(m);
    const QVariant data = aperto(m.RstAlunni).value(QStringLiteral("dataesame"));
    // The field may come back as a date with a time or as a plain date; only the day is used.
    const QDate giorno = data.typeId() == QMetaType::QDateTime ? data.toDateTime().date() : data.toDate();
    // Still no valid date: the throw comes before print, so nothing goes out.
    if (!giorno.isValid())
        throw word::WordError(word::err::InvalidUseOfNull, QStringLiteral("Manca la data dell'esame."));
    const DataInLettere lettere = CifreLettere(giorno);
    // For 1 June 2010 this writes "primo Giugno Duemilaedieci".
    w.write(QStringLiteral("dtesame"), lettere.giorno + QLatin1Char(' ') + lettere.mese + QLatin1Char(' ') + lettere.anno);
    w.print();
}

} // namespace documenti
