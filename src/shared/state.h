#pragma once

#include "platform/db/database.h"
#include "print/spool/print_spool.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

// The shared state of the program: one object, made at start-up and handed to every window by
// reference, holding the open databases, the current selection (site, class, term, pupil), the
// print settings, the per-row arrays of the current pupil and the codes that windows leave for
// each other. Members carry the names every window uses. At start everything is empty: empty
// text, 0, no record set, Null, or false.

using Rst = std::unique_ptr<db::Recordset>;
// Subject rows of one card page, slots 0 to 10; "*" marks a slot without a subject or a value.
using RigheScheda = std::array<QString, 11>;
// Values of all subject rows in grade-sheet order (page-2 rows, then page-3 rows), slots 0 to 20.
using RigheFoglio = std::array<QString, 21>;

// File names of the databases in the data folder.
namespace archivi {
inline const QString Valutazioni = QStringLiteral("Valutazioni.mdb");
inline const QString Scuola = QStringLiteral("DBscuola.mdb");
inline const QString Indicatori = QStringLiteral("dbindicatori.mdb");
inline const QString Obiettivi = QStringLiteral("obiettivi.mdb");
inline const QString MediaVoti = QStringLiteral("MediaVoti.mdb");
inline const QString Export = QStringLiteral("dbEXPORT.mdb");
} // namespace archivi

// A table being created or widened: its name and fields in order.
struct DefinizioneTabella {
    QString nome;
    QList<db::FieldDef> campi;
};

// What the main window lends to the shared routines: its nine top menus (MenuPrincipali, locked and
// unlocked together) and its status line.
class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;
    virtual void abilitaMenuPrincipali(bool abilitati) = 0;
    virtual void scriviBarraStato(const QString &testo) = 0;
    // The gate of the sites' data, which the main window keeps: whether the password of the site
    // `sede` was accepted in this run, and asking for it (`domanda` says what for) when it was not.
    // A site's data is read, changed or sent away only behind it. Without a main window no site's
    // password was given.
    virtual bool passwordAccettata(const QString &sede) const
    {
        Q_UNUSED(sede);
        return false;
    }
    virtual bool chiediPassword(const QString &sede, const QString &domanda)
    {
        Q_UNUSED(domanda);
        return passwordAccettata(sede);
    }
    // The site the next start is to open, which saving the selection records in ultsede: the site in
    // use, `inUso`, unless the main window knows that the next start drops it; none when ultsede is
    // to stay as it is.
    virtual std::optional<QString> sedeDaRicordare(const QString &inUso) { return inUso; }
};

// What the main window hears of the class in use, whoever changes it: another class or term opened
// (ApriCLASSE) or no class in use any longer (ChiudiClasse), so that a frame of it never acts on a
// site, class or pupil other than the one it was opened on.
class AvvisiScelta : public QObject {
    Q_OBJECT
signals:
    void classeCambiata();
};

// What happens to the databases while the program runs: they are closed and opened again (the
// backup copy and the previous-version import replace or copy their files, a library copied in
// replaces one, the archive upgrade rebuilds the class tables, a class import replaces classes). A
// window that holds a model or record sets over them writes what it still holds at `chiusura` and
// reads them again from the databases now open at `riapertura`, so that it never works on a closed
// database.
class AvvisiArchivi : public QObject {
    Q_OBJECT
signals:
    void chiusura();
    void riapertura();
};

// Codes of RectoVerso: how a report card on blank sheets is printed.
enum CodiceRectoVerso : qint16 {
    A4FogliSeparati = 0, // four separate sheets
    A4FronteRetro = 1,   // one side of the sheets, then the other
    A3FronteRetro = 3,   // one side of the sheets, then the other
    A3Duplex = 4,        // a printer that prints both sides at once
};

// Codes of SceltaAttestato: the certificate layout chosen at print time; the even ones print the
// religion or alternative-activity grade.
enum CodiceSceltaAttestato : qint16 {
    UnaPaginaConReligione = 0,
    UnaPaginaSenzaReligione = 1,
    DuePagineConReligione = 2,
    DuePagineSenzaReligione = 3,
    FronteRetroConReligione = 4,
    FronteRetroSenzaReligione = 5,
    AttestatoNonScelto = 9,
};

// Codes of QualitaStampa, from the lowest quality to the highest.
enum CodiceQualitaStampa : qint16 {
    QualitaBozza = -1,
    QualitaBassa = -2,
    QualitaMedia = -3,
    QualitaAlta = -4,
};

// Codes of AssenteTQ1 and AssenteTQ2.
enum CodiceAssente : qint16 {
    RigaPresente = 0,         // the pupil has the earlier term's row
    RigaMancanteProsegui = 1, // missing, the user chose to go on (the term prints as "*")
    RigaMancanteFerma = 2,    // missing, the print was stopped
};

// The purposes a menu item or a button hands to a window that serves several, which keeps the one it
// was opened for: the windows beside one another open at any time, so none decides by another's.
// The windows compare them exactly.
namespace chiamate {
inline const QString Anno = QStringLiteral("Anno");
inline const QString Classe = QStringLiteral("Classe");
inline const QString Trimestre = QStringLiteral("Trimestre");
inline const QString Scheda = QStringLiteral("Scheda");
inline const QString OpzioGlobale = QStringLiteral("OpzioGlobale");
inline const QString OpzioVerbale = QStringLiteral("OpzioVerbale");
inline const QString PrimaPagina = QStringLiteral("PrimaPagina");
inline const QString Verbale = QStringLiteral("Verbale");
inline const QString Religione = QStringLiteral("Religione");
inline const QString Orienta = QStringLiteral("Orienta");
inline const QString Diploma = QStringLiteral("diploma");
inline const QString Esporta = QStringLiteral("esporta");
inline const QString Importa = QStringLiteral("importa");
inline const QString TuttoSissi = QStringLiteral("tuttosissi");
inline const QString NonSissi = QStringLiteral("NONsissi");
inline const QString ImpostaNonSissi = QStringLiteral("impostaNONsissi");
inline const QString Axios = QStringLiteral("axios");
inline const QString DescrittoriOut = QStringLiteral("descrittoriOUT");
inline const QString DescrittoriIn = QStringLiteral("descrittoriIN");
inline const QString ObiettiviOut = QStringLiteral("obiettiviOUT");
inline const QString ObiettiviIn = QStringLiteral("obiettiviIN");
// The objective editor's columns: "matrice", "convi", "inform", "nuova1" to "nuova3",
// "opzionale1" to "opzionale4", "oraalt" are written and compared as they stand.
} // namespace chiamate

// The last term of the school year: 3 with "TRIMESTRE", 2 with "QUADRIMESTRE", 0 otherwise.
qint16 PeriodoFinale(const QString &trimQuad);

// The record set, or a DbError (no current record) when it is not open, so that a routine called
// without its record set fails like one called off its rows.
db::Recordset &aperto(const Rst &rst);

namespace print {
class Stampanti;
}

class Modscheda2 {
public:
    explicit Modscheda2(const QString &cartellaDati);
    ~Modscheda2();
    Modscheda2(const Modscheda2 &) = delete;
    Modscheda2 &operator=(const Modscheda2 &) = delete;

    // The data folder perschedafine; its files are found without regard to letter case.
    const QString &cartellaDati() const { return m_cartellaDati; }
    QString percorsoDati(const QString &nomeFile) const;

    // The printer and word processor, made at the first print. ImpostazioniSpool says where
    // the printed documents go (~/Stampe; the program also sends them to the default printer).
    print::Stampanti &Stampa();
    print::SpoolSettings ImpostazioniSpool;

    // Each window has one instance per state, made on first use (W is built from the state) and
    // destroyed with it; windows reach each other's controls through it.
    template <class W> W &finestra()
    {
        std::unique_ptr<QWidget> &f = m_finestre[std::type_index(typeid(W))];
        if (!f)
            f = std::make_unique<W>(*this);
        return static_cast<W &>(*f);
    }
    template <class W> W *finestraSeCreata() const
    {
        const auto it = m_finestre.find(std::type_index(typeid(W)));
        return it == m_finestre.end() ? nullptr : static_cast<W *>(it->second.get());
    }

    // The windows made so far, in no particular order.
    QList<QWidget *> finestre() const
    {
        QList<QWidget *> tutte;
        for (const auto &[tipo, f] : m_finestre)
            tutte.append(f.get());
        return tutte;
    }

    // The main window registers itself (nullptr when it goes) and at once gets the menu state and
    // the status line that the routines set before it was there.
    void registraFinestraPrincipale(FinestraPrincipale *finestra);
    FinestraPrincipale *finestraPrincipale() const { return m_principale; }

    // Where the windows hear that the databases close and open again.
    AvvisiArchivi &avvisiArchivi() { return m_avvisiArchivi; }
    AvvisiScelta &avvisiScelta() { return m_avvisiScelta; }

    // Open databases, for the whole run.
    db::DatabasePtr DBValutazioni; // one class table per class and school year
    db::DatabasePtr DBScuola;      // scuola, ultsede, TabClassi, Stampa, StampaVoti, datibase
    db::DatabasePtr DBIndicatori;  // descriptor phrases, TabTrasvers
    db::DatabasePtr DBObiettivi;   // learning objectives

    // Record sets.
    Rst RstAlunni;         // current term's rows of the current class by cognome; current row = current pupil
    Rst RstScuola;         // the current site's row of scuola
    Rst RstUltSede;        // the single row of ultsede
    Rst RstStampa;         // the site's row of Stampa
    Rst RstStampaVoti;     // the site's row of StampaVoti (report-card layout)
    Rst RstPrimoTQ;        // the current pupil's term-1 row
    Rst RstSecondoTQ;      // the current pupil's term-2 row
    Rst RstObiettiviSel;   // selected objectives for the class's grade and year
    Rst RstCertificazione; // final-term rows for the certificate of competences
    DefinizioneTabella TabDefCorrente;

    // The selection.
    QString AliasSede;
    QString GradoScuola;   // "Scuola Primaria" or "Scuola Secondaria di I grado"; may be null
    QString TrimQuad;      // "TRIMESTRE" or "QUADRIMESTRE"
    qint16 NrTriQua = 0;   // current term 1 to 3
    QString NomeClasse;    // the current class table
    qint16 AnnoCorso = 0;  // class year, first character of NomeClasse
    QString CodiceAnno;    // school-year code "2008_09"
    QString AnnoScolastico; // a class row's anno, turned into "2008 - 2009" by DescriviAnnoScolastico
    QString NomeAlunno;    // trimmed cognome, one blank, trimmed nome
    QString SessoAlunno;   // "F" or "M"
    QString Religio;       // "si" when "Religione Cattolica" is a report-card row; may be null
    QString ModoSede;      // "nuova", "modifica", "vecchia" or "elimina"

    // Print settings of the site and of the print run.
    qint16 ModalitaStampa = 0; // 0 to 15; 9 is the certificate
    qint16 QualitaStampa = 0;  // CodiceQualitaStampa
    qint16 RectoVerso = 0;     // CodiceRectoVerso
    qint16 SceltaAttestato = 0; // CodiceSceltaAttestato
    qint16 DimCarGiudizio = 0;
    qint16 MargineSin = 0;
    qint16 MargineDes = 0;
    QVariant StampaNomeOpz;
    bool StampaTuttaClasse = false;
    bool FlagModello = false;      // minimal register certificate, A4 certificate of competences
    bool FormatoA4Tabellone = false;
    QString TestoAmmissione;
    QString StampaAmmesso;   // "si" or "no"
    QString StampaFrequenza; // "si" or "no"
    qint16 AssenteTQ1 = 0;   // CodiceAssente
    qint16 AssenteTQ2 = 0;

    // Report-card layout counts and the per-row arrays of the current pupil.
    int NumMaterieP2 = 0;
    int NumMaterieP3 = 0;
    int NrMaterie = 0;
    qint16 NrMaxMatOpz = 0;
    qint16 NumMaterieOpz = 0;
    int NrRigheVoti = 0;
    int NrRighePag2 = 0;
    int NrRighePag3 = 0;
    RigheScheda MaterieP2, MaterieP3, VotiP2, VotiP3;
    // The layout row (0 to 10 of its page) of each slot of MaterieP2 and MaterieP3 that
    // CaricaMaterieAlunno fills, which closes up over the optional subjects the pupil does not take.
    std::array<int, 11> RigaLayoutP2{}, RigaLayoutP3{};
    RigheScheda Materie1P2, Materie1P3, Voti1P2, Voti1P3;
    RigheScheda Materie2P2, Materie2P3, Voti2P2, Voti2P3;
    RigheFoglio VotiFoglioTQ1, VotiFoglioTQ2;

    // Subject lookup.
    QString MateriaCercata;
    QVariant VotoMateria; // may be Null
    QVariant NomeMateria; // may be Null

    // Objectives of the Word report-card pages.
    QVariant TestoObiettivi;
    QString MateriaCorrente;
    qint16 ContaOpzionali = 0;

    // Answers and flags.
    int Risposta = 0;        // answer of the last message box: 1 OK, 2 Cancel, 6 Yes, 7 No
    bool FlagComune = false; // one flag, set by a routine and tested at once by its caller

    // What the main window shows; kept for a main window that registers later. The menus are usable
    // while nothing holds them (TitolariMenu: the windows and frames that hold them, window_services.h).
    bool MenuAbilitati = true;
    QSet<const void *> TitolariMenu;
    QString BarraStato;

private:
    QString m_cartellaDati;
    FinestraPrincipale *m_principale = nullptr;
    AvvisiArchivi m_avvisiArchivi;
    AvvisiScelta m_avvisiScelta;
    std::unique_ptr<print::Stampanti> m_stampa;
    // Last, so that windows go before the record sets and databases they use.
    std::map<std::type_index, std::unique_ptr<QWidget>> m_finestre;
};
