// Seeded random walks through the windows a teacher keeps open side by side over one class: they
// open from the menus, text is typed into their boxes (a new marker appended each time, naming the
// pupil the window shows), their buttons are pressed in any order; meanwhile the register removes
// and adds pupils, changes a pupil's sex and renames a subject, another term or site is chosen
// from the menus, and the databases are closed and opened again (a backup, the class not open in
// the menus imported anew with a marker of its own in every judgement, the objectives copied in).
// Whatever the order:
// - no error escapes a button (it would have ended the program);
// - a stored text never loses a marker it held to older content, unless the user was asked;
// - a marker typed for a pupil is stored in his row only, and printed on his pages only;
// - the register, whose cells are clicked as a user clicks them (now and then while another program
//   holds Valutazioni.mdb and what a box holds cannot be stored, so that the click is refused),
//   copies a column from the cell its grid shows selected and removes the pupil of that cell only.
// Now and then another program holds Valutazioni.mdb or DBscuola.mdb for some steps (FileTrattenuto):
// an error it causes is told as the program's last line tells it, and after every step a window
// shows or the menus can be used, no record set is left in an edit, and a step that failed has
// lost no marker typed in a box unless it was given back.
// A third site, Sud, has a password the walk never types, while the walk uses the site
// frame and the password frame as a user does (a menu item only when the menu bar lets it be
// chosen): Sud is never in use with the menus usable, never changed, never deleted, and no other
// site's row takes its values.
// Now and then a marker is typed into a window on screen and, before it is saved, the program closes
// the windows or the databases under them as the user asks it from the menus (another site entered,
// Nord deleted, a new site made, the backup, the previous-version import, the objectives copied in):
// every marker typed and not saved is afterwards stored, given back in a message or still in a
// window on screen, none lost.
// Now and then a class of this installation comes from an archive that spells its site in other
// capitals (of A to Z, or with a long s): no class of Sud changes, and every class still opens.
// Now and then a site of the walk's own is made or deleted (from another site or as the one in use),
// and the descriptor library is copied in, changed on the medium: after every step the walk is in a
// site it entered, or at the frame only when none is left, and a library never changes TabTrasvers.
// A site it makes is now and then left without its first class, entered, and the program left or
// its data copied before the site has one: every start waits for the last site the walk was in that
// the start keeps, and no frame of the main window is on screen with the menus usable.
// Now and then the site in use, one of the walk's, is deleted (half of the times right after a new
// start, so that it is the only one entered in the run) and another entered: a frame that waits for a
// site the program took lets the walk name one in its list, and there is always one it can enter.
// Now and then a judgement window's button is pressed between the term chooser's opening and its OK:
// the term picked is the one in use.
// Now and then a marker is typed and a phrase clicked in a judgement window on screen, then a phrase
// table picked in another window (the admission window's list, a judgement item of the menu), then
// the window saves or moves: a marker is stored only in the field the window showed it composed.
// SCHEDE_PASSEGGIATE sets how many walks run (a few by default, so that the suite stays short);
// SCHEDE_PASSEGGIATE_TRACCIA prints every step.

#include "classes/class_frames.h"
#include "classes/frmaggiornaalunni.h"
#include "classes/open_class.h"
#include "common/write_failures.h"
#include "exam/fammissione.h"
#include "judgements/fesame.h"
#include "judgements/fscheda2.h"
#include "judgements/fschedarigid.h"
#include "main/password.h"
#include "main/password_frame.h"
#include "main/reopenings.h"
#include "main/site_frame.h"
#include "main/sites.h"
#include "main/windows_fixture.h"
#include "platform/db/database.h"
#include "platform/db/identifiers.h"
#include "platform/ui/application.h"
#include "platform/ui/clickable_label.h"
#include "shared/class_table.h"
#include "shared/site_rows.h"
#include "transfer/class_archive.h"
#include "transfer/transfer_common.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTableView>
#include <QRegularExpression>
#include <QTest>
#include <exception>
#include <iostream>

namespace passeggiata {

using finestre_classe::Classe;
using finestre_classe::FinestreSulloStessoArchivio;
using finestre_classe::foglio;
using finestre_classe::religione;
using finestre_classe::stampa;

// The class of the second site, which the walk may choose.
const QString ClasseNord = QStringLiteral("1A_2026_27_Nord");

// The third site, whose password the walk never types, with a class of its own saved under an
// unusual name (its site part names no site).
const QString Sud = QStringLiteral("Sud");
const QString ClasseSud = QStringLiteral("1A_2026_27_Sud");
const QString ClasseStranaSud = QStringLiteral("1A_2026_27_2026_27_Sud");

// A site the walk makes and deletes, with the password it is given.
const QString Est = QStringLiteral("Est");

// The stored texts the walk types into.
const QStringList Campi = {"giudizio", "nomeopz5", "ammissione", "colloquioesame", "finaleesame", "residenza"};

using Pulsante = std::function<QAbstractButton *(Modscheda2 &)>;

// A box of a window over a stored text.
struct Casella {
    const char *campo;
    std::function<QWidget *(Modscheda2 &)> casella;
};

// A window of the walk: the menu item that opens it, the window, the pupil it names, its boxes and
// its buttons.
struct Finestra {
    const char *voce;
    std::function<QWidget &(Modscheda2 &)> finestra;
    std::function<QString(Modscheda2 &)> alunno;
    QList<Casella> caselle;
    QList<std::pair<const char *, Pulsante>> pulsanti;
};

template <class W> QList<std::pair<const char *, Pulsante>> spostamenti()
{
    return {{"I<<", [](Modscheda2 &m) { return m.finestra<W>().CmdPrim; }},
            {"<", [](Modscheda2 &m) { return m.finestra<W>().CmdPrec; }},
            {">", [](Modscheda2 &m) { return m.finestra<W>().CmdSucc; }},
            {">>I", [](Modscheda2 &m) { return m.finestra<W>().CmdUlt; }}};
}

template <class W> QList<std::pair<const char *, Pulsante>> pulsantiGiudizio()
{
    return spostamenti<W>()
           + QList<std::pair<const char *, Pulsante>>{
               {"salva", [](Modscheda2 &m) { return m.finestra<W>().cmdmaiuscole; }},
               {"Menù", [](Modscheda2 &m) { return m.finestra<W>().Command2; }},
               {"Stampa", [](Modscheda2 &m) { return m.finestra<W>().CMDSTAMPA; }}};
}

const QList<Finestra> &Finestre()
{
    static const QList<Finestra> finestre = {
        {"mnRL1M1", [](Modscheda2 &m) -> QWidget & { return m.finestra<FschedaRIGID>(); },
         [](Modscheda2 &m) { return m.finestra<FschedaRIGID>().Label2->text(); },
         {{"giudizio", [](Modscheda2 &m) -> QWidget * { return m.finestra<FschedaRIGID>().RTextB1; }}},
         pulsantiGiudizio<FschedaRIGID>()
             + QList<std::pair<const char *, Pulsante>>{
                 {"torna all'ammissione", [](Modscheda2 &m) { return m.finestra<FschedaRIGID>().CmdAMMISS; }}}},
        {"mnFL1M1", [](Modscheda2 &m) -> QWidget & { return m.finestra<Fscheda2>(); },
         [](Modscheda2 &m) { return m.finestra<Fscheda2>().Label2->text(); },
         {{"giudizio", [](Modscheda2 &m) -> QWidget * { return m.finestra<Fscheda2>().RTextB1; }}},
         pulsantiGiudizio<Fscheda2>()},
        {"giudizfinale", [](Modscheda2 &m) -> QWidget & { return m.finestra<Fesame>(); },
         [](Modscheda2 &m) { return m.finestra<Fesame>().Label2->text(); },
         {{"finaleesame", [](Modscheda2 &m) -> QWidget * { return m.finestra<Fesame>().RTextB1; }}},
         spostamenti<Fesame>()
             + QList<std::pair<const char *, Pulsante>>{
                 {"salva", [](Modscheda2 &m) { return m.finestra<Fesame>().cmdmaiuscole; }},
                 {"Menù", [](Modscheda2 &m) { return m.finestra<Fesame>().Command2; }}}},
        {"mnSche", [](Modscheda2 &m) -> QWidget & { return stampa(m); },
         [](Modscheda2 &m) { return stampa(m).LabAlun->text(); },
         {{"giudizio", [](Modscheda2 &m) -> QWidget * { return stampa(m).Text1; }}},
         spostamenti<FimpostaSTAMPA>()
             + QList<std::pair<const char *, Pulsante>>{
                 {"Stampa", [](Modscheda2 &m) { return stampa(m).CMDSTAMPA; }},
                 {"Menù", [](Modscheda2 &m) { return stampa(m).CmdAnnulla; }}}},
        {"mndiscipline", [](Modscheda2 &m) -> QWidget & { return foglio(m); },
         [](Modscheda2 &m) { return foglio(m).LabAlunno->text(); },
         {{"giudizio", [](Modscheda2 &m) -> QWidget * { return foglio(m).TxtGiudizio; }}},
         {{"<", [](Modscheda2 &m) { return foglio(m).CmdAlPREC; }},
          {">", [](Modscheda2 &m) { return foglio(m).CmdAlSEG; }},
          {"salva", [](Modscheda2 &m) { return foglio(m).CmdSalvaVoti; }},
          {"Stampa", [](Modscheda2 &m) { return foglio(m).CMDSTAMPA; }},
          {"Menù", [](Modscheda2 &m) { return foglio(m).CmdScrittura; }}}},
        {"mngiudiziorient", [](Modscheda2 &m) -> QWidget & { return foglio(m); },
         [](Modscheda2 &m) { return foglio(m).LabAlunno->text(); },
         {{"nomeopz5", [](Modscheda2 &m) -> QWidget * { return foglio(m).Text2; }}},
         {{"salva consiglio", [](Modscheda2 &m) { return foglio(m).Command2; }},
          {"Menù", [](Modscheda2 &m) { return foglio(m).CmdScrittura; }}}},
        {"mnAmmissione", [](Modscheda2 &m) -> QWidget & { return m.finestra<FAmmissione>(); },
         [](Modscheda2 &m) { return m.finestra<FAmmissione>().Label3->text(); },
         {{"ammissione", [](Modscheda2 &m) -> QWidget * { return m.finestra<FAmmissione>().Text1; }},
          {"nomeopz5", [](Modscheda2 &m) -> QWidget * { return m.finestra<FAmmissione>().Text2; }}},
         spostamenti<FAmmissione>()
             + QList<std::pair<const char *, Pulsante>>{
                 {"salva", [](Modscheda2 &m) { return m.finestra<FAmmissione>().CmdSALVA; }},
                 {"vai al modulo", [](Modscheda2 &m) { return m.finestra<FAmmissione>().Command1; }},
                 {"Menù", [](Modscheda2 &m) { return m.finestra<FAmmissione>().cmdmenu; }}}},
        {"mnValRel", [](Modscheda2 &m) -> QWidget & { return religione(m); },
         [](Modscheda2 &m) { return religione(m).LabAlun->text(); }, {},
         spostamenti<FReligione>()
             + QList<std::pair<const char *, Pulsante>>{
                 {"salva", [](Modscheda2 &m) { return religione(m).Command1; }},
                 {"Menù", [](Modscheda2 &m) { return religione(m).CmdAnnulla; }}}},
    };
    return finestre;
}

// "[12:Bianchi]": the twelfth marker of the walk, typed for Bianchi.
const QRegularExpression Segno(QStringLiteral("\\[(\\d+):(\\w+)\\]"));

QMap<int, QString> segni(const QString &testo)
{
    QMap<int, QString> trovati;
    for (const QRegularExpressionMatch &s : Segno.globalMatch(testo))
        trovati.insert(s.captured(1).toInt(), s.captured(2));
    return trovati;
}

// What the walks did with the sites and found of Sud, summed over them.
struct ContiSedi {
    int attese = 0;      // password frames that asked for Sud
    int tentativi = 0;   // the known password typed in a frame that asked for Sud
    int inAttesa = 0;    // menu items the walk could choose while the password frame waited
    int entrate = 0;     // sites entered (a password accepted)
    int eliminate = 0;   // sites deleted (Nord, with its password)
    int ripartenze = 0;  // the program left with "Esco" and started again
    int usabile = 0;     // steps that ended with Sud in use and the menus usable
    int cambiata = 0;    // steps that changed what the files hold of Sud
    int eliminata = 0;   // steps that ended with Sud gone
    int altrove = 0;     // steps that ended with Sud's values in another site's row
    int esportazioni = 0; // class exports of the walk's class with Sud's
    int importazioni = 0; // class imports of an archive holding Sud's class changed
    int ripristini = 0;   // previous-version imports of a copy made while Sud was in use
    int uscite = 0;       // Sud's classes found in an archive on the medium
    int altraSud = 0;     // restores of a copy made when Sud had other rows and another password
    int rifiutati = 0;    // restores refused, a site's password not given
    int dellUfficio = 0;  // restores made by the office, which typed Sud's password too
    int bloccate = 0;     // starts that asked for Sud: the walk was locked out of its own sites
    int maiuscole = 0;    // class imports of an archive spelling a class here in other capitals
    int altreCambiate = 0; // of these, those that changed Sud's classes
    int nonSiAprono = 0;  // classes that no longer open after such an import
    int fuori = 0;        // steps that left the walk out of the sites it entered while one was there
    int estEliminata = 0; // deletions of Est, the walk's own site
    int descrittori = 0;  // descriptor libraries copied in
    int trasversali = 0;  // library copies that changed TabTrasvers
    int senzaClassi = 0;  // new sites of the walk's left without their first class
    int estranee = 0;     // starts that waited for another site than the last one entered that they kept
    int cornici = 0;      // steps that ended with a frame of the main window on screen and the menus usable
    int inUsoEliminate = 0; // deletions of the site in use, one of the walk's own
    int nominate = 0;     // sites named in the password frame's list
    int senzaScelta = 0;  // steps that ended with the frame waiting, unread, for a site the program took without a list
    int senzaEntrata = 0; // steps that ended with the site in use unread and no site offered whose password the walk knows
    int intrecci = 0;     // a judgement window's step between the term chooser's opening and its OK
    int scelteSbagliate = 0; // of these, the chooser's OKs that left another term in use than the one picked
    QStringList esempi;

    void aggiungi(const ContiSedi &c)
    {
        for (auto [tutti, uno] : {std::pair{&attese, c.attese}, {&tentativi, c.tentativi}, {&inAttesa, c.inAttesa},
                                  {&entrate, c.entrate}, {&eliminate, c.eliminate}, {&ripartenze, c.ripartenze},
                                  {&usabile, c.usabile}, {&cambiata, c.cambiata}, {&eliminata, c.eliminata},
                                  {&altrove, c.altrove}, {&esportazioni, c.esportazioni},
                                  {&importazioni, c.importazioni}, {&ripristini, c.ripristini}, {&uscite, c.uscite},
                                  {&altraSud, c.altraSud}, {&rifiutati, c.rifiutati}, {&dellUfficio, c.dellUfficio},
                                  {&bloccate, c.bloccate}, {&maiuscole, c.maiuscole},
                                  {&altreCambiate, c.altreCambiate}, {&nonSiAprono, c.nonSiAprono}, {&fuori, c.fuori},
                                  {&estEliminata, c.estEliminata}, {&descrittori, c.descrittori},
                                  {&trasversali, c.trasversali}, {&senzaClassi, c.senzaClassi},
                                  {&estranee, c.estranee}, {&cornici, c.cornici}, {&intrecci, c.intrecci},
                                  {&inUsoEliminate, c.inUsoEliminate}, {&nominate, c.nominate},
                                  {&senzaScelta, c.senzaScelta}, {&senzaEntrata, c.senzaEntrata},
                                  {&scelteSbagliate, c.scelteSbagliate}})
            *tutti += uno;
    }
};

// What the walks found over held files (TrattenutaACaso), summed over them.
struct ContiTrattenuta {
    int passi = 0;          // steps taken while another program held a file
    int falliti = 0;        // steps whose messages told that a file was in use
    int detti = 0;          // errors the held file caused, told as the last line tells them
    int inutilizzabili = 0; // steps after which no window showed and the menus were locked
    int inModifica = 0;     // steps after which a record set was left in an edit
    int persi = 0;          // markers in a box before a step that failed, gone and not given back

    void aggiungi(const ContiTrattenuta &altri)
    {
        for (auto [conto, altro] : {std::pair{&passi, altri.passi}, {&falliti, altri.falliti}, {&detti, altri.detti},
                                    {&inutilizzabili, altri.inutilizzabili}, {&inModifica, altri.inModifica},
                                    {&persi, altri.persi}})
            *conto += altro;
    }
};

// What the register's buttons did over the cell its grid showed selected, summed over the walks.
struct ContiRegistro {
    int clic = 0;        // cells clicked
    int rifiutati = 0;   // clicks refused: what a box held could not be stored, the file held
    int copie = 0;       // "Copia in tutta la colonna" pressed
    int rimozioni = 0;   // "Togli alunno selezionato" pressed on a cell shown selected
    int dopoRifiuto = 0; // of these copies and removals, those pressed right after a refused click
    int fuoriPosto = 0;  // a column written, or a pupil removed, other than the one shown selected
    QStringList esempi;

    void aggiungi(const ContiRegistro &c)
    {
        for (auto [tutti, uno] : {std::pair{&clic, c.clic}, {&rifiutati, c.rifiutati}, {&copie, c.copie},
                                  {&rimozioni, c.rimozioni}, {&dopoRifiuto, c.dopoRifiuto},
                                  {&fuoriPosto, c.fuoriPosto}})
            *tutti += uno;
    }
};

// What became of the markers typed and not saved when the program closed the windows or the
// databases under them (ChiusureACaso), summed over the walks.
struct ContiChiusure {
    int chiusure = 0;    // steps of the program taken with markers typed and not saved
    int salvati = 0;     // markers stored
    int restituiti = 0;  // markers given back in a message
    int tenuti = 0;      // markers still in a window on screen
    int persi = 0;       // markers in none of these
    QStringList esempi;

    void aggiungi(const ContiChiusure &c)
    {
        for (auto [tutti, uno] : {std::pair{&chiusure, c.chiusure}, {&salvati, c.salvati},
                                  {&restituiti, c.restituiti}, {&tenuti, c.tenuti}, {&persi, c.persi}})
            *tutti += uno;
    }
};

// What the walks found, summed over them.
struct Conti {
    int passi = 0;
    int nuovi = 0;       // saves that stored text typed since
    int domande = 0;     // questions answered (save? replace?)
    int restituiti = 0;  // typed texts given back
    int regressi = 0;    // stored texts that lost a marker to older content, unasked
    int fuoriPosto = 0;  // markers stored or printed for another pupil
    int frammezzi = 0;   // a phrase table picked in another window between a judgement's phrase and its save
    int altroCampo = 0;  // markers stored in another field than the one the window showed it composed
    int errori = 0;      // errors that escaped a button
    int riaperture = 0;  // databases closed and opened again
    int composti = 0;    // steps taken while the rigid window held markers composed for a candidate and not handed over
    int compostiPersi = 0; // such markers afterwards in no box, message or row
    ContiTrattenuta trattenuta;
    QStringList esempi;
};

// Another program holding Valutazioni.mdb or DBscuola.mdb now and then, each time for some steps,
// with a random sequence of its own so that the walk's steps stay those of its seed.
class TrattenutaACaso {
public:
    explicit TrattenutaACaso(quint32 seme) : m_caso(seme ^ 0x62u) {}

    // Before a step: a file held with a chance of one in twelve, a held one freed with one in four.
    void primaDelPasso(Modscheda2 &m)
    {
        if (m_file && m_caso.bounded(4) == 0) {
            m_file.reset();
        } else if (!m_file && m_caso.bounded(12) == 0) {
            m_nome = m_caso.bounded(2) == 0 ? archivi::Valutazioni : archivi::Scuola;
            m_file = std::make_unique<FileTrattenuto>(m.percorsoDati(m_nome));
        }
    }
    bool trattenuto() const { return m_file != nullptr; }
    const QString &nome() const { return m_nome; }

private:
    QRandomGenerator m_caso;
    std::unique_ptr<FileTrattenuto> m_file;
    QString m_nome;
};

class Passeggiate : public FinestreSulloStessoArchivio {
protected:
    // Every stored text the walk types into, row by row of the two classes and Est's (every term):
    // the key names the row's identity, its pupil, its term and class, so that a row the register
    // removes goes, and one it adds, even in a place freed, comes as a new row.
    QMap<QString, QString> testi()
    {
        QMap<QString, QString> valori;
        const QStringList classi = QStringList{Classe, ClasseNord} + ClassiRegistrateDellaSede(*m->DBScuola, Est);
        for (const QString &classe : classi) {
            if (!m->DBValutazioni->hasTable(classe)) // Nord deleted with its password
                continue;
            const Rst righe = m->DBValutazioni->openRecordset(
                QStringLiteral("SELECT rowid AS riga, cognome, nome, quadrimestre, %1 FROM %2")
                    .arg(Campi.join(QStringLiteral(", ")), db::quoteClassTable(classe)));
            for (; !righe->eof(); righe->moveNext()) {
                const QString riga = QStringLiteral("%1 %2 %3/%4/%5.")
                                         .arg(righe->text("riga"), righe->text("cognome"), righe->text("nome"),
                                              righe->text("quadrimestre"), classe);
                for (const QString &c : Campi)
                    valori[riga + c] = righe->text(c);
            }
        }
        return valori;
    }

    // Whether the user can reach a box or a button of the window: it shows it, enabled.
    bool raggiungibile(const Finestra &f, QWidget *w) { return w->isVisibleTo(&f.finestra(*m)) && w->isEnabled(); }

    QList<Casella> caselleRaggiungibili(const Finestra &f)
    {
        QList<Casella> caselle;
        for (const Casella &k : f.caselle)
            if (raggiungibile(f, k.casella(*m)))
                caselle << k;
        return caselle;
    }

    // A new marker appended to what the box holds, naming the pupil the window shows.
    QString scriviSegno(const Finestra &f, const Casella &k)
    {
        const QString segno =
            QStringLiteral(" [%1:%2]").arg(++m_segno).arg(f.alunno(*m).section(QLatin1Char(' '), 0, 0));
        m_campoDelSegno.insert(m_segno, campoMostrato(f, k));
        QWidget *w = k.casella(*m);
        if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            t->setPlainText(t->toPlainText() + segno);
        else if (auto *l = qobject_cast<QLineEdit *>(w))
            l->setText(l->text() + segno);
        return QStringLiteral("scrive%1 in %2 di %3").arg(segno, k.campo, f.voce);
    }

    // The field a box composes as its window shows it: the exam window's by its switch's caption, the
    // rigid window's the admission judgement while it composes for the admission window.
    QString campoMostrato(const Finestra &f, const Casella &k)
    {
        const QLatin1String voce(f.voce);
        if (voce == QLatin1String("giudizfinale"))
            return m->finestra<Fesame>().Command4->text() == QLatin1String("Formulo giudizio colloquio")
                       ? QStringLiteral("finaleesame")
                       : QStringLiteral("colloquioesame");
        if (voce == QLatin1String("mnRL1M1") && m->finestra<FschedaRIGID>().ComponeAmmissione())
            return QStringLiteral("ammissione");
        return QString::fromLatin1(k.campo);
    }

    QList<const Finestra *> aperte()
    {
        QList<const Finestra *> visibili;
        for (const Finestra &f : Finestre())
            if (f.finestra(*m).isVisible() && !visibili.contains(&f))
                visibili << &f;
        return visibili;
    }

    // The markers typed in the boxes of the walk's windows (of those on screen only, when `aperte`).
    QSet<int> segniNelleCaselle(bool aperte = false)
    {
        QSet<int> trovati;
        for (const Finestra &f : Finestre())
            for (const Casella &k : f.caselle) {
                if (aperte && !f.finestra(*m).isVisible())
                    continue;
                QWidget *w = k.casella(*m);
                const QString testo = qobject_cast<QPlainTextEdit *>(w) ? static_cast<QPlainTextEdit *>(w)->toPlainText()
                                                                         : static_cast<QLineEdit *>(w)->text();
                for (const int s : segni(testo).keys())
                    trovati.insert(s);
            }
        return trovati;
    }

    // After a step taken over a held file, and after every step: a window shows or the menus can be
    // used, no record set is in an edit; a step that failed lost no marker of a box unless it was
    // given back (shown in a message) or stored.
    void controllaTrattenuta(Conti &c, const QString &dove, bool fallito, const QSet<int> &nelleCaselle)
    {
        if (!SiPuoProseguire(*principale)) {
            ++c.trattenuta.inutilizzabili;
            annota(c, dove + QStringLiteral(": nessuna finestra e menu bloccati"));
        }
        if (db::recordsetsEditing() != 0) {
            ++c.trattenuta.inModifica;
            annota(c, dove + QStringLiteral(": %1 record set in modifica").arg(db::recordsetsEditing()));
        }
        if (!fallito)
            return;
        ++c.trattenuta.falliti;
        const QSet<int> ora = segniNelleCaselle();
        QString detto;
        for (const QString &t : dialogs->texts())
            detto += t;
        QSet<int> archiviati;
        for (const QString &t : testi())
            for (const int s : segni(t).keys())
                archiviati.insert(s);
        for (const int s : nelleCaselle)
            if (!ora.contains(s) && !archiviati.contains(s) && !detto.contains(QStringLiteral("[%1:").arg(s))) {
                ++c.trattenuta.persi;
                annota(c, dove + QStringLiteral(": [%1:...] perso").arg(s));
            }
    }

    // The markers the rigid window holds composed for the admission window's candidate and not
    // handed over to his box.
    QSet<int> segniComposti()
    {
        const FschedaRIGID &r = m->finestra<FschedaRIGID>();
        QSet<int> composti;
        if (r.Candidato() && r.TieneTestoPer(*r.Candidato()))
            for (const int s : segni(r.RTextB1->toPlainText()).keys())
                composti.insert(s);
        return composti;
    }

    // After a step taken with such markers: each is still in a box, was given back in a message or
    // was stored.
    void controllaComposti(Conti &c, const QString &dove, const QSet<int> &composti)
    {
        if (composti.isEmpty())
            return;
        ++c.composti;
        const QSet<int> ora = segniNelleCaselle();
        const QSet<int> archiviati = segniArchiviati();
        const QString detto = dialogs->texts().join(QLatin1Char('\n'));
        for (const int s : composti)
            if (!ora.contains(s) && !archiviati.contains(s) && !detto.contains(QStringLiteral("[%1:").arg(s))) {
                ++c.compostiPersi;
                annota(c, dove + QStringLiteral(": [%1:...] composto e perso").arg(s));
            }
    }

    void annota(Conti &c, const QString &cosa)
    {
        if (c.esempi.size() < 12)
            c.esempi << cosa;
    }

    void cammina(quint32 seme, int passi, Conti &c)
    {
        prepara(13);
        // Each pupil's exam judgements stored, so that a save into the other one replaces his.
        m->DBValutazioni->execute(QStringLiteral("UPDATE %1 SET colloquioesame = 'Colloquio di ' || cognome, "
                                                 "finaleesame = 'Finale di ' || cognome")
                                      .arg(db::quoteClassTable(Classe)));
        aggiungiSedeConClasse(QStringLiteral("Nord"), ClasseNord);
        aggiungiSud();
        QRandomGenerator caso(seme);
        QMap<QString, QString> prima = testi();
        AttesaBreve attesa(20);
        TrattenutaACaso trattenuta(seme);
        // Its own sequence, so that the walk's other steps stay those of its seed.
        QRandomGenerator chiusure(seme ^ 0x71u);
        QRandomGenerator maiuscole(seme ^ 0x4du);
        QRandomGenerator sediOLibrerie(seme ^ 0x75u);
        QRandomGenerator senzaClassi(seme ^ 0x5eu);
        QRandomGenerator eliminazioni(seme ^ 0x2bu);
        QRandomGenerator tabelle(seme ^ 0x19u);
        QRandomGenerator composizioni(seme ^ 0x47u);
        m_frammezzo.seed(seme ^ 0x33u);
        for (int passo = 0; passo < passi; ++passo) {
            ++c.passi;
            trattenuta.primaDelPasso(*m);
            if (trattenuta.trattenuto())
                ++c.trattenuta.passi;
            const QSet<int> nelleCaselle = segniNelleCaselle();
            const QSet<int> composti = segniComposti();
            const int ripartenze = m_contiSedi.ripartenze;
            dialogs->clear();
            const int giaStampati = m->Stampa().spool().delivered().size();
            const QList<const Finestra *> visibili = aperte();
            QString azione;
            try {
                if (chiusure.bounded(4) == 0 && puoChiudereScrivendo()) {
                    azione = chiudeDopoAverScritto(chiusure);
                } else if (maiuscole.bounded(10) == 0 && menuUsabili()) {
                    azione = importaInAltreMaiuscole(maiuscole);
                    ++c.riaperture;
                } else if (sediOLibrerie.bounded(10) == 0 && menuUsabili() && !trattenuta.trattenuto()) {
                    azione = sedeOLibreria(sediOLibrerie);
                } else if (senzaClassi.bounded(6) == 0 && menuUsabili() && !trattenuta.trattenuto()
                           && !ListaScuole(*m->DBScuola).contains(Est)) {
                    azione = sedeSenzaClassi(senzaClassi);
                } else if (eliminazioni.bounded(12) == 0 && menuUsabili() && !trattenuta.trattenuto()) {
                    azione = eliminaLaSedeInUso(eliminazioni);
                } else if (tabelle.bounded(8) == 0 && !giudiziAperti().isEmpty()) {
                    azione = tabellaFrammezzo(tabelle);
                    ++c.frammezzi;
                } else if (composizioni.bounded(8) == 0 && !trattenuta.trattenuto()
                           && (m->finestra<FAmmissione>().isVisible()
                               || VoceRaggiungibile(*principale->voceMenu(QStringLiteral("mnAmmissione"))))) {
                    azione = componeAmmissione(composizioni);
                } else {
                    passoACaso(caso, c, trattenuta.trattenuto(), visibili, azione);
                }
            } catch (const std::exception &e) {
                if (trattenuta.trattenuto()) {
                    ++c.trattenuta.detti;
                    ui::SegnalaErroreImprevisto(nullptr, azione);
                } else {
                    ++c.errori;
                    annota(c, QStringLiteral("seme %1 passo %2, %3: errore %4").arg(seme).arg(passo).arg(azione, e.what()));
                }
            }
            if (qEnvironmentVariableIsSet("SCHEDE_PASSEGGIATE_TRACCIA"))
                std::cout << passo << ": " << azione.toStdString()
                          << (trattenuta.trattenuto() ? " (" + trattenuta.nome().toStdString() + " trattenuto)" : "")
                          << std::endl;
            const bool fallito = dialogs->texts().join(QLatin1Char('\n')).contains(QStringLiteral("in uso da un altro"));
            controllaTrattenuta(c, QStringLiteral("seme %1 passo %2, %3").arg(seme).arg(passo).arg(azione), fallito,
                                nelleCaselle);
            controlla(c, seme, passo, azione, prima, giaStampati);
            // A step that ends the program and starts it again drops what was not saved, as "Esco" does.
            if (m_contiSedi.ripartenze == ripartenze)
                controllaComposti(c, QStringLiteral("seme %1 passo %2, %3").arg(seme).arg(passo).arg(azione),
                                  composti);
            controllaSud(QStringLiteral("seme %1 passo %2, %3").arg(seme).arg(passo).arg(azione));
            controllaSedeEntrata(QStringLiteral("seme %1 passo %2, %3").arg(seme).arg(passo).arg(azione));
            prima = testi();
        }
    }

    // One step of the walk: the databases opened again, the site or password frame, another term or
    // site, the register, a window opened, a marker typed or a button pressed. `azione` tells it,
    // set before anything that may fail.
    void passoACaso(QRandomGenerator &caso, Conti &c, bool trattenuto, const QList<const Finestra *> &visibili,
                    QString &azione)
    {
        const int tipo = int(caso.bounded(27));
        // A site or password frame on screen draws the user's attention more often.
        const bool cornici = principale->Frame6->isVisible() || principale->Frame2->isVisible()
                             || !principale->Frame3->isHidden();
        if (tipo == 26 && menuUsabili()) {
            azione = riapre(caso);
            ++c.riaperture;
        } else if (tipo >= 20 || (cornici && tipo >= 12)) {
            azione = usaSedi(caso, trattenuto);
        } else if (tipo == 0) {
            azione = cambiaTerreno(caso);
        } else if (tipo < 3) {
            azione = usaRegistro(caso, trattenuto);
        } else if (visibili.isEmpty() || tipo < 6) {
            const Finestra &f = Finestre().at(int(caso.bounded(Finestre().size())));
            azione = QStringLiteral("apre ") + f.voce;
            scegli(f.voce);
        } else {
            const Finestra &f = *visibili.at(int(caso.bounded(visibili.size())));
            // Only what the user can reach: what the window shows and enables.
            const QList<Casella> caselle = caselleRaggiungibili(f);
            QList<std::pair<const char *, Pulsante>> pulsanti;
            for (const auto &p : f.pulsanti)
                if (raggiungibile(f, p.second(*m)))
                    pulsanti << p;
            if (tipo < 11 && !caselle.isEmpty()) {
                azione = scriviSegno(f, caselle.at(int(caso.bounded(caselle.size()))));
            } else if (!pulsanti.isEmpty()) {
                const auto &[nome, pulsante] = pulsanti.at(int(caso.bounded(pulsanti.size())));
                azione = QStringLiteral("preme %1 di %2").arg(QString::fromUtf8(nome), f.voce);
                PremiPulsante(*pulsante(*m));
            }
        }
    }

    void controlla(Conti &c, quint32 seme, int passo, const QString &azione, const QMap<QString, QString> &prima,
                   int giaStampati)
    {
        const QString dove = QStringLiteral("seme %1 passo %2, %3").arg(seme).arg(passo).arg(azione);
        bool chiesto = false;
        for (const ui::ScriptedDialogs::Shown &s : dialogs->shown()) {
            // Only the question whether to replace what another window stored lets a text go back.
            if (s.buttons == ui::Buttons::YesNo || s.buttons == ui::Buttons::YesNoCancel) {
                chiesto = chiesto || s.text.contains(QStringLiteral("un'altra finestra ha salvato"));
                ++c.domande;
            }
            if (s.text.contains(QStringLiteral("Eccolo, da copiare")))
                ++c.restituiti;
        }
        const QMap<QString, QString> dopo = testi();
        for (auto it = dopo.begin(); it != dopo.end(); ++it) {
            const QMap<int, QString> ora = segni(it.value());
            if (!prima.contains(it.key()))
                continue;
            const QMap<int, QString> allora = segni(prima.value(it.key()));
            const QString alunno = it.key().section(QLatin1Char(' '), 1, 1);
            const QString campo = it.key().section(QLatin1Char('.'), -1);
            for (auto s = ora.begin(); s != ora.end(); ++s) {
                if (allora.contains(s.key()))
                    continue;
                if (s.value() != alunno) {
                    ++c.fuoriPosto;
                    annota(c, dove + QStringLiteral(": [%1:%2] in %3").arg(s.key()).arg(s.value(), it.key()));
                }
                if (const QString scritto = m_campoDelSegno.value(s.key()); !scritto.isEmpty() && scritto != campo) {
                    ++c.altroCampo;
                    annota(c, dove + QStringLiteral(": [%1:%2], scritto per %3, in %4")
                                         .arg(s.key())
                                         .arg(s.value(), scritto, it.key()));
                }
            }
            bool perso = false;
            for (auto s = allora.begin(); s != allora.end(); ++s)
                perso = perso || !ora.contains(s.key());
            if (perso && !chiesto) {
                ++c.regressi;
                annota(c, dove + QStringLiteral(": %1 da «%2» a «%3»").arg(it.key(), prima.value(it.key()), it.value()));
            }
            bool nuovo = false;
            for (auto s = ora.begin(); s != ora.end(); ++s)
                nuovo = nuovo || !allora.contains(s.key());
            if (nuovo)
                ++c.nuovi;
        }
        const QStringList pdf = stampatiDa(giaStampati);
        if (pdf.isEmpty())
            return;
        // The pupils a page may name: those of the class now, the ones the register added included,
        // and those of the class in use, which may be one an import made.
        QStringList alunni;
        for (auto it = dopo.begin(); it != dopo.end(); ++it)
            if (const QString a = it.key().section(QLatin1Char(' '), 1, 1); !alunni.contains(a))
                alunni << a;
        if (m->DBValutazioni->hasTable(m->NomeClasse))
            for (const Rst righe = m->DBValutazioni->openRecordset(
                     QStringLiteral("SELECT cognome FROM %1").arg(db::quoteClassTable(m->NomeClasse)));
                 !righe->eof(); righe->moveNext())
                if (const QString a = righe->text("cognome"); !alunni.contains(a))
                    alunni << a;
        for (const QString &file : pdf) {
            const QStringList pagine = ParolePagine(file);
            for (int p = 0; p < pagine.size(); ++p) {
                QStringList nominati;
                for (const QString &a : alunni)
                    if (pagine[p].contains(QRegularExpression("\\b" + a + "\\b")))
                        nominati << a;
                const QMap<int, QString> stampati = segni(pagine[p]);
                for (auto s = stampati.begin(); s != stampati.end(); ++s)
                    if (nominati.size() != 1 || s.value() != nominati.first()) {
                        ++c.fuoriPosto;
                        annota(c, dove + QStringLiteral(": [%1:%2] stampato nella pagina di %3")
                                             .arg(s.key())
                                             .arg(s.value(), nominati.join(QLatin1Char(','))));
                    }
            }
        }
    }

    // Another term of the class, or another site and back, chosen from the menus.
    QString cambiaTerreno(QRandomGenerator &caso)
    {
        if (caso.bounded(3) == 0) {
            const QString sede = m->AliasSede == QLatin1String("Nord") ? QStringLiteral("ScuolaDiRiserva")
                                                                       : QStringLiteral("Nord");
            principale->mnScegliSC->trigger();
            principale->Frame6->Combo2->setCurrentText(sede);
            principale->Combo2_Click();
            PremiPulsante(*principale->Frame6->CmdOK);
            principale->Frame3->TXTpassword->setText(QStringLiteral("zuvoxa"));
            PremiPulsante(*principale->Frame3->CmdEntra);
            return QStringLiteral("passa alla sede ") + sede;
        }
        const int termine = 1 + int(caso.bounded(2));
        // Now and then the user goes to a judgement window beside the chooser before its OK (opened
        // first when none shows): the window writes its own purpose, which the chooser's OK never
        // takes for its own.
        const bool intreccia = m_frammezzo.bounded(2) == 0;
        if (intreccia && menuUsabili() && pulsantiDeiGiudizi().isEmpty())
            scegli("mnRL1M1");
        scegli("mnTriQuadr");
        emit principale->Frame8->etichettaTermine(termine)->clicked();
        const QString frammezzo = intreccia ? passoDiUnGiudizio() : QString();
        const bool aperta = principale->Frame8->isVisibleTo(principale);
        PremiPulsante(*principale->Frame8->CmdClasse);
        QString azione = QStringLiteral("passa al termine %1").arg(termine);
        if (frammezzo.isEmpty())
            return azione;
        azione += QStringLiteral(" dopo che ") + frammezzo;
        ++m_contiSedi.intrecci;
        // A term refused (its rows not made) keeps the chooser open, with a message.
        if (aperta && !principale->Frame2->isVisibleTo(principale) && m->NrTriQua != termine) {
            ++m_contiSedi.scelteSbagliate;
            m_contiSedi.esempi << azione + QStringLiteral(": in uso il termine %1").arg(m->NrTriQua);
        }
        return azione;
    }

    // The judgement windows on screen.
    QList<const Finestra *> giudiziAperti()
    {
        QList<const Finestra *> giudizi;
        for (const Finestra *f : aperte())
            if (QStringList{"mnRL1M1", "mnFL1M1", "giudizfinale"}.contains(QLatin1String(f->voce)))
                giudizi << f;
        return giudizi;
    }

    QListWidget *frasiDi(const Finestra &f)
    {
        const QLatin1String voce(f.voce);
        if (voce == QLatin1String("mnRL1M1"))
            return m->finestra<FschedaRIGID>().List1;
        if (voce == QLatin1String("mnFL1M1"))
            return m->finestra<Fscheda2>().List1;
        return m->finestra<Fesame>().List1;
    }

    // A judgement window on screen composes (a marker typed, a phrase clicked), another window picks
    // a phrase table, and the first one moves, composes again and saves, as far as it still shows
    // those buttons.
    QString tabellaFrammezzo(QRandomGenerator &caso)
    {
        const QList<const Finestra *> giudizi = giudiziAperti();
        const Finestra &f = *giudizi.at(int(caso.bounded(giudizi.size())));
        const auto componi = [&] {
            const QString scritto = scriviSegno(f, f.caselle.first());
            QListWidget *frasi = frasiDi(f);
            if (frasi->isEnabled() && frasi->count() > 0)
                emit frasi->itemClicked(frasi->item(int(caso.bounded(frasi->count()))));
            return scritto + QStringLiteral(" e una frase");
        };
        const auto premi = [&](const QStringList &quali) {
            QList<std::pair<const char *, Pulsante>> pulsanti;
            for (const auto &p : f.pulsanti)
                if (quali.contains(QLatin1String(p.first)) && raggiungibile(f, p.second(*m)))
                    pulsanti << p;
            if (!f.finestra(*m).isVisible() || pulsanti.isEmpty())
                return QString();
            const auto &[nome, pulsante] = pulsanti.at(int(caso.bounded(pulsanti.size())));
            PremiPulsante(*pulsante(*m));
            return QStringLiteral(", preme %1").arg(QString::fromUtf8(nome));
        };
        QString azione = componi() + QStringLiteral(", ") + tabellaAltrove(caso);
        f.finestra(*m).raise();
        azione += premi({"I<<", "<", ">", ">>I"});
        if (!f.finestra(*m).isVisible())
            return azione;
        azione += QStringLiteral(", ") + componi() + premi({"salva"});
        return azione + QStringLiteral(" in ") + f.voce;
    }

    // The admission judgement composed as a user does it: the admission window (from the menu unless
    // on screen), a table of its list, "Vai al modulo", a marker typed in the rigid window and a
    // phrase clicked. The next steps may drop it only with a word (controllaComposti).
    QString componeAmmissione(QRandomGenerator &caso)
    {
        FAmmissione &a = m->finestra<FAmmissione>();
        if (!a.isVisible())
            sceltaUtente(QStringLiteral("mnAmmissione"));
        if (!a.isVisible() || !a.Command1->isVisible())
            return QStringLiteral("la finestra d'ammissione non compone");
        const int i = int(caso.bounded(2));
        a.Combo1->setCurrentIndex(i);
        emit a.Combo1->activated(i);
        PremiPulsante(*a.Command1);
        FschedaRIGID &r = m->finestra<FschedaRIGID>();
        if (!r.isVisible() || !r.ComponeAmmissione())
            return QStringLiteral("il modulo non compone per l'ammissione");
        const Finestra &f = Finestre().first();
        QString azione = QStringLiteral("compone per l'ammissione: ") + scriviSegno(f, f.caselle.first());
        if (r.List1->isEnabled() && r.List1->count() > 0) {
            emit r.List1->itemClicked(r.List1->item(int(caso.bounded(r.List1->count()))));
            azione += QStringLiteral(" e una frase");
        }
        return azione;
    }

    // A phrase table picked in another window, among those the user can reach: the admission window's
    // list (shown from the exam window or the menu), or a judgement item of the menu.
    QString tabellaAltrove(QRandomGenerator &caso)
    {
        FAmmissione &a = m->finestra<FAmmissione>();
        QStringList voci;
        for (const char *voce : {"mnRL1M1", "mnRL1M2", "mnFL1M1", "mnFL1M2", "mngiudizcolloqu"})
            if (VoceRaggiungibile(*principale->voceMenu(QString::fromLatin1(voce))))
                voci << QString::fromLatin1(voce);
        const bool ammissione = a.isVisible() || m->finestra<Fesame>().isVisible()
                                || VoceRaggiungibile(*principale->voceMenu(QStringLiteral("mnAmmissione")));
        if (!ammissione || (!voci.isEmpty() && caso.bounded(2) == 0)) {
            if (voci.isEmpty())
                return QStringLiteral("nessuna tabella altrove");
            const QString voce = voci.at(int(caso.bounded(voci.size())));
            sceltaUtente(voce);
            return QStringLiteral("apre ") + voce;
        }
        if (!a.isVisible()) {
            if (m->finestra<Fesame>().isVisible())
                PremiPulsante(*m->finestra<Fesame>().CMDSTAMPA);
            else
                sceltaUtente(QStringLiteral("mnAmmissione"));
        }
        if (!a.isVisible())
            return QStringLiteral("la finestra d'ammissione non si apre");
        // Mostly the tables whose numbers the exam tables share.
        const int i = int(caso.bounded(caso.bounded(3) == 0 ? a.Combo1->count() : 2));
        a.Combo1->setCurrentIndex(i);
        emit a.Combo1->activated(i);
        if (a.CmdTorna->isVisible())
            PremiPulsante(*a.CmdTorna);
        return QStringLiteral("i descrittori %1 dell'ammissione").arg(i + 1);
    }

    // The buttons of the judgement windows on screen that the user can reach: "Menù", the moves to
    // another pupil, the save and the print.
    QList<std::pair<const Finestra *, std::pair<const char *, Pulsante>>> pulsantiDeiGiudizi()
    {
        QList<std::pair<const Finestra *, std::pair<const char *, Pulsante>>> pulsanti;
        for (const Finestra *f : aperte())
            if (QStringList{"mnRL1M1", "mnFL1M1", "giudizfinale"}.contains(QLatin1String(f->voce)))
                for (const auto &p : f->pulsanti)
                    if (raggiungibile(*f, p.second(*m)))
                        pulsanti.append({f, p});
        return pulsanti;
    }

    // One of those buttons pressed: what was done; nothing when no judgement window shows.
    QString passoDiUnGiudizio()
    {
        const auto pulsanti = pulsantiDeiGiudizi();
        if (pulsanti.isEmpty())
            return {};
        const auto &[f, p] = pulsanti.at(int(m_frammezzo.bounded(pulsanti.size())));
        PremiPulsante(*p.second(*m));
        return QStringLiteral("preme %1 di %2").arg(QString::fromUtf8(p.first), f->voce);
    }

    // The databases closed and opened again under the windows: a backup, the class the menus do not
    // have open imported anew (entered in the other order, every judgement of it bringing a marker
    // of its own: none may be lost later to an older text), or the objectives library copied in;
    // or the class exchange and the previous-version import over Sud, whose password nobody types:
    // the walk's class exported with Sud's, an archive bringing Sud's class changed, a copy of the
    // data made while Sud was in use.
    QString riapre(QRandomGenerator &caso)
    {
        switch (caso.bounded(6)) {
        case 3: {
            const QString mia = m->DBValutazioni->hasTable(ClasseNord) && caso.bounded(2) ? ClasseNord : Classe;
            const QString diSud = caso.bounded(2) ? ClasseSud : ClasseStranaSud;
            ++m_contiSedi.esportazioni;
            CreaArchivio(*m, {mia, diSud});
            const QString chiavetta = radice.filePath(QStringLiteral("chiavetta"));
            QDir(chiavetta).removeRecursively();
            QDir().mkpath(chiavetta);
            EsportaSuSupporto(*m, chiavetta);
            if (const QString archivio = QDir(chiavetta).filePath(QStringLiteral("dbEXPORT.mdb"));
                QFileInfo::exists(archivio) && db::openDatabase(archivio)->hasTable(diSud)) {
                ++m_contiSedi.uscite;
                m_contiSedi.esempi << QStringLiteral("la classe %1 di Sud è uscita con %2").arg(diSud, mia);
            }
            return QStringLiteral("esporta %1 con la classe %2 di Sud").arg(mia, diSud);
        }
        case 4: {
            const QString diSud = caso.bounded(2) ? ClasseSud : ClasseStranaSud;
            ++m_contiSedi.importazioni;
            riaperture::ImportaClasse(*m, radice.filePath(QStringLiteral("supporto")), diSud, [&](db::Database &a) {
                a.execute(QStringLiteral("UPDATE %1 SET cognome = 'Altri'").arg(db::quoteClassTable(diSud)));
            });
            return QStringLiteral("importa la classe %1 di Sud cambiata").arg(diSud);
        }
        case 5:
            if (caso.bounded(3))
                return ripristinaAltraSud(caso);
            ++m_contiSedi.ripristini;
            ripristina([](const QString &vecchia) {
                db::openDatabase(db::resolveFile(vecchia, archivi::Scuola))
                    ->execute(QStringLiteral("UPDATE ultsede SET ultimasede = ?"), {Sud});
            });
            return QStringLiteral("importa una copia fatta mentre Sud era in uso");
        case 0:
            riaperture::CopiaDiSicurezzaDalMenu(*m);
            return QStringLiteral("copia di sicurezza");
        case 1: {
            const QString classe = m->NomeClasse.compare(Classe, Qt::CaseInsensitive) == 0 ? ClasseNord : Classe;
            if (!m->DBValutazioni->hasTable(classe)) {
                riaperture::CopiaDiSicurezzaDalMenu(*m);
                return QStringLiteral("copia di sicurezza (la classe %1 non c'è più)").arg(classe);
            }
            const int segno = ++m_segno;
            m_campoDelSegno.insert(segno, QStringLiteral("giudizio"));
            riaperture::ImportaClasse(*m, radice.filePath(QStringLiteral("supporto")), classe, [&](db::Database &a) {
                a.execute(QStringLiteral("UPDATE %1 SET giudizio = COALESCE(giudizio, '') || ' [%2:' || cognome || ']'")
                              .arg(db::quoteClassTable(classe))
                              .arg(segno));
            });
            return QStringLiteral("importa di nuovo la classe %1 [%2]").arg(classe).arg(segno);
        }
        default:
            return copiaObiettivi();
        }
    }

    // A class of this installation imported from an archive that spells its site in other capitals:
    // of A to Z, or a long s for an s, which only a fold of every letter would take for it. The
    // walk's own class, Nord's or Sud's, whose password the walk never types: no class of Sud
    // changes, and every class still opens (its register row names its table, and no table is
    // left without a register row for the next start to adopt).
    QString importaInAltreMaiuscole(QRandomGenerator &caso)
    {
        QStringList classi = {Classe, ClasseSud};
        if (m->DBValutazioni->hasTable(ClasseNord))
            classi << ClasseNord;
        const QString classe = classi.at(int(caso.bounded(classi.size())));
        QString sede = AliasSedeDi(classe);
        if (caso.bounded(2) && sede.contains(QLatin1Char('S')))
            sede.replace(QLatin1Char('S'), QChar(0x017F));
        else
            sede = sede.toUpper();
        const QString nellArchivio = classe.left(11) + sede;
        ++m_contiSedi.maiuscole;
        const QString sudPrima = archivioDellaSede(Sud);
        riaperture::ImportaClasse(*m, radice.filePath(QStringLiteral("supporto")), classe, [](db::Database &) {},
                                  nellArchivio);
        QString azione = QStringLiteral("importa la classe %1 come %2").arg(classe, nellArchivio);
        if (archivioDellaSede(Sud) != sudPrima) {
            ++m_contiSedi.altreCambiate;
            m_contiSedi.esempi << azione + QStringLiteral(": Sud cambiata");
        }
        if (const QStringList chiuse = classiCheNonSiAprono(); !chiuse.isEmpty()) {
            m_contiSedi.nonSiAprono += int(chiuse.size());
            m_contiSedi.esempi << azione + QStringLiteral(": non si aprono ") + chiuse.join(QStringLiteral(", "));
        }
        return azione;
    }

    // The classes the register names that the program cannot open, and the class tables it does not
    // name.
    QStringList classiCheNonSiAprono()
    {
        QStringList chiuse;
        QStringList registrate;
        const bool flag = m->FlagComune;
        for (const Rst r = m->DBScuola->openRecordset(QStringLiteral("SELECT classe FROM TabClassi")); !r->eof();
             r->moveNext()) {
            registrate << r->text("classe");
            if (!ControllaTAB(*m, registrate.last()))
                chiuse << registrate.last();
        }
        m->FlagComune = flag;
        for (const QString &tabella : m->DBValutazioni->tableNames())
            if (db::isClassTableName(tabella) && db::nameAmong(registrate, tabella).isEmpty())
                chiuse << tabella;
        return chiuse;
    }

    // The objectives library copied in. Refused as the import window refuses it (a second copy within
    // the same second finds the dated copy of the first in its place), it is told in a message.
    QString copiaObiettivi()
    {
        try {
            riaperture::CopiaObiettivi(*m, radice.filePath(QStringLiteral("supporto")), [](db::Database &) {});
        } catch (const ErroreTrasferimento &e) {
            return QStringLiteral("la copia della libreria è rifiutata: ") + e.messaggio();
        }
        return QStringLiteral("copia la libreria degli obiettivi");
    }

    // The register on a pupil, a cell of his clicked as the user clicks it (now and then over a marker
    // typed into his residence while another program holds Valutazioni.mdb, which refuses the move):
    // removed, one added, his sex or his first optional subject changed, a column copied from him, a
    // marker typed into his residence (left at once, or stored by the register's next action), or
    // the register closed. What "Copia in tutta la colonna" and "Togli alunno selezionato" write is
    // checked against the cell the grid shows selected.
    QString usaRegistro(QRandomGenerator &caso, bool trattenuto)
    {
        frmAggiornaAlunni &r = m->finestra<frmAggiornaAlunni>();
        if (!r.isVisible())
            scegli("mnTabAlunni");
        if (!r.isVisible())
            return QStringLiteral("il registro non si apre");
        const QAbstractItemModel &griglia = *r.MSFlexGrid1->model();
        const int righe = griglia.rowCount();
        m_clicRifiutato = false;
        if (righe > 0) {
            const int riga = int(caso.bounded(righe));
            const QString campo = ColonneCliccate.at(int(caso.bounded(ColonneCliccate.size())));
            std::optional<FileTrattenuto> trattenutoQui;
            if (!trattenuto && caso.bounded(3) == 0) {
                r.TxtResidenza->setText(r.TxtResidenza->text()
                                        + QStringLiteral(" [%1:%2]").arg(++m_segno).arg(r.TxtNome->text()));
                m_campoDelSegno.insert(m_segno, QStringLiteral("residenza"));
                trattenutoQui.emplace(m->percorsoDati(archivi::Valutazioni));
            }
            const qsizetype detti = dialogs->texts().size();
            const QModelIndex cella = griglia.index(riga, colonnaDelRegistro(griglia, campo));
            r.MSFlexGrid1->scrollTo(cella);
            QTest::mouseClick(r.MSFlexGrid1->viewport(), Qt::LeftButton, {}, r.MSFlexGrid1->visualRect(cella).center());
            ++m_contiRegistro.clic;
            m_clicRifiutato =
                dialogs->texts().mid(detti).join(QLatin1Char('\n')).contains(QStringLiteral("Non è stato salvato"));
            if (m_clicRifiutato)
                ++m_contiRegistro.rifiutati;
        }
        const QString alunno = r.TxtNome->text();
        switch (caso.bounded(7)) {
        case 0:
            if (righe <= 1)
                return QStringLiteral("il registro lascia gli ultimi alunni");
            return togliNelRegistro(r);
        case 1:
            PremiPulsante(*r.CmdAggiungi);
            return QStringLiteral("il registro aggiunge un alunno");
        case 2: {
            const int sesso = r.ComboSEX->currentIndex() == 0 ? 1 : 0;
            r.ComboSEX->setCurrentIndex(sesso);
            emit r.ComboSEX->activated(sesso);
            return QStringLiteral("il registro cambia il sesso di ") + alunno;
        }
        case 3:
            r.TxtOpz1->setText(QStringLiteral("Materia %1").arg(++m_segno));
            emit r.TxtOpz1->editingFinished();
            return QStringLiteral("il registro rinomina una materia di ") + alunno;
        case 4: {
            const QString segno = QStringLiteral(" [%1:%2]").arg(++m_segno).arg(alunno);
            m_campoDelSegno.insert(m_segno, QStringLiteral("residenza"));
            r.TxtResidenza->setText(r.TxtResidenza->text() + segno);
            if (caso.bounded(2) == 0)
                emit r.TxtResidenza->editingFinished();
            return QStringLiteral("il registro scrive%1 nella residenza").arg(segno);
        }
        case 5:
            return copiaNelRegistro(r);
        default:
            PremiPulsante(*r.cmdmenu);
            return QStringLiteral("il registro si chiude");
        }
    }

    // The columns the walk clicks in the register: the surname, and two it may copy to every pupil
    // (they carry no marker, and no pupil's key).
    inline static const QStringList ColonneCliccate = {"cognome", "natoa", "indirizzo"};
    inline static const QStringList ColonneCopiate = {"natoa", "indirizzo"};

    static int colonnaDelRegistro(const QAbstractItemModel &griglia, const QString &campo)
    {
        for (int c = 0; c < griglia.columnCount(); ++c)
            if (griglia.headerData(c, Qt::Horizontal).toString() == campo)
                return c;
        return 1;
    }

    // The cell the register's grid shows selected: its current cell, highlighted alone; none when the
    // highlight stands elsewhere, which is counted.
    QModelIndex mostrataNelRegistro(frmAggiornaAlunni &r, const QString &azione)
    {
        const QModelIndex corrente = r.MSFlexGrid1->currentIndex();
        const QModelIndexList evidenziate = r.MSFlexGrid1->selectionModel()->selectedIndexes();
        if (evidenziate == QModelIndexList{corrente} || (!corrente.isValid() && evidenziate.isEmpty()))
            return corrente;
        fuoriPostoNelRegistro(azione + QStringLiteral(": evidenziata un'altra cella della corrente"));
        return {};
    }

    void fuoriPostoNelRegistro(const QString &cosa)
    {
        ++m_contiRegistro.fuoriPosto;
        if (m_contiRegistro.esempi.size() < 12)
            m_contiRegistro.esempi << cosa;
    }

    // The rows of the register's class and term as stored, by their identity, each field as text.
    QMap<qint64, QMap<QString, QString>> righeDelRegistro(frmAggiornaAlunni &r)
    {
        QMap<qint64, QMap<QString, QString>> righe;
        const QAbstractItemModel &griglia = *r.MSFlexGrid1->model();
        const QString classe = r.Label5->text();
        if (griglia.rowCount() == 0 || !m->DBValutazioni->hasTable(classe))
            return righe;
        const QString termine = griglia.index(0, colonnaDelRegistro(griglia, "quadrimestre")).data().toString();
        const Rst rst = m->DBValutazioni->openRecordset(
            QStringLiteral("SELECT rowid AS riga, * FROM %1 WHERE quadrimestre = ?").arg(db::quoteClassTable(classe)),
            {termine});
        for (; !rst->eof(); rst->moveNext()) {
            QMap<QString, QString> valori;
            for (int i = 0; i < rst->fieldCount(); ++i)
                valori[rst->field(i).name] = rst->value(i).toString();
            righe.insert(rst->value(0).toLongLong(), valori);
        }
        return righe;
    }

    // A pupil as the grid shows him and the question names him: surname and first name.
    static QString nomeNelRegistro(const QAbstractItemModel &griglia, int riga)
    {
        return griglia.index(riga, colonnaDelRegistro(griglia, "cognome")).data().toString() + QLatin1Char(' ')
               + griglia.index(riga, colonnaDelRegistro(griglia, "nome")).data().toString();
    }

    // "Togli alunno selezionato": the question names the pupil shown selected, and his row is the one
    // gone.
    QString togliNelRegistro(frmAggiornaAlunni &r)
    {
        const QAbstractItemModel &griglia = *r.MSFlexGrid1->model();
        const QString azione = QStringLiteral("il registro toglie l'alunno selezionato");
        const QModelIndex cella = mostrataNelRegistro(r, azione);
        const QString mostrato = cella.isValid() ? nomeNelRegistro(griglia, cella.row()) : QString();
        const QMap<qint64, QMap<QString, QString>> prima = righeDelRegistro(r);
        const qsizetype detti = dialogs->texts().size();
        PremiPulsante(*r.CmdElimina);
        const QStringList chiesto = dialogs->texts().mid(detti).filter(QStringLiteral("Vuoi definitivamente togliere"));
        if (cella.isValid()) {
            ++m_contiRegistro.rimozioni;
            m_contiRegistro.dopoRifiuto += m_clicRifiutato;
        }
        const QString domanda = QStringLiteral("Vuoi definitivamente togliere dalla classe %1 ?").arg(mostrato);
        if (!chiesto.isEmpty() && chiesto != QStringList{domanda})
            fuoriPostoNelRegistro(azione + QStringLiteral(": chiesto «%1» mostrando %2").arg(chiesto.join(' '), mostrato));
        const QMap<qint64, QMap<QString, QString>> dopo = righeDelRegistro(r);
        for (auto it = prima.begin(); it != prima.end(); ++it) {
            const QString tolto = it->value("cognome") + QLatin1Char(' ') + it->value("nome");
            if (!dopo.contains(it.key()) && tolto != mostrato)
                fuoriPostoNelRegistro(azione + QStringLiteral(": tolto %1 mostrando %2").arg(tolto, mostrato));
        }
        return azione + QStringLiteral(" ") + mostrato;
    }

    // "Copia in tutta la colonna", when the cell shown selected is in a column the walk copies: every
    // pupil takes its value in that column, and no other field changes but those of the boxes that
    // the press stores first, in the row of the pupil they show.
    QString copiaNelRegistro(frmAggiornaAlunni &r)
    {
        const QAbstractItemModel &griglia = *r.MSFlexGrid1->model();
        const QString azione = QStringLiteral("il registro copia la colonna");
        const QModelIndex cella = mostrataNelRegistro(r, azione);
        const QString campo = cella.isValid() ? griglia.headerData(cella.column(), Qt::Horizontal).toString() : QString();
        if (!ColonneCopiate.contains(campo))
            return azione + QStringLiteral(": non la copia (%1)").arg(campo.isEmpty() ? QStringLiteral("nessuna cella") : campo);
        const QString valore = cella.data().toString();
        const QString corrente = nomeNelRegistro(griglia, r.rigaCorrente());
        const QMap<qint64, QMap<QString, QString>> prima = righeDelRegistro(r);
        PremiPulsante(*r.CmdCopiaCol);
        ++m_contiRegistro.copie;
        m_contiRegistro.dopoRifiuto += m_clicRifiutato;
        // The fields of the boxes, which the press stores first for the pupil they show.
        static const QStringList caselle = {"cognome", "nome",     "data_nascita", "natoa",    "sex",
                                            "seclinstra", "nummatopz", "nomeopz1",  "nomeopz2", "nomeopz3",
                                            "nomeopz4", "econ",     "indirizzo",    "residenza"};
        const QMap<qint64, QMap<QString, QString>> dopo = righeDelRegistro(r);
        for (auto it = dopo.begin(); it != dopo.end(); ++it) {
            const QMap<QString, QString> allora = prima.value(it.key());
            const bool suo = allora.value("cognome") + QLatin1Char(' ') + allora.value("nome") == corrente;
            for (auto v = it->begin(); v != it->end(); ++v) {
                if (v.value() == allora.value(v.key()) || (v.key() == campo && v.value() == valore)
                    || (suo && caselle.contains(v.key())))
                    continue;
                fuoriPostoNelRegistro(azione + QStringLiteral(" %1 «%2»: %3, %4 da «%5» a «%6»")
                                                   .arg(campo, valore, it->value("cognome"), v.key(),
                                                        allora.value(v.key()), v.value()));
            }
        }
        return azione + QStringLiteral(" %1 «%2»").arg(campo, valore);
    }

    ContiRegistro m_contiRegistro;
    bool m_clicRifiutato = false; // the register's last click was refused
    int m_segno = 0;
    QHash<int, QString> m_campoDelSegno; // the field each marker was typed for

    // Sud: its classes, registered (the unusual one with a pupil), and its own password. The
    // password boxes get the walk's passwords: "zuvoxa" for the sites it knows, none for Sud but
    // when the office types it.
    void aggiungiSud()
    {
        aggiungiSedeConClasse(Sud, ClasseSud);
        const QString corrente = m->NomeClasse;
        m->NomeClasse = ClasseStranaSud;
        CreaTabellaClasse(*m);
        m->NomeClasse = corrente;
        RegistraClasse(*m->DBScuola, ClasseStranaSud, Sud);
        m->DBValutazioni->execute(QStringLiteral("INSERT INTO %1 (cognome, nome, quadrimestre) VALUES ('Strani', 'Ada', 1)")
                                      .arg(db::quoteClassTable(ClasseStranaSud)));
        m_passwordSud = QStringLiteral("sud56789");
        m->DBScuola->execute(QStringLiteral("UPDATE scuola SET camponullo = ? WHERE aliassede = ?"),
                             {HashPassword(m_passwordSud), Sud});
        m_sud = archivioDellaSede(Sud);
        m_chiedeSud = false;
        dialogs->answerPasswords([this](const QString &titolo) {
            const QString sede = titolo.section(QLatin1Char(' '), -1);
            if (sede == Sud)
                return m_ufficio ? m_passwordSud : QString();
            return QStringLiteral("zuvoxa");
        });
    }


    // "Importa classi OLD" of a copy of the data changed by `cambia`: the walk types the passwords
    // it knows when asked. Counted when it is refused.
    bool ripristina(const std::function<void(const QString &)> &cambia)
    {
        const qsizetype detti = dialogs->texts().size();
        riaperture::ImportaVersionePrecedente(*m, dati, cambia);
        const QString testi = dialogs->texts().mid(detti).join(QLatin1Char('\n'));
        if (testi.contains(QStringLiteral("L'importazione non è stata fatta")))
            ++m_contiSedi.rifiutati;
        return testi.contains(QStringLiteral("OK: l'archivio OLD è stato copiato"));
    }

    // A copy made when Sud had other rows (another pupil, its unusual class gone) and another
    // password, restored: by the walk, which does not know Sud's password and is refused, or now and
    // then by the office, which types it. Sud's new rows are then what the files hold of it, under a
    // password nobody types in the walk.
    QString ripristinaAltraSud(QRandomGenerator &caso)
    {
        ++m_contiSedi.altraSud;
        m_ufficio = caso.bounded(3) != 0;
        const QString vecchia = QStringLiteral("vecchia1");
        const bool fatto = ripristina([&](const QString &copia) {
            db::openDatabase(db::resolveFile(copia, archivi::Scuola))
                ->execute(QStringLiteral("UPDATE scuola SET camponullo = ? WHERE aliassede = ?"), {HashPassword(vecchia), Sud});
            db::openDatabase(db::resolveFile(copia, archivi::Valutazioni))
                ->execute(QStringLiteral("INSERT INTO %1 (cognome, nome, quadrimestre) VALUES ('Sanna', 'Ugo', 1)")
                              .arg(db::quoteClassTable(ClasseSud)));
        });
        const bool ufficio = std::exchange(m_ufficio, false);
        if (fatto && ufficio) {
            ++m_contiSedi.dellUfficio;
            m_passwordSud = vecchia;
            m_sud = archivioDellaSede(Sud);
        }
        return ufficio ? QStringLiteral("l'ufficio importa una copia fatta quando Sud aveva altre righe e un'altra password")
                       : QStringLiteral("importa una copia fatta quando Sud aveva altre righe e un'altra password");
    }

    bool menuUsabili() { return principale->menuPrincipale(QStringLiteral("mnFile"))->menuAction()->isEnabled(); }

    // A menu item chosen as a user can: only when it and the menus over it are enabled.
    bool sceltaUtente(const QString &voce)
    {
        QAction *a = principale->voceMenu(voce);
        if (!VoceRaggiungibile(*a))
            return false;
        if (!principale->Frame3->isHidden())
            ++m_contiSedi.inAttesa;
        a->trigger();
        return true;
    }

    QString entraCon(const QString &password)
    {
        if (m_chiedeSud && password == QLatin1String("zuvoxa"))
            ++m_contiSedi.tentativi;
        const int cerano = m->DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola"))->recordCount();
        principale->Frame3->TXTpassword->setText(password);
        PremiPulsante(*principale->Frame3->CmdEntra);
        if (m->DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola"))->recordCount() < cerano)
            ++m_contiSedi.eliminate;
        if (principale->Frame3->isHidden()) {
            ++m_contiSedi.entrate;
            m_chiedeSud = false;
            segnaEntrata();
        }
        return QStringLiteral("digita la password %1").arg(password);
    }

    // "Esco", and the program started again on the site it left, entered with its password.
    QString riparti()
    {
        segnaEntrata();
        PremiPulsante(*principale->CmdEsco);
        principale = &riavvia();
        QString ultima;
        const QStringList sedi = AliasSedi(*m->DBScuola);
        for (auto sede = m_entrate.crbegin(); ultima.isEmpty() && sede != m_entrate.crend(); ++sede)
            if (sedi.contains(*sede))
                ultima = *sede;
        // A start that waits for a site the program took lets the walk name its own.
        if (principale->attesaPassword() && !principale->attesaPassword()->scegliSede && !ultima.isEmpty()
            && principale->attesaPassword()->sede != ultima) {
            ++m_contiSedi.estranee;
            m_contiSedi.esempi << QStringLiteral("la partenza chiede la password di %1, l'ultima sede entrata è %2")
                                      .arg(principale->attesaPassword()->sede, ultima);
        }
        // A start that asks for Sud, which the walk can never enter, has locked it out: counted, and
        // the program started again on a site it knows, as a colleague who knows Sud's would leave it.
        if (principale->attesaPassword() && principale->attesaPassword()->sede == Sud) {
            ++m_contiSedi.bloccate;
            m_contiSedi.esempi << QStringLiteral("la partenza chiede la password di Sud");
            db::openDatabase(db::resolveFile(dati, archivi::Scuola))
                ->execute(QStringLiteral("UPDATE ultsede SET ultimasede = ?"), {QStringLiteral("ScuolaDiRiserva")});
            principale = &riavvia();
        }
        principale->show();
        m->SceltaAttestato = 0;
        m_chiedeSud = false;
        ++m_contiSedi.ripartenze;
        entraCon(QStringLiteral("zuvoxa"));
        return QStringLiteral("esce e riparte");
    }

    // Whether the user can type into a window on screen and then reach the menus: the main window
    // shows with its menus usable, and no frame of it waits.
    bool puoChiudereScrivendo()
    {
        if (!principale->isVisible() || !menuUsabili() || !principale->Frame3->isHidden()
            || principale->Frame6->isVisible())
            return false;
        for (const Finestra *f : aperte())
            if (!caselleRaggiungibili(*f).isEmpty())
                return true;
        return false;
    }

    // The markers the class tables of every site hold in the fields the walk types into.
    QSet<int> segniArchiviati()
    {
        QSet<int> trovati;
        for (const QString &classe : m->DBValutazioni->tableNames()) {
            if (classe.size() < 3 || classe.at(2) != QLatin1Char('_'))
                continue;
            const Rst righe = m->DBValutazioni->openRecordset(
                QStringLiteral("SELECT %1 FROM %2").arg(Campi.join(QStringLiteral(", ")), db::quoteClassTable(classe)));
            for (; !righe->eof(); righe->moveNext())
                for (const QString &campo : Campi)
                    for (const int s : segni(righe->text(campo)).keys())
                        trovati.insert(s);
        }
        return trovati;
    }

    // A marker typed into a box of a window on screen and, before it is saved, a step of the program
    // that closes the windows or the databases under them, chosen from the menus: every marker typed
    // and not saved in a window on screen is afterwards stored, given back, or still in a window on
    // screen.
    QString chiudeDopoAverScritto(QRandomGenerator &caso)
    {
        QList<const Finestra *> conCaselle;
        for (const Finestra *f : aperte())
            if (!caselleRaggiungibili(*f).isEmpty())
                conCaselle << f;
        const Finestra &f = *conCaselle.at(int(caso.bounded(conCaselle.size())));
        const QList<Casella> caselle = caselleRaggiungibili(f);
        QString azione = scriviSegno(f, caselle.at(int(caso.bounded(caselle.size()))));
        const QSet<int> nonSalvati = segniNelleCaselle(true) - segniArchiviati();
        azione += QStringLiteral(", poi ") + chiudeComeUtente(caso);
        const QSet<int> archiviati = segniArchiviati();
        const QString detto = dialogs->texts().join(QLatin1Char('\n'));
        const QSet<int> nelleFinestre = segniNelleCaselle(true);
        ContiChiusure &c = m_contiChiusure;
        ++c.chiusure;
        for (const int s : nonSalvati) {
            if (archiviati.contains(s)) {
                ++c.salvati;
            } else if (detto.contains(QStringLiteral("[%1:").arg(s))) {
                ++c.restituiti;
            } else if (nelleFinestre.contains(s)) {
                ++c.tenuti;
            } else {
                ++c.persi;
                if (c.esempi.size() < 12)
                    c.esempi << azione + QStringLiteral(": [%1:...] perso").arg(s);
            }
        }
        return azione;
    }

    // A step of the program that closes the windows or the databases under them, as the user asks it
    // from the menus: another site entered (not Sud, whose password the walk does not know), Nord
    // deleted while another site is in use, the backup, the previous-version import of a copy made
    // on the other site, the objectives copied in.
    QString chiudeComeUtente(QRandomGenerator &caso)
    {
        QStringList altre = ListaScuole(*m->DBScuola);
        altre.removeIf([this](const QString &sede) { return StessaSede(sede, m->AliasSede) || StessaSede(sede, Sud); });
        const bool nord = altre.contains(QStringLiteral("Nord"));
        switch (caso.bounded(5)) {
        case 0:
            if (!altre.isEmpty()) {
                const QString sede = altre.at(int(caso.bounded(altre.size())));
                if (confermata("mnScegliSC", sede))
                    return QStringLiteral("entra nella sede ") + sede;
            }
            break;
        case 1:
            if (nord && confermata("mnEliminaScuola", QStringLiteral("Nord")))
                return QStringLiteral("elimina la sede Nord");
            break;
        case 2:
            if (VoceRaggiungibile(*principale->voceMenu(QStringLiteral("MnIndirizzi")))) {
                const QString sede = StessaSede(m->AliasSede, QStringLiteral("Nord")) || !nord
                                         ? QStringLiteral("ScuolaDiRiserva")
                                         : QStringLiteral("Nord");
                riaperture::ImportaVersionePrecedente(*m, dati, [&sede](const QString &vecchia) {
                    db::openDatabase(db::resolveFile(vecchia, archivi::Scuola))
                        ->execute(QStringLiteral("UPDATE ultsede SET ultimasede = ?"), {sede});
                });
                return QStringLiteral("importa una copia fatta sulla sede ") + sede;
            }
            break;
        case 3:
            return copiaObiettivi();
        default:
            break;
        }
        sceltaUtente(QStringLiteral("mnSicurezza"));
        return QStringLiteral("copia di sicurezza");
    }

    // The site list in mode "vecchia" ("mnScegliSC") or "elimina", when the menus let it be chosen,
    // the site picked and confirmed, and the walk's password typed.
    bool confermata(const char *voce, const QString &sede)
    {
        if (!sceltaUtente(QLatin1String(voce)))
            return false;
        principale->Frame6->Combo2->setCurrentIndex(principale->Frame6->Combo2->findText(sede));
        emit principale->Frame6->Combo2->activated(principale->Frame6->Combo2->currentIndex());
        PremiPulsante(*principale->Frame6->CmdOK);
        entraCon(QStringLiteral("zuvoxa"));
        return true;
    }

    ContiChiusure m_contiChiusure;

    // The site and password frames as a user finds them: a password typed (the known one or a
    // wrong one), a new start (not while another program holds a file, which a start refuses), a
    // site picked, OK or "Menù", a site item or the backup from the menus.
    QString usaSedi(QRandomGenerator &caso, bool trattenuto)
    {
        FrameSede &sede = *principale->Frame6;
        const int scelta = int(caso.bounded(10));
        if (!principale->Frame3->isHidden()) {
            if (scelta >= 8 && principale->Frame3->ComboSede->isVisibleTo(principale))
                return nominaSede(caso);
            if (scelta < 4)
                return entraCon(QStringLiteral("zuvoxa"));
            if (scelta < 6)
                return entraCon(QStringLiteral("sbagliata"));
            if (scelta < 8 && !trattenuto)
                return riparti();
        } else if (principale->Frame2->isVisible()) {
            // A class frame on screen (the first class of a site without classes) is left by its "Menù".
            for (QPushButton *menu : {principale->Frame8->Command1, principale->Frame7->Command2,
                                      principale->Frame9->Command4, principale->Frame4->Command5})
                if (menu->isVisibleTo(principale))
                    PremiPulsante(*menu);
            return QStringLiteral("lascia le classi col Menù");
        } else if (sede.isVisible()) {
            if (scelta < 3) {
                PremiPulsante(*sede.Command3);
                return QStringLiteral("lascia la sede col Menù");
            }
            if (sede.Combo2->isVisible() && (sede.Combo2->currentIndex() < 0 || scelta < 5)) {
                const int i = int(caso.bounded(sede.Combo2->count()));
                sede.Combo2->setCurrentIndex(i);
                emit sede.Combo2->activated(i);
                return QStringLiteral("sceglie la sede ") + sede.Combo2->currentText();
            }
            const bool sud = sede.Combo2->isVisible() && sede.Combo2->currentText() == Sud;
            PremiPulsante(*sede.CmdOK);
            if (sud && !principale->Frame3->isHidden()) {
                m_chiedeSud = true;
                ++m_contiSedi.attese;
            }
            return QStringLiteral("conferma la sede");
        }
        static const QStringList voci = {"mnScegliSC", "mnScegliSC", "mnModificaScuola", "mnEliminaScuola",
                                         "mnSicurezza"};
        const QString voce = voci.at(int(caso.bounded(voci.size())));
        if (sceltaUtente(voce))
            return QStringLiteral("sceglie ") + voce;
        // To reach the menu bar the user leaves a window with its "Menù".
        for (const Finestra *f : aperte())
            for (const auto &[nome, pulsante] : f->pulsanti)
                if (QString::fromUtf8(nome) == QStringLiteral("Menù")) {
                    PremiPulsante(*pulsante(*m));
                    return QStringLiteral("non può scegliere %1: preme Menù di %2").arg(voce, f->voce);
                }
        return QStringLiteral("non può scegliere ") + voce;
    }

    void controllaSud(const QString &dove)
    {
        ContiSedi &c = m_contiSedi;
        const auto annota = [&](const QString &cosa) {
            if (c.esempi.size() < 12)
                c.esempi << dove + QStringLiteral(": ") + cosa;
        };
        if (menuUsabili() && m->AliasSede == Sud) {
            ++c.usabile;
            annota(QStringLiteral("Sud in uso coi menù usabili"));
        }
        if (m->DBScuola->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE aliassede = ?"), {Sud})->eof()) {
            ++c.eliminata;
            annota(QStringLiteral("Sud eliminata"));
        } else if (const QString ora = archivioDellaSede(Sud); ora != m_sud) {
            ++c.cambiata;
            annota(QStringLiteral("Sud cambiata"));
            m_sud = ora;
        }
        if (const int altre = m->DBScuola
                                  ->openRecordset(QStringLiteral("SELECT * FROM scuola WHERE nomesc = ? AND aliassede <> ?"),
                                                  {QStringLiteral("SCUOLA SUD"), Sud})
                                  ->recordCount()) {
            c.altrove += altre;
            annota(QStringLiteral("i dati di Sud in un'altra sede"));
        }
    }

    // Est typed into the site frame and confirmed, from the site in use: whether its first class is
    // offered.
    bool offreEst()
    {
        if (!sceltaUtente(QStringLiteral("mnNuovaSC")))
            return false;
        principale->Frame6->Text6->setText(Est);
        principale->Frame6->Text4->setText(QStringLiteral("Via Nuova 5, 00100 Roma"));
        PremiPulsante(*principale->Frame6->CmdOK);
        return principale->Frame7->isVisibleTo(principale);
    }

    // A site of the walk's own, Est, made with its first class as the site frame and the new-class
    // frame make it, or deleted with its password, from another site or as the one in use; or the
    // descriptor library copied in.
    QString sedeOLibreria(QRandomGenerator &caso)
    {
        if (caso.bounded(2))
            return copiaDescrittori(caso);
        const QString sede = m->AliasSede;
        if (ListaScuole(*m->DBScuola).contains(Est)) {
            if (confermata("mnEliminaScuola", Est) && !ListaScuole(*m->DBScuola).contains(Est))
                ++m_contiSedi.estEliminata;
            return QStringLiteral("elimina la sede Est da ") + sede;
        }
        if (offreEst()) {
            FrameNuovaClasse &classe = *principale->Frame7;
            for (QComboBox *c : {classe.Combo5, classe.Combo6, classe.Combo4, classe.Combo14})
                c->setCurrentIndex(0);
            PremiPulsante(*classe.CmdNuovaClasse);
        }
        return QStringLiteral("crea la sede Est da ") + sede;
    }

    // Est made and left without its first class, from Nord now and then (so that the site in use is
    // not the table's first), entered or not, and the program left or the backup made before Est has
    // a class, which the next start drops.
    QString sedeSenzaClassi(QRandomGenerator &caso)
    {
        QString azione;
        if (caso.bounded(3) && !StessaSede(m->AliasSede, QStringLiteral("Nord"))
            && ListaScuole(*m->DBScuola).contains(QStringLiteral("Nord")) && confermata("mnScegliSC", QStringLiteral("Nord")))
            azione = QStringLiteral("entra nella sede Nord, ");
        const QString sede = m->AliasSede;
        if (!offreEst())
            return azione + QStringLiteral("non può creare la sede Est");
        FrameNuovaClasse &classe = *principale->Frame7;
        PremiPulsante(*classe.Command2);
        ++m_contiSedi.senzaClassi;
        azione += QStringLiteral("crea la sede Est da %1 e la lascia senza classi").arg(sede);
        if (caso.bounded(3) && confermata("mnScegliSC", Est)) {
            if (classe.isVisibleTo(principale))
                PremiPulsante(*classe.Command2);
            azione += QStringLiteral(", ci entra");
        }
        if (caso.bounded(3))
            return azione + QStringLiteral(", ") + riparti();
        sceltaUtente(QStringLiteral("mnSicurezza"));
        return azione + QStringLiteral(", copia di sicurezza");
    }

    // The site in use, one of the walk's own (Nord or Est, entered first when another is in use),
    // deleted with its password, half of the times right after a new start, so that no other site
    // was entered in the run: when the frame then waits for a site the program took, the walk names
    // another in the frame's list and enters it with its password.
    QString eliminaLaSedeInUso(QRandomGenerator &caso)
    {
        QStringList proprie = ListaScuole(*m->DBScuola);
        proprie.removeIf([](const QString &sede) { return sede != QLatin1String("Nord") && sede != Est; });
        if (proprie.isEmpty())
            return QStringLiteral("non ha una sede sua da eliminare");
        QString azione;
        if (!proprie.contains(m->AliasSede)) {
            const QString sede = proprie.at(int(caso.bounded(proprie.size())));
            if (!confermata("mnScegliSC", sede) || m->AliasSede != sede)
                return QStringLiteral("non entra nella sede ") + sede;
            // A site without classes offers its first one, left.
            if (principale->Frame7->isVisibleTo(principale))
                PremiPulsante(*principale->Frame7->Command2);
            azione = QStringLiteral("entra nella sede %1, ").arg(sede);
        }
        if (caso.bounded(2))
            azione += riparti() + QStringLiteral(", ");
        const QString sede = m->AliasSede;
        if (!proprie.contains(sede) || !confermata("mnEliminaScuola", sede))
            return azione + QStringLiteral("non elimina la sede in uso ") + sede;
        ++m_contiSedi.inUsoEliminate;
        azione += QStringLiteral("elimina la sede in uso ") + sede;
        if (!principale->Frame3->isHidden() && principale->Frame3->ComboSede->isVisibleTo(principale))
            azione += QStringLiteral(", ") + nominaSede(caso);
        return azione;
    }

    // A site the walk knows (not Sud) named in the password frame's list, and its password typed.
    QString nominaSede(QRandomGenerator &caso)
    {
        QComboBox *sedi = principale->Frame3->ComboSede;
        QList<int> note;
        for (int i = 0; i < sedi->count(); ++i)
            if (sedi->itemText(i) != Sud)
                note << i;
        if (note.isEmpty())
            return QStringLiteral("non trova una sede sua nell'elenco");
        const int i = note.at(int(caso.bounded(note.size())));
        sedi->setCurrentIndex(i);
        emit sedi->activated(i);
        ++m_contiSedi.nominate;
        return QStringLiteral("nomina la sede %1, ").arg(sedi->itemText(i)) + entraCon(QStringLiteral("zuvoxa"));
    }

    // TabTrasvers as stored, row by row in table order.
    QStringList trasversali()
    {
        QStringList righe;
        const Rst r = m->DBIndicatori->openRecordset(QStringLiteral("SELECT * FROM TabTrasvers ORDER BY rowid"));
        for (; !r->eof(); r->moveNext()) {
            QStringList valori;
            for (int i = 0; i < r->fieldCount(); ++i)
                valori << r->value(i).toString();
            righe << valori.join(QLatin1Char('|'));
        }
        return righe;
    }

    // The descriptor library copied in from the medium, which holds the one in use with a descriptor of
    // its own and TabTrasvers changed at home, another school's, or without the first site's row: the
    // descriptor comes in, and every site's row of TabTrasvers stays as it was. Refused as the import
    // window refuses it (a second copy within the same second), it is told in a message.
    QString copiaDescrittori(QRandomGenerator &caso)
    {
        static const QList<QStringList> modi = {
            {QStringLiteral("UPDATE TabTrasvers SET trasvers1 = 'a casa', siono = 1")},
            {QStringLiteral("DELETE FROM TabTrasvers"),
             QStringLiteral("INSERT INTO TabTrasvers (alias, trasvers1) VALUES ('Centro', 'altra scuola')"),
             QStringLiteral("INSERT INTO TabTrasvers (alias, trasvers1) VALUES ('ScuolaDiRiserva', 'altra scuola')")},
            {QStringLiteral("DELETE FROM TabTrasvers WHERE rowid = (SELECT MIN(rowid) FROM TabTrasvers)")},
        };
        const QStringList &cambia = modi.at(int(caso.bounded(modi.size())));
        const QString descrittore = QStringLiteral("Dal supporto %1").arg(m_contiSedi.descrittori + 1);
        const QStringList prima = trasversali();
        try {
            riaperture::CopiaDescrittori(*m, radice.filePath(QStringLiteral("supporto")), [&](db::Database &l) {
                l.execute(QStringLiteral("UPDATE classeAq1 SET area = ? WHERE rowid = 1"), {descrittore});
                for (const QString &sql : cambia)
                    l.execute(sql);
            });
        } catch (const ErroreTrasferimento &e) {
            return QStringLiteral("la copia dei descrittori è rifiutata: ") + e.messaggio();
        }
        const Rst arrivato =
            m->DBIndicatori->openRecordset(QStringLiteral("SELECT area FROM classeAq1 WHERE rowid = 1"));
        if (arrivato->text(QStringLiteral("area")) == descrittore)
            ++m_contiSedi.descrittori;
        const QString azione = QStringLiteral("copia i descrittori: ") + cambia.join(QStringLiteral("; "));
        if (trasversali() != prima) {
            ++m_contiSedi.trasversali;
            m_contiSedi.esempi << azione + QStringLiteral(": TabTrasvers cambiata");
        }
        return azione;
    }

    // The walk is in a site whose password it gave in this run; the frame waits for the site in use,
    // as at a start, only when no site left has one.
    void controllaSedeEntrata(const QString &dove)
    {
        if ((principale->Frame6->isVisible() || principale->Frame2->isVisible() || principale->Frame12->isVisible())
            && menuUsabili()) {
            ++m_contiSedi.cornici;
            m_contiSedi.esempi << dove + QStringLiteral(": una cornice è aperta coi menù usabili");
        }
        segnaEntrata();
        const auto &attesa = principale->attesaPassword();
        const bool chiusaInAttesa = attesa && StessaSede(attesa->sede, m->AliasSede) && !m->RstScuola;
        // A frame that waits, unread, for a site the program took lets the walk name its own, and
        // offers one whose password the walk knows (a frame that waits for a site the walk picked
        // itself, Sud, it leaves only by "Esco", back in the site it was in).
        QComboBox *elenco = principale->Frame3->ComboSede;
        const bool conElenco = elenco->isVisibleTo(principale);
        if (chiusaInAttesa && attesa->scopo == Favvio::AttesaPassword::Scopo::Aprire && !conElenco) {
            ++m_contiSedi.senzaScelta;
            m_contiSedi.esempi << dove + QStringLiteral(": la cornice aspetta %1 senza elenco").arg(attesa->sede);
        }
        if (chiusaInAttesa) {
            bool nota = attesa->sede != Sud;
            for (int i = 0; conElenco && i < elenco->count(); ++i)
                nota = nota || elenco->itemText(i) != Sud;
            if (!nota) {
                ++m_contiSedi.senzaEntrata;
                m_contiSedi.esempi << dove + QStringLiteral(": nessuna sede in cui entrare");
            }
        }
        if (principale->passwordAccettata(m->AliasSede) && !chiusaInAttesa)
            return;
        for (const QString &sede : AliasSedi(*m->DBScuola))
            if (principale->passwordAccettata(sede)) {
                ++m_contiSedi.fuori;
                m_contiSedi.esempi << dove + QStringLiteral(": in uso %1, non aperta; c'è %2, dove era entrata")
                                                 .arg(m->AliasSede, sede);
                return;
            }
    }

    // The site in use, when the walk is in it (its password accepted, no frame waiting), becomes the
    // last one it was in.
    void segnaEntrata()
    {
        if (!principale->Frame3->isHidden() || !m->RstScuola || !principale->passwordAccettata(m->AliasSede))
            return;
        m_entrate.removeAll(m->AliasSede);
        m_entrate << m->AliasSede;
    }

    ContiSedi m_contiSedi;
    // Its own sequence, for the judgement window's steps between a chooser's opening and its OK.
    QRandomGenerator m_frammezzo;
    // The sites the walk was in, the last one last.
    QStringList m_entrate;
    QString m_sud;
    QString m_passwordSud;
    bool m_ufficio = false; // the office answers Sud's password box
    bool m_chiedeSud = false;
};

int NumeroPasseggiate()
{
    return qEnvironmentVariableIsSet("SCHEDE_PASSEGGIATE") ? qEnvironmentVariableIntValue("SCHEDE_PASSEGGIATE") : 3;
}

class UnaPasseggiata : public Passeggiate, public ::testing::WithParamInterface<int> {};

TEST_P(UnaPasseggiata, NoWindowUndoesWhatAnotherStoredNorWritesAnotherPupil)
{
    static Conti tutte;
    Conti c;
    cammina(quint32(1000 + GetParam()), 40, c);
    tutte.passi += c.passi;
    tutte.nuovi += c.nuovi;
    tutte.domande += c.domande;
    tutte.restituiti += c.restituiti;
    tutte.regressi += c.regressi;
    tutte.fuoriPosto += c.fuoriPosto;
    tutte.frammezzi += c.frammezzi;
    tutte.altroCampo += c.altroCampo;
    tutte.errori += c.errori;
    tutte.riaperture += c.riaperture;
    tutte.composti += c.composti;
    tutte.compostiPersi += c.compostiPersi;
    tutte.trattenuta.aggiungi(c.trattenuta);
    std::cout << "fin qui " << GetParam() + 1 << " passeggiate, passi " << tutte.passi << ", salvataggi di testo nuovo "
              << tutte.nuovi << ", domande " << tutte.domande << ", testi restituiti " << tutte.restituiti
              << ", regressi " << tutte.regressi << ", fuori posto " << tutte.fuoriPosto << ", errori " << tutte.errori
              << ", riaperture " << tutte.riaperture << "; descrittori scelti altrove tra una frase e il salvataggio "
              << tutte.frammezzi << ", segni salvati in un altro campo che quello mostrato " << tutte.altroCampo
              << "; passi con un giudizio d'ammissione composto e non consegnato " << tutte.composti
              << ", suoi segni persi " << tutte.compostiPersi << std::endl;
    const ContiTrattenuta &t = tutte.trattenuta;
    std::cout << "  con un archivio trattenuto: passi " << t.passi << ", passi falliti " << t.falliti
              << ", errori detti dall'ultima linea " << t.detti << ", senza finestra né menu " << t.inutilizzabili
              << ", record set in modifica " << t.inModifica << ", segni persi " << t.persi << std::endl;
    EXPECT_EQ(c.regressi, 0) << c.esempi.join('\n').toStdString();
    EXPECT_EQ(c.fuoriPosto, 0) << c.esempi.join('\n').toStdString();
    EXPECT_EQ(c.altroCampo, 0) << c.esempi.join('\n').toStdString();
    EXPECT_EQ(c.compostiPersi, 0) << c.esempi.join('\n').toStdString();
    EXPECT_EQ(c.errori, 0) << c.esempi.join('\n').toStdString();
    EXPECT_EQ(c.trattenuta.inutilizzabili, 0) << c.esempi.join('\n').toStdString();
    EXPECT_EQ(c.trattenuta.inModifica, 0) << c.esempi.join('\n').toStdString();
    EXPECT_EQ(c.trattenuta.persi, 0) << c.esempi.join('\n').toStdString();

    static ContiSedi sedi;
    const ContiSedi &s = m_contiSedi;
    sedi.aggiungi(s);
    std::cout << "sedi: password chieste per Sud " << sedi.attese << ", quella nota digitata lì " << sedi.tentativi
              << ", voci di menù raggiunte con la password in attesa " << sedi.inAttesa << ", entrate " << sedi.entrate
              << ", Nord eliminata " << sedi.eliminate << ", ripartenze " << sedi.ripartenze
              << "; Sud in uso coi menù usabili " << sedi.usabile << ", cambiata " << sedi.cambiata << ", eliminata "
              << sedi.eliminata << ", suoi dati altrove " << sedi.altrove << "; esportazioni con la classe di Sud "
              << sedi.esportazioni << ", importazioni della classe di Sud cambiata " << sedi.importazioni
              << ", copie fatte su Sud importate " << sedi.ripristini << ", classi di Sud uscite " << sedi.uscite
              << "; copie con Sud diversa (altre righe, altra password) " << sedi.altraSud << ", di cui importate dall'ufficio "
              << sedi.dellUfficio << "; importazioni OLD rifiutate per una password non data " << sedi.rifiutati
              << ", partenze bloccate su Sud " << sedi.bloccate << "; importazioni di una classe in altre maiuscole "
              << sedi.maiuscole << ", con le classi di Sud cambiate " << sedi.altreCambiate
              << ", classi che non si aprono più " << sedi.nonSiAprono << "; passi fuori dalle sedi entrate "
              << sedi.fuori << ", Est eliminata " << sedi.estEliminata << ", librerie dei descrittori copiate "
              << sedi.descrittori << ", di cui hanno cambiato TabTrasvers " << sedi.trasversali
              << "; sedi lasciate senza classi " << sedi.senzaClassi << ", partenze su un'altra sede che l'ultima entrata "
              << sedi.estranee << ", cornici aperte coi menù usabili " << sedi.cornici
              << "; sedi in uso eliminate " << sedi.inUsoEliminate << ", sedi nominate nella cornice della password "
              << sedi.nominate << ", passi con la cornice che aspetta una sede presa dal programma senza elenco "
              << sedi.senzaScelta << ", passi senza una sede in cui entrare " << sedi.senzaEntrata
              << "; passi di un giudizio tra l'apertura della scelta del termine e il suo OK " << sedi.intrecci
              << ", di cui lasciano in uso un altro termine " << sedi.scelteSbagliate << std::endl;
    EXPECT_EQ(s.usabile, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.cambiata, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.eliminata, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.altrove, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.uscite, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.bloccate, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.altreCambiate, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.nonSiAprono, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.fuori, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.trasversali, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.estranee, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.cornici, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.scelteSbagliate, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.senzaScelta, 0) << s.esempi.join('\n').toStdString();
    EXPECT_EQ(s.senzaEntrata, 0) << s.esempi.join('\n').toStdString();

    static ContiChiusure chiusure;
    chiusure.aggiungi(m_contiChiusure);
    std::cout << "chiusure del programma con segni scritti e non salvati " << chiusure.chiusure << ": segni salvati "
              << chiusure.salvati << ", restituiti " << chiusure.restituiti << ", tenuti in una finestra "
              << chiusure.tenuti << ", persi " << chiusure.persi << std::endl;
    EXPECT_EQ(m_contiChiusure.persi, 0) << m_contiChiusure.esempi.join('\n').toStdString();

    static ContiRegistro registro;
    registro.aggiungi(m_contiRegistro);
    std::cout << "registro: celle cliccate " << registro.clic << ", clic rifiutati " << registro.rifiutati
              << ", colonne copiate " << registro.copie << ", alunni tolti dalla cella mostrata " << registro.rimozioni
              << " (subito dopo un clic rifiutato " << registro.dopoRifiuto << "), fuori dalla cella mostrata "
              << registro.fuoriPosto << std::endl;
    EXPECT_EQ(m_contiRegistro.fuoriPosto, 0) << m_contiRegistro.esempi.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Semi, UnaPasseggiata, ::testing::Range(0, NumeroPasseggiate()));

} // namespace passeggiata
