/*
 * Builds the fixed Italian sentences of the certificates from a pupil's fields. Values read from
 * rows pass through word::valueText, and the school title through Rifila.
 */
#include "print/certificates/testi_attestato.h"

#include "platform/word/document.h"
#include "shared/values.h"

namespace print {

QString FraseFrequenza(const QString &stampaFrequenza, const QString &sesso)
{
    const QString chi = sesso == QLatin1String("F") ? QStringLiteral("l'alunna") : QStringLiteral("l'alunno");
    // Only the exact value "no" adds "NON "; any other value, the empty one included, gives the
    // valid sentence.
    const QString non = stampaFrequenza == QLatin1String("no") ? QStringLiteral("NON ") : QString();
    return QStringLiteral(" Ai fini della validità dell’anno, ") + chi + QLatin1Char(' ') + non
           + QStringLiteral("ha conseguito una frequenza di almeno tre quarti dell’orario annuale personalizzato.");
}

QString RigaGradoScuola(const QString &titolosc, const QString &gradoScuola)
{
    // Example: " Istituto X" cuts to " Istituto" and trims to a match; "ISTITUTOX" keeps all nine
    // characters and does not match.
    return Rifila(titolosc.left(9).toUpper()) == QLatin1String("ISTITUTO") ? gradoScuola : QStringLiteral("");
}

QString RigaNascita(const QVariant &sex, const QVariant &natoa, const QVariant &dataNascita)
{
    // A null sex counts as male.
    const bool femmina = !sex.isNull() && sex.toString() == QLatin1String("F");
    return (femmina ? QStringLiteral("nata a ") : QStringLiteral("nato a ")) + word::valueText(natoa)
           + QStringLiteral(" il ") + word::valueText(dataNascita);
}

QString LuogoEData(const QVariant &cittascuola, const QVariant &data)
{
    return word::valueText(cittascuola) + QStringLiteral("   il ") + word::valueText(data);
}

} // namespace print
