/*
 * Turns CUPS status codes and state keywords into Italian sentence endings for the user.
 * refusalWords maps the IPP status of a refused request to a reason and a remedy. waitingWords
 * checks the queue's stopped flag, then the printer reasons, the job reasons and the hold, in that
 * order, and feeds each known meaning to a Told collector. Told keeps each phrase once and lets
 * the first phrase choose the follow-up sentence from thenWords, so the order of those checks
 * decides which remedy is shown.
 */
#include "platform/printer/print_system_words.h"

#include <cups/ipp.h>

namespace printer {

namespace {

// What becomes of a job that waits for a reason.
enum class Then { QueueRestarted, PrinterAnswers, PrinterReady, Released, Password, Later, Someone };

// Gives the closing sentence for a Then. Someone, and any value the switch does not name, fall
// through to the sentence about whoever manages the printers.
QString thenWords(Then then)
{
    switch (then) {
    case Then::QueueRestarted:
        return QStringLiteral("La stampa attende nella coda e uscirà quando la coda sarà riattivata.");
    case Then::PrinterAnswers:
        return QStringLiteral("La stampa attende nella coda e uscirà quando la stampante risponderà; se non deve "
                              "più uscire, annullarla dalla coda.");
    case Then::PrinterReady:
        return QStringLiteral("La stampa attende nella coda e uscirà quando la stampante sarà pronta.");
    case Then::Released:
        return QStringLiteral("Per farla uscire, sbloccarla alla stampante.");
    case Then::Password:
        return QStringLiteral("Per stamparla, aprire il documento salvato e stamparlo da lì, dove si può inserire la "
                              "password.");
    case Then::Later:
        return QStringLiteral("Uscirà all'ora per cui la coda la trattiene.");
    case Then::Someone:
        break;
    }
    return QStringLiteral("Uscirà quando chi gestisce le stampanti la sbloccherà.");
}

// One table row: a CUPS keyword, its Italian phrase and the follow-up it leads to. Several rows
// share a phrase, so Told's duplicate check merges door-open and cover-open into one mention.
struct Meaning {
    const char *keyword;
    const char *words;
    Then then;
};

// Printer-state-reasons, without their -report, -warning or -error.
const Meaning PrinterReasons[] = {
    {"offline", "la stampante risulta spenta o scollegata", Then::PrinterAnswers},
    {"shutdown", "la stampante è spenta", Then::PrinterAnswers},
    {"connecting-to-device", "la stampante non risponde al suo indirizzo di rete (è spenta, è scollegata o il suo "
                             "indirizzo è cambiato)", Then::PrinterAnswers},
    {"media-empty", "la stampante è senza carta", Then::PrinterReady},
    {"media-needed", "la stampante è senza carta", Then::PrinterReady},
    {"media-jam", "nella stampante si è inceppata la carta", Then::PrinterReady},
    {"toner-empty", "la stampante ha finito il toner", Then::PrinterReady},
    {"marker-supply-empty", "la stampante ha finito il toner o l'inchiostro", Then::PrinterReady},
    {"marker-waste-full", "il contenitore del toner usato della stampante è pieno", Then::PrinterReady},
    {"door-open", "la stampante ha uno sportello aperto", Then::PrinterReady},
    {"cover-open", "la stampante ha uno sportello aperto", Then::PrinterReady},
    {"interlock-open", "la stampante ha uno sportello aperto", Then::PrinterReady},
    {"input-tray-missing", "alla stampante manca un cassetto della carta", Then::PrinterReady},
    {"spool-area-full", "la memoria della stampante è piena", Then::PrinterReady},
    {"other", "la stampante segnala un problema", Then::PrinterReady},
    {"output-area-full", "il vassoio di uscita della stampante è pieno", Then::PrinterReady},
};

// Job-state-reasons that explain a held job. waitingWords also reads the first row's phrase
// directly for an indefinite hold, so that row must stay the release-wait one.
const Meaning JobReasons[] = {
    {"job-release-wait", "la stampa attende di essere sbloccata alla stampante", Then::Released},
    {"job-password-wait", "la stampa attende di essere sbloccata alla stampante", Then::Released},
    {"cups-held-for-authentication", "la stampante chiede una password per stamparla", Then::Password},
};

// Linear search by exact, case-sensitive match. It returns a pointer into the static table, or
// null when the keyword is not listed.
template <size_t N>
const Meaning *meaningOf(const Meaning (&table)[N], const QString &keyword)
{
    for (const Meaning &m : table)
        if (keyword == QLatin1String(m.keyword))
            return &m;
    return nullptr;
}

// What is told, with what becomes of the job after the first.
class Told {
public:
    // A phrase already told is skipped, so it neither repeats nor changes the follow-up; only the
    // first phrase added sets m_then.
    void add(const QString &words, Then then)
    {
        if (m_words.contains(words))
            return;
        if (m_words.isEmpty())
            m_then = then;
        m_words.append(words);
    }
    QString text() const
    {
        // Empty when nothing was added. Example: "la coda della stampante è ferma" then "la
        // stampante è senza carta" gives both phrases joined by "; ", then ". ", then the
        // QueueRestarted sentence.
        return m_words.isEmpty() ? QString()
                                 : m_words.join(QStringLiteral("; ")) + QStringLiteral(". ") + thenWords(m_then);
    }

private:
    QStringList m_words;
    // Stays Someone until the first add, but text() reads it only once a phrase exists.
    Then m_then = Then::Someone;
};

} // namespace

// The printer name goes into %1 as given. A status not listed yields a generic sentence holding
// the CUPS library's own name for the status, the only text here not written in Italian.
QString refusalWords(int status, const QString &printer)
{
    switch (status) {
    // Both authentication statuses get the same advice as a job held for a password.
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return QStringLiteral("la stampante %1 chiede una password per stampare. %2")
            .arg(printer, thenWords(Then::Password));
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        return QStringLiteral("la stampante %1 non consente a questo utente di stampare. Per stamparla, chiedere a chi "
                              "gestisce le stampanti di consentirlo, oppure rendere predefinita un'altra stampante.")
            .arg(printer);
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("la stampante %1 non accetta stampe: la sua coda le rifiuta. Per stamparla, chiedere a chi "
                              "gestisce le stampanti di riattivare la coda, oppure rendere predefinita un'altra "
                              "stampante.")
            .arg(printer);
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("la stampante %1 non c'è più nel sistema di stampa. Per stamparla, rendere predefinita "
                              "un'altra stampante.")
            .arg(printer);
    default:
        return QStringLiteral("il sistema di stampa non l'ha accettata (%1).")
            .arg(QString::fromLatin1(ippErrorString(ipp_status_t(status))));
    }
}

QString waitingWords(const QueueState &state)
{
    Told told;
    // Checked first, so a stopped queue, when present, decides the follow-up over any printer
    // reason.
    if (state.stopped)
        told.add(QStringLiteral("la coda della stampante è ferma"), Then::QueueRestarted);
    static const QStringList severities = {QStringLiteral("-report"), QStringLiteral("-warning"),
                                           QStringLiteral("-error")};
    // A printer that does not answer at its address, as CUPS's backend reports it while it tries.
    QStringList printerReasons = state.printerReasons;
    // The unanswered flag is folded in as if CUPS had reported connecting-to-device, so it reaches
    // the same table row and the PrinterAnswers follow-up.
    if (state.unanswered)
        printerReasons.append(QStringLiteral("connecting-to-device"));
    for (const QString &reason : printerReasons) {
        // Each severity suffix found is chopped in turn, so "media-jam-error" becomes "media-jam".
        // A keyword with no suffix stays as it is.
        QString keyword = reason;
        for (const QString &severity : severities)
            if (keyword.endsWith(severity))
                keyword.chop(severity.size());
        if (const Meaning *m = meaningOf(PrinterReasons, keyword))
            told.add(QString::fromUtf8(m->words), m->then);
        else if (reason.endsWith(QLatin1String("-error")))
            told.add(QStringLiteral("la stampante segnala un problema (%1)").arg(reason), Then::PrinterReady);
    }
    // Records whether a job reason already explained the hold, so the hold-until branch below does
    // not add a second, generic explanation.
    bool heldTold = false;
    for (const QString &reason : state.jobReasons) {
        if (const Meaning *m = meaningOf(JobReasons, reason)) {
            told.add(QString::fromUtf8(m->words), m->then);
            heldTold = true;
        }
    }
    // A held job with no known job reason is explained from job-hold-until. "indefinite" means
    // waiting for release at the printer. Any other non-empty value except "no-hold" is a timed
    // hold. Anything else is explained by the raw job reasons, or by "pending-held" when there are
    // none.
    if (state.held && !heldTold) {
        if (state.holdUntil == QLatin1String("indefinite"))
            told.add(QString::fromUtf8(JobReasons[0].words), Then::Released);
        else if (!state.holdUntil.isEmpty() && state.holdUntil != QLatin1String("no-hold"))
            told.add(QStringLiteral("la coda della stampante la trattiene per stamparla più tardi (%1)")
                         .arg(state.holdUntil),
                     Then::Later);
        else
            told.add(QStringLiteral("il sistema di stampa la trattiene (%1)")
                         .arg(state.jobReasons.isEmpty() ? QStringLiteral("pending-held")
                                                         : state.jobReasons.join(QStringLiteral(", "))),
                     Then::Someone);
    }
    // Empty string when no step above added a phrase.
    return told.text();
}

} // namespace printer
