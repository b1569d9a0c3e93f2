/*
 * Keeps a window's boxes in step with fields that other windows may store meanwhile. Each
 * CasellaArchivio reaches its widget only through read and write functions, and remembers the text
 * the box held right after it last showed or stored the field and the stored value behind it; the
 * box counts as typed in when the text now read differs from that. At a save, ConfrontoArchivio
 * checks each box: it writes, asks the user, or keeps the typed text aside. restituisci then gives
 * the kept-aside texts back in one message. The free functions build that message for boxes that
 * closed windows or reopened databases cannot keep.
 */
#include "shared/stored_text_box.h"

#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/state.h"
#include "shared/values.h"
#include "shared/window_events.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <exception>
#include <utility>

namespace {

// A text written by the earlier program breaks its lines with "\r\n", which a box shows as one.
QString comeNellaCasella(const QString &testo)
{
    // Passing the text through a document gives it back as a plain-text box returns it, so
    // comparisons with toPlainText see a "\r\n" text as equal to what the box shows.
    QTextDocument documento;
    documento.setPlainText(testo);
    return documento.toPlainText();
}

} // namespace

CasellaArchivio::CasellaArchivio(QPlainTextEdit *casella, const QString &campo)
    : m_leggi([casella] { return casella->toPlainText(); }),
      m_comeTiene(comeNellaCasella),
      // Written only when it reads otherwise, so that the cursor, the scroll and the undo history
      // stay as they are.
      m_scrivi([casella](const QString &testo) {
          // Comparing the normalised form keeps a stored "\r\n" text from rewriting an unchanged
          // box at every show.
          if (casella->toPlainText() != comeNellaCasella(testo))
              casella->setPlainText(testo);
      }),
      m_campo(campo)
{
}

// The length limit mirrors setText, which cuts a longer text: with maxLength 5, "abcdefg" is held
// as "abcde".
CasellaArchivio::CasellaArchivio(QLineEdit *casella, const QString &campo)
    : m_leggi([casella] { return casella->text(); }),
      m_comeTiene([casella](const QString &testo) { return testo.left(casella->maxLength()); }),
      m_scrivi([casella](const QString &testo) {
          if (casella->text() != testo)
              casella->setText(testo);
      }),
      m_campo(campo)
{
}

// No holding rule is set, so comeLoMostra returns the shown value unchanged for a choice.
CasellaArchivio::CasellaArchivio(QComboBox *casella, const QString &campo)
    : m_leggi([casella] { return casella->currentText(); }),
      m_scrivi([casella](const QString &testo) {
          // findText gives -1 for a text outside the items, and index -1 leaves nothing chosen, so
          // currentText then reads empty.
          if (casella->isEditable())
              casella->setEditText(testo);
          else
              casella->setCurrentIndex(casella->findText(testo));
      }),
      m_campo(campo)
{
}

// With no holding rule, the text is taken to be held exactly as written.
CasellaArchivio::CasellaArchivio(std::function<QString()> leggi, std::function<void(const QString &)> scrivi,
                                 const QString &campo)
    : m_leggi(std::move(leggi)), m_scrivi(std::move(scrivi)), m_campo(campo)
{
}

// mostra reads this at each call, so a value shown before it is set kept its raw form.
void CasellaArchivio::mostraCome(std::function<QString(const QString &)> comeMostrato)
{
    m_comeMostrato = std::move(comeMostrato);
}

QString CasellaArchivio::comeLoMostra(const QString &salvato) const
{
    // The display conversion comes first and the widget's limits apply to its result: with
    // maxLength 3 and no conversion, "abcd" gives "abc".
    const QString mostrato = m_comeMostrato ? m_comeMostrato(salvato) : salvato;
    return m_comeTiene ? m_comeTiene(mostrato) : mostrato;
}

QString CasellaArchivio::daRestituire() const
{
    return m_campo + QStringLiteral(": ") + testo();
}

QString CasellaArchivio::testo() const
{
    // A default-built box has no reader and reads as empty.
    return m_leggi ? m_leggi() : QString();
}

void CasellaArchivio::mostra(const QString &salvato)
{
    // Without a writer the remembered values stay as they were too.
    if (!m_scrivi)
        return;
    m_scrivi(m_comeMostrato ? m_comeMostrato(salvato) : salvato);
    // Read back rather than taken from the written value, so truncation, line breaks or a missing
    // combo item never make an untouched box look typed in.
    m_mostrato = m_leggi();
    m_archiviato = salvato;
    // A fresh show means the text no longer predates a reopening.
    m_riaperti = false;
}

bool CasellaArchivio::scritta() const
{
    // Without a reader the box never counts as typed in.
    return m_leggi && m_leggi() != m_mostrato;
}

void CasellaArchivio::aggiorna(const QString &salvato)
{
    if (!scritta())
        mostra(salvato);
}

void CasellaArchivio::aggiornaDallArchivio(Modscheda2 &m, const std::optional<RigaMostrata> &alunno,
                                           const QString &campo)
{
    // A typed-in box keeps the user's text; only an untouched box follows the stored value.
    if (!alunno || scritta())
        return;
    try {
        // The box changes only when a row comes back.
        if (const Rst riga = RigaArchiviata(m, *alunno))
            mostra(riga->text(campo));
    } catch (const std::exception &) {
        // A field that cannot be read leaves the box as it is.
    }
}

void CasellaArchivio::salvata(const QString &salvato)
{
    // The current text becomes the baseline, so the box stops counting as typed in.
    m_mostrato = testo();
    m_archiviato = salvato;
    m_riaperti = false;
}

std::optional<CasellaArchivio::Scritto> CasellaArchivio::daTenere() const
{
    if (!scritta())
        return std::nullopt;
    return Scritto{m_campo, testo(), m_mostrato, m_archiviato, m_riaperti};
}

std::optional<CasellaArchivio::Scritto> CasellaArchivio::allaChiusura() const
{
    std::optional<Scritto> scritto = daTenere();
    // Marks the text as typed before the reopening, so a later save names the reopening as a
    // possible source of a new value.
    if (scritto)
        scritto->riaperti = true;
    return scritto;
}

void CasellaArchivio::rimetti(const std::optional<Scritto> &scritto)
{
    // After mostra, m_mostrato is what the box shows now, so a kept text equal to it would change
    // nothing.
    if (!scritto || !m_scrivi || scritto->testo == m_mostrato)
        return;
    m_scrivi(scritto->testo);
    // Restoring the old baseline keeps the box typed in and compares the next save against the old
    // stored value. If "A" was shown, "B" typed, and the reopening brought "C", mostra("C") then
    // rimetti leaves "B" over archiviato "A", so the save asks before replacing "C".
    m_mostrato = scritto->mostrato;
    m_archiviato = scritto->archiviato;
    m_riaperti = scritto->riaperti;
}

namespace {

QString mostrabile(const QString &testo)
{
    // A blank value reads as "(vuoto)", so the message never shows an empty line.
    return testo.trimmed().isEmpty() ? QStringLiteral("(vuoto)") : testo;
}

QString nomeCampo(const CasellaArchivio &casella)
{
    // An unnamed box is called "Testo" in messages.
    return casella.campo().isEmpty() ? QStringLiteral("Testo") : casella.campo();
}

// Who gave the field its new value: another window, or, for a text typed before the databases were
// closed and opened again, perhaps what they now hold.
QString chiHaSalvato(bool riaperti)
{
    return riaperti ? QStringLiteral("un'altra finestra ha salvato, o gli archivi riaperti hanno portato,")
                    : QStringLiteral("un'altra finestra ha salvato");
}

} // namespace

ConfrontoArchivio::ConfrontoArchivio(Modscheda2 &m, const QString &alunno, Salvataggio modo)
    : m(m), m_alunno(alunno), m_modo(modo)
{
}

bool ConfrontoArchivio::daScrivere(CasellaArchivio &casella, const QString &salvatoOra)
{
    // An untouched box writes nothing and takes on the value stored now.
    if (!casella.scritta()) {
        casella.mostra(salvatoOra);
        return false;
    }
    // If "abc" was typed and another window stored "abc", comeLoMostra gives "abc", nothing is
    // asked, and mostra resets the baseline to the stored value.
    const QString scritto = casella.testo();
    // Stored meanwhile as typed here: the box now shows it as stored.
    const bool scrivere = scritto != casella.comeLoMostra(salvatoOra)
                          && daScrivere(nomeCampo(casella), scritto, casella.archiviato(), salvatoOra,
                                        casella.riaperti());
    if (scrivere)
        return true;
    // Text not written is either already stored or kept aside for restituisci; the box shows what
    // is stored.
    casella.mostra(salvatoOra);
    return false;
}

bool ConfrontoArchivio::daScrivere(const QString &campo, const QString &scritto, const QString &archiviato,
                                   const QString &salvatoOra, bool riaperti)
{
    // Unchanged since the box showed it, so the typed text replaces nothing newer.
    if (salvatoOra == archiviato)
        return true;
    // Another window stored the field since the window showed it.
    if (m_modo != Salvataggio::DiPassaggio) {
        const QString domanda =
            m_modo == Salvataggio::Stampa
                ? QStringLiteral("Vuoi stampare quello scritto qui? Se rispondi No, sarà stampato quello salvato, qui si "
                                 "vedrà quello salvato e ti sarà ridato il tuo testo da copiare.")
                : QStringLiteral("Vuoi sostituire quello salvato con quello scritto qui? Se rispondi No, qui si vedrà "
                                 "quello salvato e ti sarà ridato il tuo testo da copiare.");
        // The answer is also left in m.Risposta, the shared state the other message boxes set.
        m.Risposta = ui::MsgBox(
            QStringLiteral("Per %1 %2 un nuovo valore di «%3» dopo che questa finestra lo aveva mostrato.\n\nOra è "
                           "salvato: %4\n\nScritto qui: %5\n\n")
                    .arg(m_alunno, chiHaSalvato(riaperti), campo, mostrabile(salvatoOra), mostrabile(scritto))
                + domanda,
            ui::Buttons::YesNo, ui::Icon::Question);
        if (m.Risposta == ui::Yes)
            return true;
    }
    // DiPassaggio, or a No, collects the field and text for the single message of restituisci.
    m_campi << QStringLiteral("«") + campo + QStringLiteral("»");
    m_testi << campo + QStringLiteral(": ") + scritto;
    // One text from before a reopening is enough to name the reopening in the whole message.
    m_riaperti = m_riaperti || riaperti;
    return false;
}

void ConfrontoArchivio::restituisci()
{
    if (m_testi.isEmpty())
        return;
    // The choice between singular and plural wording depends only on how many fields were
    // collected.
    const bool uno = m_campi.size() == 1;
    const QString campi = Elenco(m_campi);
    // "%1" is left in place for DaiTestiNonConservati to replace with the pupil's name.
    const QString motivo = QStringLiteral("Per %1 ") + chiHaSalvato(m_riaperti)
                           + (uno ? QStringLiteral(" un nuovo valore di ") : QStringLiteral(" nuovi valori di ")) + campi
                           + (uno ? QStringLiteral(" dopo che questa finestra lo aveva mostrato, e qui ora si vede "
                                                   "quello salvato")
                                  : QStringLiteral(" dopo che questa finestra li aveva mostrati, e qui ora si vedono "
                                                   "quelli salvati"));
    DaiTestiNonConservati(m, m_alunno, m_testi, motivo);
    // Clearing lets the same object be used for another save without repeating the message.
    m_campi.clear();
    m_testi.clear();
    m_riaperti = false;
}

bool RitrovaOMostraIlVicino(Modscheda2 &m, Rst &righe, std::optional<RigaMostrata> &alunno, const QString &esito,
                            const std::function<void()> &mostra, const QStringList &scritti)
{
    // Copied first because RitrovaAlunno may change `alunno`, and the texts belong to the pupil
    // shown before.
    const std::optional<RigaMostrata> prima = alunno;
    switch (RitrovaAlunno(m, righe, alunno, esito)) {
    case Ritrovato::SulSuoAlunno:
        return true;
    case Ritrovato::Rifiutato:
        return false;
    case Ritrovato::AltroAlunno:
        break;
    }
    // The rows now stand on another pupil: the window shows it before the message about the one
    // gone.
    mostra();
    // With no earlier pupil there is no name, and no texts are given back.
    if (prima)
        DaiTestiNonConservati(m, prima->nomeAlunno(), scritti, NonPiuNellaClasse);
    return false;
}

void DaiTestiNonConservati(Modscheda2 &m, const QString &alunno, const QStringList &testi, const QString &motivo)
{
    if (testi.isEmpty())
        return;
    // Without a pupil the sentence names nobody.
    const QString per = alunno.isEmpty() ? QString() : QStringLiteral(" per ") + alunno;
    // replace handles the reason separately from the fixed sentence, and .arg applies only to that
    // sentence. For "Per %1 ..." and "Rossi", the message opens "Per Rossi ...". Percent signs in
    // the reason or the name are not taken as markers.
    const QString messaggio = QString(motivo).replace(QStringLiteral("%1"), alunno)
                              + QStringLiteral(": quello che avevi scritto%1 senza salvarlo non è stato "
                                               "conservato. Eccolo, da copiare se ti serve:\n\n%2")
                                    .arg(per, testi.join(QStringLiteral("\n\n")));
    m.Risposta = ui::MsgBox(messaggio, ui::Buttons::Ok, ui::Icon::Warning);
}

void RestituisciAllaChiusura(Modscheda2 &m, const QWidget &finestra, const QString &alunno,
                             std::initializer_list<CasellaArchivio *> caselle)
{
    const QString motivo = ChiusaDalProgramma(finestra);
    // An empty reason means the user closed the window, and the typed text stays in the boxes.
    if (motivo.isEmpty())
        return;
    QStringList testi;
    for (CasellaArchivio *casella : caselle)
        if (casella->scritta()) {
            testi << casella->daRestituire();
            // The box shows again the stored value it last showed, without reading the databases,
            // so each box is given back at most once.
            casella->mostra(casella->archiviato());
        }
    // With no box typed in, the list is empty and no message appears.
    DaiTestiNonConservati(m, alunno, testi, motivo);
}

void DaiNonConservati(Modscheda2 &m, const QString &alunno, const QStringList &testi, const QString &perche)
{
    // The default reason keeps "%1" for the pupil's name.
    const QString motivo =
        perche.isEmpty() ? QStringLiteral("%1 non si trova più al suo posto tra gli alunni della classe") : perche;
    DaiTestiNonConservati(m, alunno, testi, QStringLiteral("Gli archivi sono stati riaperti e ") + motivo);
}
