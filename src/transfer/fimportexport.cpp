/*
 * A window that serves several transfer purposes: chosen class tables exported to an archive in a
 * folder, classes imported from a folder's archive, the descriptor and objective libraries copied
 * to or from a folder, and pupil lists read from text or database files into a preview grid and
 * saved as a new class. Apri stores the purpose in m_scopo and sets which frames show, and each
 * button handler branches on it. Control runs from Frame2 (folder and file choice) through
 * CmdESporta_Click to Frame1 (class lists) or Frame4 (preview grid), then ends in
 * CmdInArchivio_Click or Command1_Click. Every button handler runs inside esegui, which turns
 * transfer and database errors into a message. The handlers share m_cartella, m_pattern and the
 * two row counts that bound how much of the grid is read back.
 */
#include "transfer/fimportexport.h"

#include "platform/db/database.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/stored_text_box.h"
#include "shared/window_services.h"
#include "transfer/class_archive.h"
#include "transfer/transfer_common.h"
#include "shared/window_events.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString E1 = QStringLiteral("Ho selezionato supporto e percorso: ESPORTA l'archivio");
const QString I1 = QStringLiteral("Ho selezionato supporto e percorso: IMPORTA l'archivio");
const QString E2 = QStringLiteral("Terminata la selezione, CLICCA QUI per creare l'archivio esportabile");
const QString I2 = QStringLiteral("Terminata la selezione, CLICCA QUI per trasferire le classi nell'archivio principale");
const QString I2a = QStringLiteral("Terminata la selezione, CLICCA QUI per trasferire la classe nell'archivio principale");
const QString E3 = QStringLiteral("Seleziona le classi da ESPORTARE");
const QString I3 = QStringLiteral("Seleziona le classi da IMPORTARE");
const QString I3a = QStringLiteral("Seleziona la classe da IMPORTARE");
const QString E4 = QStringLiteral(
    "Seleziona il SUPPORTO (HD, Flppy, pen drive, CD...) ed eventualmente la cartella in cui ESPORTARE l'archivio.");
const QString E4d = QStringLiteral(
    "Seleziona il SUPPORTO (HD, Flppy, pen drive, CD...) ed eventualmente la cartella in cui ESPORTARE i descrittori.");
const QString E4o = QStringLiteral(
    "Seleziona il SUPPORTO (HD, Flppy, pen drive, CD...) ed eventualmente la cartella in cui ESPORTARE gli obiettivi.");
const QString I4 =
    QStringLiteral("Seleziona il SUPPORTO (HD, Flppy, pen drive, CD...) e il percorso del FILE da importare");
// Last entry of Drive1; its item data is empty, and that empty data is what makes the Drive1
// handler open a folder dialog.
const QString AltraCartella = QStringLiteral("Altra cartella…");

// Background of the mapping labels, and of whichever Text4 box Label29_Click has made the active
// column.
const QColor Evidenziato(255, 192, 255);

// Header of the pupil grid built by mostraAlunni: column 0 has no title, and the seven pupil
// fields sit in columns 1 to 7.
const char *const TitoliGriglia[8] = {"",          "Cognome", "Nome",      "Luogo di nascita",
                                      "Data di nascita", "Sesso", "Indirizzo", "Residenza"};
// Widths of the pupil columns, in twips as the layout gives them (15 twips a pixel).
constexpr int LarghezzeTwip[8] = {400, 2000, 2000, 2000, 1500, 500, 1500, 1500};

} // namespace

// Builds three frames stacked vertically, then the footer: Frame2 chooses a folder and file,
// Frame1 holds the class lists, and Frame4 holds the preview grid with the column mapping and the
// new class's name. Frame1 and Frame4 start hidden, and Apri decides what shows.
FImportExport::FImportExport(Modscheda2 &stato) : m(stato)
{
    setWindowTitle(QStringLiteral("Esporta - Importa classi"));
    auto *finestra = new QVBoxLayout(this);

    Frame2 = ui::Cornice(this, QStringLiteral("Frame2"),
                         QStringLiteral("Seleziona il SUPPORTO (HD, Flppy, pen drive, CD...) e il percorso del FILE da "
                                        "importare "));
    auto *supporto = new QGridLayout(Frame2);
    Drive1 = ui::Nominato(new QComboBox(Frame2), QStringLiteral("Drive1"));
    LabCartella = ui::Etichetta(Frame2, QStringLiteral("LabCartella"));
    LabCartella->setWordWrap(true);
    Dir1 = ui::Nominato(new QListWidget(Frame2), QStringLiteral("Dir1"));
    File1 = ui::Nominato(new QListWidget(Frame2), QStringLiteral("File1"));
    CmdESporta = ui::Pulsante(Frame2, QStringLiteral("CmdESporta"),
                              QStringLiteral("Ho selezionato il supporto: ESPORTA l'archivio"));
    CmdESporta->setMinimumHeight(50);
    supporto->addWidget(Drive1, 0, 0);
    supporto->addWidget(LabCartella, 1, 0, 1, 2);
    supporto->addWidget(Dir1, 2, 0);
    supporto->addWidget(File1, 2, 1);
    supporto->addWidget(CmdESporta, 3, 0, 1, 2);
    finestra->addWidget(Frame2, 1);

    Frame1 = ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("SELEZIONA LE CLASSI DA ESPORTARE"));
    auto *classi = new QGridLayout(Frame1);
    Label1 = ui::Etichetta(Frame1, QStringLiteral("Label1"),
                           QStringLiteral("Clicca sulla classe da esportare perché venga  inserita nella lista a "
                                          "destra  "));
    Label3 = ui::Etichetta(Frame1, QStringLiteral("Label3"),
                           QStringLiteral("Doppio clic sulla classe per toglierla da questa lista (se è stata inserita "
                                          "per errore)."));
    Label1->setWordWrap(true);
    Label3->setWordWrap(true);
    List1 = ui::Nominato(new QListWidget(Frame1), QStringLiteral("List1"));
    List2 = ui::Nominato(new QListWidget(Frame1), QStringLiteral("List2"));
    CmdInArchivio = ui::Pulsante(Frame1, QStringLiteral("CmdInArchivio"), E2);
    CmdInArchivio->setMinimumHeight(50);
    classi->addWidget(Label1, 0, 0);
    classi->addWidget(Label3, 0, 1);
    classi->addWidget(List1, 1, 0);
    classi->addWidget(List2, 1, 1);
    classi->addWidget(CmdInArchivio, 2, 0, 1, 2);
    finestra->addWidget(Frame1, 1);

    Frame4 = ui::Cornice(this, QStringLiteral("Frame4"), QStringLiteral("Da SISSI"));
    auto *anteprima = new QHBoxLayout(Frame4);
    FlexGridSISSI = ui::Nominato(new QTableWidget(Frame4), QStringLiteral("FlexGridSISSI"));
    FlexGridSISSI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FlexGridSISSI->verticalHeader()->setDefaultSectionSize(22);
    anteprima->addWidget(FlexGridSISSI, 1);
    // Beside the grid: the column mapping, then the new class's name and the save.
    auto *mappatura = new QVBoxLayout;
    auto *destra = new QVBoxLayout;
    anteprima->addLayout(mappatura);
    anteprima->addLayout(destra);

    Frame6 = ui::Cornice(Frame4, QStringLiteral("Frame6"));
    auto *mappa = new QGridLayout(Frame6);
    const QStringList etichette = {
        QStringLiteral("Col 1 cognome"),  QStringLiteral("Col 2 nome"),      QStringLiteral("Col 3 luogo nascita"),
        QStringLiteral("Col 4 data nascita"), QStringLiteral("Col 5 sesso"), QStringLiteral("Col 6 indirizzo"),
        QStringLiteral("Col 7 città residenza")};
    // One mapping row per pupil field: clicking label k makes Text4[k] the box that the next grid
    // click fills. Each box starts at "0", except the one at index 4, which starts at "6".
    for (int k = 0; k < 7; ++k) {
        Label29[k] = ui::Nominato(new ui::EtichettaCliccabile(etichette.at(k), Frame6),
                                  QStringLiteral("Label29_%1").arg(k));
        Label29[k]->impostaSfondo(Evidenziato);
        Text4[k] = ui::Nominato(new QLineEdit(k == 4 ? QStringLiteral("6") : QStringLiteral("0"), Frame6),
                                QStringLiteral("Text4_%1").arg(k));
        Text4[k]->setMaximumWidth(60);
        mappa->addWidget(Label29[k], k, 0);
        mappa->addWidget(Text4[k], k, 1);
        // k is captured by value, so each label reports its own index instead of the loop's final
        // value.
        connect(Label29[k], &ui::EtichettaCliccabile::clicked, this, [this, k] { Label29_Click(qint16(k)); });
    }
    mappatura->addWidget(Frame6);
    CmdVerificaImpost = ui::Pulsante(Frame4, QStringLiteral("CmdVerificaImpost"),
                                     QStringLiteral("VERIFICA l'impostazione scelta"));
    CmdSalvaImpost = ui::Pulsante(Frame4, QStringLiteral("CmdSalvaImpost"), QStringLiteral("SALVA l'impostazione scelta"));
    CmdReimposta = ui::Pulsante(Frame4, QStringLiteral("CmdReimposta"), QStringLiteral("Reimposta tutto"));
    mappatura->addWidget(CmdVerificaImpost);
    mappatura->addWidget(CmdSalvaImpost);
    mappatura->addWidget(CmdReimposta);
    mappatura->addStretch();

    Label4 = ui::Etichetta(Frame4, QStringLiteral("Label4"), QStringLiteral("Seleziona qui sotto la classe"));
    List5 = ui::Nominato(new QListWidget(Frame4), QStringLiteral("List5"));
    List5->setMaximumHeight(90);
    destra->addWidget(Label4);
    destra->addWidget(List5);
    Label2 = ui::Etichetta(Frame4, QStringLiteral("Label2"), QStringLiteral("  Classe  Sez."));
    destra->addWidget(Label2);
    auto *nome = new QHBoxLayout;
    Text2 = ui::Nominato(new QLineEdit(Frame4), QStringLiteral("Text2"));
    Text3 = ui::Nominato(new QLineEdit(Frame4), QStringLiteral("Text3"));
    Text2->setMaximumWidth(50);
    Text3->setMaximumWidth(50);
    nome->addWidget(Text2);
    nome->addWidget(Text3);
    nome->addStretch();
    destra->addLayout(nome);
    Label23 = ui::Etichetta(Frame4, QStringLiteral("Label23"), QStringLiteral("Anno scolastico?"));
    Combo4 = ui::Nominato(new QComboBox(Frame4), QStringLiteral("Combo4"));
    destra->addWidget(Label23);
    destra->addWidget(Combo4);
    Label20 = ui::Etichetta(Frame4, QStringLiteral("Label20"), QStringLiteral("Label20"));
    ui::Grassetto(Label20);
    Label24 = ui::Etichetta(Frame4, QStringLiteral("Label24"),
                            QStringLiteral("Qui sopra, puoi modificare il nome della classe, se non è corretto"));
    Label24->setWordWrap(true);
    destra->addWidget(Label20);
    destra->addWidget(Label24);
    Command1 = ui::Pulsante(Frame4, QStringLiteral("Command1"),
                            QStringLiteral("OK, salva la classe in archivio col nome riportato qui a sinistra"));
    Command1->setMinimumHeight(50);
    destra->addWidget(Command1);
    destra->addStretch();
    // The right-hand column is capped at 300 pixels, so the grid, added with stretch 1, takes the
    // remaining width.
    for (QWidget *w : std::initializer_list<QWidget *>{Label24, Frame6, Combo4, List5})
        w->setMaximumWidth(300);
    finestra->addWidget(Frame4, 1);

    auto *piede = new QHBoxLayout;
    CmdMenu = ui::Pulsante(this, QStringLiteral("CmdMenu"), QStringLiteral("Menù"));
    CmdEsco = ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("esco"));
    piede->addStretch();
    piede->addWidget(CmdMenu);
    piede->addWidget(CmdEsco);
    finestra->addLayout(piede);

    // Each button is connected so that its handler runs inside esegui, and an exception thrown by
    // the handler ends as a message box and does not leave the slot.
    const auto collega = [this](QPushButton *p, void (FImportExport::*gestore)()) {
        connect(p, &QPushButton::clicked, this, [this, gestore] { esegui([this, gestore] { (this->*gestore)(); }); });
    };
    collega(CmdESporta, &FImportExport::CmdESporta_Click);
    collega(CmdInArchivio, &FImportExport::CmdInArchivio_Click);
    collega(CmdMenu, &FImportExport::CmdMenu_Click);
    ChiudiComeMenu(*this, *CmdMenu);
    collega(CmdEsco, &FImportExport::CmdEsco_Click);
    collega(CmdSalvaImpost, &FImportExport::CmdSalvaImpost_Click);
    collega(CmdVerificaImpost, &FImportExport::CmdVerificaImpost_Click);
    collega(CmdReimposta, &FImportExport::CmdReimposta_Click);
    collega(Command1, &FImportExport::Command1_Click);
    // Moving classes between List1 and List2 only touches list items, so these two connections are
    // not wrapped in esegui. Clicking the same class twice adds it to List2 twice.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { List1_Click(List1->row(i)); });
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { List2_DblClick(List2->row(i)); });
    connect(List5, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { esegui([this, i] { List5_Click(List5->row(i)); }); });
    connect(FlexGridSISSI, &QTableWidget::cellClicked, this, &FImportExport::FlexGridSISSI_Click);
    // textEdited fires only on the user's own typing, not on setText. So m_nomeScritto marks a
    // name typed by hand, which scrittiNonSalvati later reports, while names filled in by code do
    // not set it.
    for (QLineEdit *casella : {Text2, Text3})
        connect(casella, &QLineEdit::textEdited, this, [this] {
            m_nomeScritto = true;
            aggiornaNome();
        });
    connect(Combo4, &QComboBox::activated, this, [this] { Combo4_Click(); });
    // The entry's text, ".." included, is resolved against the folder now shown.
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *i) {
        esegui([this, i] { ApriCartella(QDir(m_cartella).absoluteFilePath(i->text())); });
    });
    // The item data holds the folder path. The "Altra cartella…" entry has none and asks for a
    // folder, starting from the current one; if the dialog is cancelled the path stays empty, and
    // the current folder is kept.
    connect(Drive1, &QComboBox::activated, this, [this](int indice) {
        esegui([this, indice] {
            QString cartella = Drive1->itemData(indice).toString();
            if (cartella.isEmpty())
                cartella = QFileDialog::getExistingDirectory(this, AltraCartella, m_cartella);
            if (!cartella.isEmpty())
                ApriCartella(cartella);
        });
    });

    Combo4->addItems(AnniScolastici(QDate::currentDate()));
    annoDellaClasse();
    for (const QString &s : Supporti())
        Drive1->addItem(QDir::toNativeSeparators(s), s);
    Drive1->addItem(AltraCartella, QString());
    Drive1->setCurrentIndex(0);
    // Supporti always ends with the home folder, so the start folder is the first mounted medium
    // when there is one, otherwise home.
    m_cartella = Supporti().value(0, QDir::homePath());
    Frame4->hide();
    Frame1->hide();
}

FImportExport::~FImportExport() = default;

// Lists the folders under /media/<USER> and /run/media/<USER>, sorted by name, with the home
// folder appended last. When USER is unset, or those folders are missing, only home is returned.
QStringList FImportExport::Supporti()
{
    QStringList supporti;
    const QString utente = qEnvironmentVariable("USER");
    if (!utente.isEmpty())
        for (const QString &base : {QStringLiteral("/media/"), QStringLiteral("/run/media/")}) {
            const QDir d(base + utente);
            for (const QString &s : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                supporti.append(d.absoluteFilePath(s));
        }
    supporti.append(QDir::homePath());
    return supporti;
}

// School years run from 2006 to the one that starts next. For example, in October 2024 ultimo is
// 2025 and the list ends "2025_26"; in March 2024 it is 2024 and the list ends "2024_25". Either
// way the last item is the year after the current one, and the current one is at count-2, as
// annoDellaClasse relies on. The second part is padded to two digits modulo 100, so 2009 gives
// "2009_10".
QStringList FImportExport::AnniScolastici(const QDate &oggi)
{
    const int ultimo = oggi.month() >= 9 ? oggi.year() + 1 : oggi.year();
    QStringList anni;
    for (int a = 2006; a <= ultimo; ++a)
        anni.append(QStringLiteral("%1_%2").arg(a).arg((a + 1) % 100, 2, 10, QLatin1Char('0')));
    return anni;
}

// ErroreTrasferimento shows its own text. db::DbError shows the transfer message for its number,
// followed by the database text. Any other std::exception uses the message for number 0 plus
// what(). An exception not derived from std::exception is not caught here. The message box's
// answer is stored in m.Risposta.
void FImportExport::esegui(const std::function<void()> &lavoro)
{
    try {
        lavoro();
    } catch (const ErroreTrasferimento &e) {
        m.Risposta = ui::MsgBox(e.messaggio());
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(MessaggioErroreTrasferimento(e.number()) + QStringLiteral("\n") + e.message());
    } catch (const std::exception &e) {
        m.Risposta = ui::MsgBox(MessaggioErroreTrasferimento(0) + QStringLiteral("\n")
                                + QString::fromLocal8Bit(e.what()));
    }
}

// Frame1 shows only for the class export and Frame2 for every other purpose. Frame4 stays hidden
// until a file has been read.
void FImportExport::Apri(const QString &scopo)
{
    m_scopo = scopo;
    const QString &c = m_scopo;
    const bool esporta = c == chiamate::Esporta;
    const bool uscita = c == chiamate::DescrittoriOut || c == chiamate::ObiettiviOut;
    const bool entrata = c == chiamate::DescrittoriIn || c == chiamate::ObiettiviIn;
    const bool elenco = c == chiamate::TuttoSissi || c == chiamate::Axios || c == chiamate::NonSissi ||
                        c == chiamate::ImpostaNonSissi;
    Frame1->setVisible(esporta);
    Frame2->setVisible(!esporta);
    Frame4->hide();
    if (esporta || uscita) {
        List1->clear();
        List2->setEnabled(true);
        CmdESporta->setText(E1);
        CmdInArchivio->setText(E2);
        Frame1->setTitle(E3);
        Frame2->setTitle(esporta ? E4 : c == chiamate::DescrittoriOut ? E4d : E4o);
    } else if (entrata) {
        CmdESporta->setText(I1);
        Frame2->setTitle(I4);
    } else {
        CmdESporta->setText(I1);
        CmdInArchivio->setText(c == chiamate::Axios ? I2a : I2);
        Frame1->setTitle(c == chiamate::Axios ? I3a : I3);
        if (c == chiamate::Importa)
            Frame2->setTitle(I4);
    }
    // The year is reset from the open class only when the window opens afresh, so a year chosen
    // while the window is already shown survives a new Apri.
    if (elenco && !isVisible())
        annoDellaClasse();
    if (elenco)
        Frame4->setTitle(c == chiamate::TuttoSissi   ? QStringLiteral("Importa SISSI")
                         : c == chiamate::Axios      ? QStringLiteral("Importa AXIOS")
                         : c == chiamate::NonSissi   ? QStringLiteral("IMPORTA NON sissi")
                                                     : QStringLiteral("IMPOSTA NON sissi"));
    // The pupil-list purposes other than chiamate::Axios read text files, and every other purpose
    // lists .mdb files. The pattern must be set before ApriCartella, which fills File1 through
    // aggiornaFile.
    m_pattern = elenco && c != chiamate::Axios ? QStringLiteral("*.txt") : QStringLiteral("*.mdb");
    ApriCartella(m_cartella);
    if (esporta)
        SelezionaClassi();
    layout()->activate(); // the frames just hidden no longer count in the size it may take
    ui::OccupaSchermo(*this, 600);
    show();
    raise();
}

void FImportExport::annoDellaClasse()
{
    // The open class's school year, or else the current one (the list ends with the next).
    const int anno = Combo4->findText(CodiceAnnoDi(m.NomeClasse));
    // findText gives -1 when the open class's year code is not in the list; then count-2 picks the
    // current year. With a single item, max(0, -1) gives index 0, and with an empty list the index
    // is 0 as well.
    Combo4->setCurrentIndex(anno >= 0 ? anno : std::max(0, Combo4->count() - 2));
    AnnoScelto = Combo4->currentText();
}

// Fills List1 with the tables of the Valutazioni database that SembraTabellaClasse accepts.
void FImportExport::SelezionaClassi()
{
    List1->clear();
    for (const QString &t : m.DBValutazioni->tableNames())
        if (SembraTabellaClasse(t))
            List1->addItem(t);
}

// A folder that is not available brings a message and a fall-back to the home folder, which is not
// checked again. The listing shows ".." except at a root, then the subfolders sorted without
// regard to case, then the files, through aggiornaFile.
void FImportExport::ApriCartella(const QString &cartella)
{
    if (!QFileInfo(cartella).isDir()) {
        m.Risposta = ui::MsgBox(QStringLiteral("La cartella %1 non è disponibile: forse il supporto è stato tolto. "
                                               "Scegli un'altra cartella.")
                                    .arg(QDir::toNativeSeparators(cartella)));
        m_cartella = QDir::homePath();
    } else {
        m_cartella = QDir(cartella).absolutePath();
    }
    LabCartella->setText(QDir::toNativeSeparators(m_cartella));
    Dir1->clear();
    const QDir d(m_cartella);
    if (!d.isRoot())
        Dir1->addItem(QStringLiteral(".."));
    Dir1->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    aggiornaFile();
}

// Lists the files matching m_pattern and records in ArchivioPresente whether the folder holds the
// export archive. That check is independent of the pattern.
void FImportExport::aggiornaFile()
{
    File1->clear();
    File1->addItems(QDir(m_cartella).entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // An archive whose name differs only in letter case (some media show names in capitals) is
    // still the folder's archive: it is merged into, never copied over.
    ArchivioPresente = ArchivioNellaCartella(m_cartella).isEmpty() ? QStringLiteral("NO") : QStringLiteral("SI");
    // The last file listed is selected, so fileScelto returns a name whenever the folder has any
    // matching file.
    if (File1->count() > 0)
        File1->setCurrentRow(File1->count() - 1);
}

QString FImportExport::fileScelto() const
{
    return File1->currentItem() ? File1->currentItem()->text() : QString();
}

// Selects the file with exactly this name; when there is no such file, the current selection is
// kept.
void FImportExport::scegliFile(const QString &nome)
{
    const auto trovati = File1->findItems(nome, Qt::MatchExactly);
    if (!trovati.isEmpty())
        File1->setCurrentItem(trovati.first());
}

// Swaps the folder chooser for the preview. The mapping controls appear only when mappatura is
// true, which happens only for chiamate::ImpostaNonSissi.
void FImportExport::mostraAnteprima(bool mappatura)
{
    Frame4->show();
    Frame2->hide();
    Frame6->setVisible(mappatura);
    CmdVerificaImpost->setVisible(mappatura);
    CmdSalvaImpost->setVisible(mappatura);
    CmdReimposta->setVisible(mappatura);
    // An AXIOS file is one class: no class codes to choose from.
    const bool sissi = m_scopo == chiamate::TuttoSissi;
    Label4->setVisible(sissi);
    List5->setVisible(sissi);
}

// The first step of each purpose. percorso is the full path of the selected file, or empty when no
// file is selected. PercorsoFile takes the full path, except for chiamate::Axios, where it keeps
// only the name.
void FImportExport::CmdESporta_Click()
{
    const QString c = m_scopo;
    const QString file = fileScelto();
    const QString percorso = file.isEmpty() ? QString() : QDir(m_cartella).filePath(file);
    if (c == chiamate::Esporta) {
        CmdESporta->setText(E1);
        // Only when the export is done are the lists cleared and the main window shown again;
        // otherwise the window stays open.
        if (EsportaSuSupporto(m, m_cartella)) {
            List1->clear();
            List2->clear();
            MostraFinestraPrincipale(m);
            hide();
            AbilitaMenu(m, this);
        }
    } else if (c == chiamate::Importa) {
        CmdESporta->setText(I1);
        Frame2->hide();
        Frame1->show();
        const QStringList classi = ClassiArchivio(m_cartella);
        List1->clear();
        List1->addItems(classi);
    } else if (c == chiamate::DescrittoriOut || c == chiamate::ObiettiviOut) {
        const Libreria l = c == chiamate::DescrittoriOut ? Libreria::Descrittori : Libreria::Obiettivi;
        // When the user declines to replace the folder's file, the window closes. After a
        // completed copy it stays open.
        if (EsportaLibreria(m, l, m_cartella) == EsitoCopia::Rifiutata) {
            hide();
            MostraFinestraPrincipale(m);
        }
    } else if (c == chiamate::DescrittoriIn || c == chiamate::ObiettiviIn) {
        ImportaLibreria(m, c == chiamate::DescrittoriIn ? Libreria::Descrittori : Libreria::Obiettivi, m_cartella);
    } else if (c == chiamate::TuttoSissi) {
        // Only a path ending in "txt" or "TXT" is accepted; a mixed-case ending such as "Txt", or
        // an empty path, gets the message.
        PercorsoFile = percorso;
        if (!PercorsoFile.endsWith(QLatin1String("txt")) && !PercorsoFile.endsWith(QLatin1String("TXT"))) {
            m.Risposta = ui::MsgBox(QStringLiteral("non hai selezionato il file..."));
            return;
        }
        mostraAlunniLetti(LeggiSissi(LeggiFileTesto(PercorsoFile)));
    } else if (c == chiamate::Axios) {
        PercorsoFile = file;
        // Only the lower-case ending "mdb" is accepted here.
        if (!PercorsoFile.endsWith(QLatin1String("mdb"))) {
            m.Risposta = ui::MsgBox(QStringLiteral("non hai selezionato un file compatibile..."));
            return;
        }
        const QVector<DatiAlunno> alunni = LeggiAxios(QDir(m_cartella).filePath(PercorsoFile));
        mostraAnteprima(false);
        NumRigheLette = qint16(alunni.size());
        mostraAlunni(alunni, true);
    } else if (c == chiamate::NonSissi) {
        PercorsoFile = percorso;
        // The site's mapping is loaded first, and a null ordinecol field stops the read with
        // DbError 94 before the file is even checked; esegui shows it.
        leggiMappaturaSede();
        for (int k = 0; k < 7; ++k)
            if (aperto(m.RstScuola).value(QStringLiteral("ordinecol%1").arg(k + 1)).isNull())
                throw db::DbError(94, QStringLiteral("La sede non ha il numero della colonna %1.").arg(k + 1));
        if (PercorsoFile.isEmpty()) {
            m.Risposta = ui::MsgBox(QStringLiteral("non hai selezionato il file..."));
            return;
        }
        const ElencoLetto letto = LeggiListaMappata(LeggiFileTesto(PercorsoFile), colonne());
        mostraAnteprima(false);
        NumRigheLette = qint16(letto.alunni.size());
        mostraAlunni(letto.alunni, false);
        // The first two characters of the file name propose the class name: "3B_lista.txt" gives
        // "3" and "B". The mapping is then stored back to the site record through
        // CmdSalvaImpost_Click.
        Text2->setText(file.left(1));
        Text3->setText(file.mid(1, 1));
        aggiornaNome();
        CmdSalvaImpost_Click();
        avvisaRigheLasciate(letto.alunni.size(), letto.lasciate);
    } else if (c == chiamate::ImpostaNonSissi) {
        PercorsoFile = percorso;
        if (PercorsoFile.isEmpty()) {
            m.Risposta = ui::MsgBox(QStringLiteral("non hai selezionato..."));
            return;
        }
        // The raw rows are shown in 30 grid columns, with field j in grid column j+1. Headers 1 to
        // 20 therefore equal the grid column number, which FlexGridSISSI_Click writes into the
        // active mapping box. Columns 21 to 29 have no title.
        const AnteprimaLetta anteprima = AnteprimaLista(LeggiFileTesto(PercorsoFile));
        const QVector<QStringList> &righe = anteprima.righe;
        mostraAnteprima(true);
        leggiMappaturaSede();
        Text2->setText(file.left(1));
        Text3->setText(file.mid(1, 1));
        aggiornaNome();
        m.Risposta = ui::MsgBox(
            QStringLiteral("1. Bisogna individuare le SETTE colonne di dati che contengono COGNOME, NOME, LUOGO "
                           "NASCITA, DATA NASCITA, SESSO, INDIRIZZO E RESIDENZA. \r\n\r\n"
                           "2. Cliccare, a destra, su una delle 7 voci (es: nome)\r\n\r\n"
                           "3. cliccare sulla colonna che contiene quel dato. Numero della colonna e contenuto devono "
                           "essere coerenti con il titolo indicato a sinistra delle caselline bianche."));
        FlexGridSISSI->clear();
        FlexGridSISSI->setColumnCount(30);
        FlexGridSISSI->setRowCount(int(righe.size()));
        QStringList titoli{QString()};
        for (int c2 = 1; c2 < 30; ++c2)
            titoli.append(c2 <= 20 ? QString::number(c2) : QString());
        FlexGridSISSI->setHorizontalHeaderLabels(titoli);
        for (int r = 0; r < righe.size(); ++r)
            for (int j = 0; j < righe.at(r).size(); ++j)
                FlexGridSISSI->setItem(r, j + 1, new QTableWidgetItem(righe.at(r).at(j)));
        // 400 twips at 15 per pixel gives a 26-pixel first column, through integer division.
        FlexGridSISSI->setColumnWidth(0, 400 / 15);
        NumRigheLette = qint16(righe.size());
        // Both counts cover every row read, so CmdVerificaImpost_Click and Command1_Click read
        // back the whole grid.
        NumAlunniGriglia = NumRigheLette;
        avvisaRigheLasciate(righe.size(), anteprima.lasciate);
    }
}

// A message appears only when AvvisoRigheLasciate returns text.
void FImportExport::avvisaRigheLasciate(qsizetype alunni, const QVector<RigaLasciata> &lasciate)
{
    const QString avviso = AvvisoRigheLasciate(alunni, lasciate);
    if (!avviso.isEmpty())
        m.Risposta = ui::MsgBox(avviso);
}

// Only fields that exist in the site record and are not null overwrite a box; the other boxes keep
// their current text.
void FImportExport::leggiMappaturaSede()
{
    const db::Recordset &sede = aperto(m.RstScuola);
    for (int k = 0; k < 7; ++k) {
        const QString campo = QStringLiteral("ordinecol%1").arg(k + 1);
        if (sede.hasField(campo) && !sede.value(campo).isNull())
            Text4[k]->setText(sede.value(campo).toString());
    }
}

// Each mapping box is converted with NumeroColonna, in the order of the labels.
std::array<int, 7> FImportExport::colonne() const
{
    std::array<int, 7> c{};
    for (int k = 0; k < 7; ++k)
        c[k] = NumeroColonna(Text4[k]->text());
    return c;
}

// Replaces the grid with 8 columns, leaving column 0 empty. The birthplace (k 2) and residence (k
// 6) are decoded, through Decodifica when luoghiComeSissi is true and through DecodificaComune
// otherwise. AssicuraCodiciComuni runs before LuoghiNascita is built. NumAlunniGriglia then bounds
// the rows that Command1_Click saves.
void FImportExport::mostraAlunni(const QVector<DatiAlunno> &alunni, bool luoghiComeSissi)
{
    AssicuraCodiciComuni(m);
    LuoghiNascita luoghi(*m.DBValutazioni);
    FlexGridSISSI->clear();
    FlexGridSISSI->setColumnCount(8);
    FlexGridSISSI->setRowCount(int(alunni.size()));
    QStringList titoli;
    for (const char *t : TitoliGriglia)
        titoli.append(QString::fromUtf8(t));
    FlexGridSISSI->setHorizontalHeaderLabels(titoli);
    for (int c = 0; c < 8; ++c)
        FlexGridSISSI->setColumnWidth(c, LarghezzeTwip[c] / 15);
    for (int r = 0; r < alunni.size(); ++r)
        for (int k = 0; k < 7; ++k) {
            QString valore = alunni.at(r)[k];
            if (k == 2 || k == 6)
                valore = luoghiComeSissi ? luoghi.Decodifica(valore) : luoghi.DecodificaComune(valore);
            FlexGridSISSI->setItem(r, k + 1, new QTableWidgetItem(valore));
        }
    NumAlunniGriglia = qint16(alunni.size());
}

// Keeps every pupil read in m_alunniClassi, lists the class codes in List5 and shows the first
// class. With no codes, an empty code is passed.
void FImportExport::mostraAlunniLetti(const QVector<AlunnoConClasse> &alunni)
{
    m_alunniClassi = alunni;
    mostraAnteprima(false);
    List5->clear();
    List5->addItems(CodiciClassi(alunni));
    mostraClasseSissi(List5->count() > 0 ? List5->item(0)->text() : QString());
    if (List5->count() > 0)
        List5->setCurrentRow(0);
}

// NumRigheLette counts the whole file, not just this class. The boxes take the code's last
// character and the one before it: "10XY" gives Text2 "Y" and Text3 "X". A code shorter than 2
// characters leaves the boxes and the name as they were.
void FImportExport::mostraClasseSissi(const QString &codice)
{
    mostraAlunni(AlunniDellaClasse(m_alunniClassi, codice), true);
    NumRigheLette = qint16(m_alunniClassi.size());
    if (codice.size() >= 2) {
        Text2->setText(codice.right(1));
        Text3->setText(codice.mid(codice.size() - 2, 1));
        aggiornaNome();
    }
}

// The proposed name combines the two boxes, the chosen year and m.AliasSede. Command1_Click saves
// whatever Label20 shows.
void FImportExport::aggiornaNome()
{
    Label20->setText(NomeClasseProposto(Text2->text(), Text3->text(), AnnoScelto, m.AliasSede));
}

// For the export, List2 is disabled while the archive is built. On failure it is enabled again and
// the exception is re-thrown, so esegui shows it and the selection remains for another try. On
// success the chooser returns for the copy to a folder. The import returns to the main window
// whatever its outcome, and calls DopoImportazione only when something was imported and a callback
// is set.
void FImportExport::CmdInArchivio_Click()
{
    if (m_scopo == chiamate::Esporta) {
        CmdInArchivio->setText(E2);
        List2->setEnabled(false);
        QStringList classi;
        for (int i = 0; i < List2->count(); ++i)
            classi.append(List2->item(i)->text());
        try {
            CreaArchivio(m, classi);
        } catch (...) {
            List2->setEnabled(true);
            throw;
        }
        List1->clear();
        List2->clear();
        Frame2->show();
        Frame1->hide();
    } else if (m_scopo == chiamate::Importa) {
        CmdInArchivio->setText(I2);
        QStringList classi;
        for (int i = 0; i < List2->count(); ++i)
            classi.append(List2->item(i)->text());
        const bool fatto = ImportaClassi(m, m_cartella, classi);
        List1->clear();
        List2->clear();
        MostraFinestraPrincipale(m);
        if (fatto && DopoImportazione)
            DopoImportazione();
        hide();
        AbilitaMenu(m, this);
    }
}

// Guards against a row outside the list.
void FImportExport::List1_Click(int riga)
{
    if (riga >= 0 && riga < List1->count())
        List2->addItem(List1->item(riga)->text());
}

void FImportExport::List2_DblClick(int riga)
{
    if (riga >= 0 && riga < List2->count())
        delete List2->takeItem(riga);
}

void FImportExport::List5_Click(int riga)
{
    if (riga >= 0 && riga < List5->count())
        mostraClasseSissi(List5->item(riga)->text());
}

// The chosen box gets the highlight and every other box the window's base colour. ColonnaAttiva
// records which field the next grid click fills.
void FImportExport::Label29_Click(int indice)
{
    for (int k = 0; k < 7; ++k) {
        QPalette p = Text4[k]->palette();
        p.setColor(QPalette::Base, k == indice ? Evidenziato : palette().color(QPalette::Base));
        Text4[k]->setPalette(p);
    }
    ColonnaAttiva = qint16(indice);
}

// The clicked row is ignored, and the grid column number is written; a click in column 0 writes 0.
void FImportExport::FlexGridSISSI_Click(int, int colonna)
{
    if (ColonnaAttiva >= 0 && ColonnaAttiva < 7)
        Text4[ColonnaAttiva]->setText(QString::number(colonna));
}

// Writes each box, converted by NumeroColonna, into the matching ordinecol field of the current
// site record, skipping fields the record lacks.
void FImportExport::CmdSalvaImpost_Click()
{
    db::Recordset &sede = aperto(m.RstScuola);
    sede.edit();
    for (int k = 0; k < 7; ++k) {
        const QString campo = QStringLiteral("ordinecol%1").arg(k + 1);
        if (sede.hasField(campo))
            sede.setValue(campo, NumeroColonna(Text4[k]->text()));
    }
    sede.update();
}

// Rebuilds the raw rows from grid columns 1 onward, reading at most NumRigheLette rows, with empty
// text for missing cells. The checked result replaces the raw grid through mostraAlunni, so the
// raw columns are gone until the file is read again.
void FImportExport::CmdVerificaImpost_Click()
{
    QVector<QStringList> righe;
    for (int r = 0; r < std::min<int>(NumRigheLette, FlexGridSISSI->rowCount()); ++r) {
        QStringList celle;
        for (int c = 1; c < FlexGridSISSI->columnCount(); ++c)
            celle.append(FlexGridSISSI->item(r, c) ? FlexGridSISSI->item(r, c)->text() : QString());
        righe.append(celle);
    }
    mostraAlunni(VerificaMappatura(righe, colonne()), false);
}

// Re-runs the first step for the current purpose, which reads the file again. For the mapping this
// restores the raw grid and reloads the site's numbers.
void FImportExport::CmdReimposta_Click()
{
    CmdESporta_Click();
}

void FImportExport::Combo4_Click()
{
    AnnoScelto = Combo4->currentText();
    aggiornaNome();
}

// Both TermineDiImportazione and the name rule must pass before the grid is read. The pupils are
// taken from grid columns 1 to 7 for NumAlunniGriglia rows, with empty text for missing cells.
void FImportExport::Command1_Click()
{
    if (!TermineDiImportazione(m, m_scopo))
        return;
    const QString nome = Label20->text().trimmed();
    if (NomeClasseRifiutato(nome))
        return;
    QVector<DatiAlunno> alunni;
    for (int r = 0; r < std::min<int>(NumAlunniGriglia, FlexGridSISSI->rowCount()); ++r) {
        DatiAlunno a;
        for (int k = 0; k < 7; ++k)
            a[k] = FlexGridSISSI->item(r, k + 1) ? FlexGridSISSI->item(r, k + 1)->text() : QString();
        alunni.append(a);
    }
    SalvaClasseImportata(m, nome, alunni);
}

// Hides this window, then re-enables the menu, then shows the main window.
void FImportExport::tornaAlMenu()
{
    hide();
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
}

// A mapping box counts as unsaved only while the mapping frame is shown and the site record is
// positioned, and only when its number differs from the stored one: "4" against ordinecol2 = 3
// gives "Col 2 nome: 4". A hand-typed class name counts only when the grid holds pupils.
QStringList FImportExport::scrittiNonSalvati() const
{
    QStringList scritti;
    if (Frame6->isVisibleTo(this) && m.RstScuola && !m.RstScuola->eof())
        for (int k = 0; k < 7; ++k) {
            const QString campo = QStringLiteral("ordinecol%1").arg(k + 1);
            if (m.RstScuola->hasField(campo) && NumeroColonna(Text4[k]->text()) != m.RstScuola->value(campo).toInt())
                scritti << QStringLiteral("%1: %2").arg(Label29[k]->text(), Text4[k]->text());
        }
    if (m_nomeScritto && NumAlunniGriglia > 0)
        scritti << QStringLiteral("Nome della classe: ") + Label20->text();
    return scritti;
}

void FImportExport::CmdMenu_Click()
{
    // Closed by the program, it keeps nothing for the site it was opened on: what was typed there
    // and not saved is given back.
    if (const QString motivo = ChiusaDalProgramma(*this); !motivo.isEmpty())
        DaiTestiNonConservati(m, {}, scrittiNonSalvati(), motivo);
    // Resets the typed-name flag, the lists, the grid, the counts and the pupils kept from the
    // file, so the next Apri starts empty.
    m_nomeScritto = false;
    List1->clear();
    List2->clear();
    List5->clear();
    FlexGridSISSI->clear();
    FlexGridSISSI->setRowCount(0);
    NumAlunniGriglia = 0;
    NumRigheLette = 0;
    m_alunniClassi.clear();
    tornaAlMenu();
}

// Ends the whole program through ChiudiProgramma, not just this window.
void FImportExport::CmdEsco_Click()
{
    ChiudiProgramma(m);
}

