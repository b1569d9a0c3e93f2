#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

// The words the exam papers print, worked out from the stored values.

namespace esame {

// Surname and name, each without surrounding blanks, joined by one blank.
QString NomeCandidato(const QVariant &cognome, const QVariant &nome);

// The feminine form for sex "F" (exactly), the masculine one for anything else.
QString FormaGenere(const QVariant &sesso, const QString &femminile, const QString &maschile);

// The gendered words of the outcome lines of the candidate's minutes, each with its bookmark, in
// the order they are written: every one in the candidate's form (FormaGenere).
QList<std::pair<QString, QString>> ParoleEsitiVerbale(const QVariant &sesso);

// The birth line of the minutes: "nata a " or "nato a ", the place, "         il " and the date as
// dd/MM/yyyy; a part without a value adds nothing.
QString RigaNascita(const QVariant &sesso, const QVariant &natoa, const QVariant &dataNascita);

// What the results board prints beside a pupil for his exam vote: "LICENZIATA", "NON LICENZIATO",
// "PROMOSSA IN CLASSE TERZA"...; nothing for "*", another word or no vote. The ending follows
// sex "F" or "M"; any other sex gives none.
QString ParoleEsito(const QVariant &esame, const QVariant &sesso);

// The print options of the minutes (SceltaVerbale).
enum OpzioneVerbale : qint16 {
    SoloModello = 0,
    ModelloAmmissione = 1,
    IntegraAmmissione = 2,
    IntegraEsame = 3,
    ModelloCompleto = 4,
};

// Whether an option prints the admission judgement and the orientation advice, the window's boxes.
bool StampaGiudiziAmmissione(qint16 opzione);

// What a judgement place of the minutes receives for an option: the value, or empty.
struct GiudiziVerbale {
    QString finaledesame;
    QString global2;
    QString orient2;
    QString giudiziocolloquio;
};
// `ammissione` and `orientamento` are the window's boxes; `colloquio` and `finale` the stored row.
GiudiziVerbale ValoriGiudizi(qint16 opzione, const QString &ammissione, const QString &orientamento,
                             const QVariant &colloquio, const QVariant &finale);

// The check of the completion options on the stored row: the message that stops the print, or ""
// when it may go on. Option 2 needs an orientation advice of at least 4 characters, option 3 an
// interview and a final judgement of at least 5.
QString ControlloCompletamento(qint16 opzione, const QVariant &orientamento, const QVariant &colloquio,
                               const QVariant &finale);

// The candidates of the written-test minutes in list order: every row but those whose ammesso is
// "no" (exactly). The minutes have room for `posti`; the rest are named in `esclusi`.
struct ElencoCandidati {
    QStringList elencati;
    QStringList esclusi;
};
struct RigaCandidato {
    QVariant cognome;
    QVariant nome;
    QVariant ammesso;
};
ElencoCandidati CandidatiProveScritte(const QList<RigaCandidato> &righe, int posti = 40);

// The message that names the candidates left out of the written-test minutes.
QString MessaggioEsclusi(const QStringList &esclusi);

} // namespace esame
