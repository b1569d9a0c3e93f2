#pragma once

#include "shared/shown_pupil.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class Modscheda2;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// A box (or a choice) that shows a stored field of the pupil a window shows, for the user to change
// and save or print. What it shows is a copy: another window may store the field meanwhile, and the
// box remembers what was stored when it showed it, so that:
// - a box the user has not typed in writes nothing and shows and prints the field as stored now;
// - a box he typed in over a field unchanged since is stored as he typed it;
// - a box he typed in over a field another window stored since never replaces it in silence
//   (ConfrontoArchivio).
class CasellaArchivio {
public:
    CasellaArchivio() = default;
    // `campo` names the field as the messages name it ("Giudizio globale").
    explicit CasellaArchivio(QPlainTextEdit *casella, const QString &campo = QString());
    explicit CasellaArchivio(QLineEdit *casella, const QString &campo = QString());
    // An editable choice shows the text, another the item of that text (none when it has none).
    explicit CasellaArchivio(QComboBox *casella, const QString &campo = QString());
    // A value the window holds otherwise than in a box (a caption, a choice made with buttons): what
    // it holds is read with `leggi` and a value is shown with `scrivi`.
    CasellaArchivio(std::function<QString()> leggi, std::function<void(const QString &)> scrivi,
                    const QString &campo = QString());

    // How the box shows a stored value, when not as it stands (a word for a number, a mark for
    // none). Set before the first mostra.
    void mostraCome(std::function<QString(const QString &)> comeMostrato);

    const QString &campo() const { return m_campo; }
    // What the box holds now.
    QString testo() const;
    // What was stored when the box last showed the field, or stored it.
    const QString &archiviato() const { return m_archiviato; }
    // The text the box holds when it shows the stored value `salvato`.
    QString comeLoMostra(const QString &salvato) const;
    // What the box holds as the messages give it back to copy: "Giudizio globale: the text".
    QString daRestituire() const;

    // Shows the stored value.
    void mostra(const QString &salvato);
    // Whether the user changed the box since it last showed or stored the field.
    bool scritta() const;
    // Shows the stored value unless the user typed in the box.
    void aggiorna(const QString &salvato);
    // The same with field `campo` of the pupil shown as stored now, read by his key whatever the
    // record sets stand on (a window clicked on follows what the others stored).
    void aggiornaDallArchivio(Modscheda2 &m, const std::optional<RigaMostrata> &alunno, const QString &campo);
    // What the box holds has just been stored as `salvato`.
    void salvata(const QString &salvato);

    // What a box typed in holds, to put back once the box has shown the field again (its window
    // shows it afresh): the text typed, and the stored value it was typed over.
    struct Scritto {
        QString campo;
        QString testo;
        QString mostrato;
        QString archiviato;
        bool riaperti = false; // typed before the databases were closed and opened again

        // As the messages give it back to copy: "Giudizio globale: the text".
        QString daRestituire() const { return campo + QStringLiteral(": ") + testo; }
    };
    // None when the box was not typed in.
    std::optional<Scritto> daTenere() const;
    // The same as the databases close: once they are open again the box shows the field as they
    // now hold it, and the text put back is still typed over the value it was typed over, so that
    // it never replaces in silence what the reopening brought or another window stored before it.
    std::optional<Scritto> allaChiusura() const;
    // The box, which has just shown the field (mostra), holds `scritto` again as it was typed;
    // nothing for none, or for a text that reads as the box shows the field now.
    void rimetti(const std::optional<Scritto> &scritto);
    // Whether what the box holds was typed before the databases were closed and opened again.
    bool riaperti() const { return m_riaperti; }

private:
    std::function<QString()> m_leggi;
    // What the kind of box makes of a text written into it (line breaks, length).
    std::function<QString(const QString &)> m_comeTiene;
    std::function<void(const QString &)> m_scrivi;
    std::function<QString(const QString &)> m_comeMostrato;
    QString m_campo;
    QString m_mostrato;   // what the box showed for the stored value
    QString m_archiviato; // the stored value it showed
    bool m_riaperti = false;
};

// What a save of a window's boxes is, for a box typed in over a field that another window stored
// since the box showed it.
enum class Salvataggio {
    // The window's own save button (or a print that stores first): the user is asked whether to
    // replace what is stored.
    Richiesto,
    // The window's own print button, which stores nothing: the user is asked whether to print what
    // was typed in place of what is stored.
    Stampa,
    // A move to another pupil, "Menù", the close button, a print started from another window: the
    // stored value stays, the box shows it, and what was typed is given back to copy.
    DiPassaggio,
};

// One save of the boxes of one pupil, whose row the window has just found: box by box, whether its
// text is to be written, after the rules of CasellaArchivio. What is not kept of what the user typed
// is given back to him in one message at the end (restituisci), which names the pupil and the
// fields.
class ConfrontoArchivio {
public:
    ConfrontoArchivio(Modscheda2 &m, const QString &alunno, Salvataggio modo);

    // `salvatoOra`: the box's field as stored now.
    bool daScrivere(CasellaArchivio &casella, const QString &salvatoOra);
    // The same for a value a window holds outside a box (a row of a grid of its own), which the user
    // changed to `scritto` since the window showed the stored `archiviato`: `campo` names it. False
    // when it is not to be written: the window then shows `salvatoOra`. `riaperti`: typed before the
    // databases were closed and opened again, which may have brought the new value.
    bool daScrivere(const QString &campo, const QString &scritto, const QString &archiviato,
                    const QString &salvatoOra, bool riaperti = false);
    // Gives back what was typed and not kept; nothing is shown when all was kept.
    void restituisci();

private:
    Modscheda2 &m;
    QString m_alunno;
    Salvataggio m_modo;
    QStringList m_campi;
    QStringList m_testi;
    bool m_riaperti = false; // a text given back was typed before the databases were opened again
};

// RitrovaAlunno for a window over rows of its own that, when its pupil has gone, shows the pupil the
// rows stand on instead (`mostra`) and gives back `scritti`, what was typed for the one gone (read
// before the call). True only when the rows stand again on the pupil shown.
bool RitrovaOMostraIlVicino(Modscheda2 &m, Rst &righe, std::optional<RigaMostrata> &alunno, const QString &esito,
                            const std::function<void()> &mostra, const QStringList &scritti = {});

// What was typed for `alunno` in a window's boxes and not saved, which the window cannot keep: the
// user is given `testi` (each "what it is: the text") to copy, in one message that opens with
// `motivo`, the reason ("%1" stands for the pupil). Nothing is shown when there is nothing to give.
// Without a pupil (a window over the site's settings) the message names none.
void DaiTestiNonConservati(Modscheda2 &m, const QString &alunno, const QStringList &testi, const QString &motivo);

// A window that the program closes (ChiusaDalProgramma, src/shared/window_events.h) cannot keep
// until it opens again what its boxes hold typed for `alunno` and not saved: it is given back now, in
// one message opened by the reason, and each box shows again the value it showed stored. Nothing
// when its user closes it.
void RestituisciAllaChiusura(Modscheda2 &m, const QWidget &finestra, const QString &alunno,
                             std::initializer_list<CasellaArchivio *> caselle);

// The window that showed pupil `alunno` cannot keep, once the databases are opened again, what was
// typed for him and not saved: the user is given `testi` (each "what it is: the text") to copy.
// `perche` says why, after "Gli archivi sono stati riaperti e " ("%1" stands for the pupil); by
// default he is no longer among the class's pupils, and the window shows another.
// Nothing is shown when there is nothing to give.
void DaiNonConservati(Modscheda2 &m, const QString &alunno, const QStringList &testi,
                      const QString &perche = QString());
