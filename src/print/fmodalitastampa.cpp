/*
 * Lets the user pick how report cards are printed, in steps: a model (three clickable labels),
 * then a paper format in Frame1, then one of up to four options in Frame4 whose captions and
 * preset choice come from print::OpzioniCarta. Each choice turns into the mode number
 * m.ModalitaStampa, which PreparaStampacome describes in Label2 and writes, along with the quality
 * from Combo1, into the site row m.RstScuola. Apri must run first: it hides both frames, so every
 * opening starts again from the model, and it disables the menu until CmdAnnulla enables it again.
 * Changes are also passed on to the FimpostaSTAMPA window, so its print buttons follow the mode.
 */
#include "print/fmodalitastampa.h"

#include "platform/db/recordset.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/fimpostastampa.h"
#include "print/print_mode_choice.h"
#include "print/print_modes.h"
#include "shared/exit.h"
#include "shared/print_questions.h"
#include "shared/state.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A word-wrapped panel label that takes its text as plain text, so captions are never read as
// markup; the model and paper choices are built this way.
ui::EtichettaCliccabile *etichetta(QWidget *genitore, const QString &nome, const QString &testo)
{
    auto *l = ui::Nominato(new ui::EtichettaCliccabile(testo, genitore), nome);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Panel);
    l->setMargin(6);
    return l;
}

// Twips as pixels on a 96-dpi screen.
int pixel(int twip)
{
    // 1440 twips per inch over 96 pixels per inch gives 15; the division truncates, so 240 twips
    // become 16 px and 1200 become 80 px.
    return twip / 15;
}

} // namespace

// SenzaA3 starts as the library's check on the default printer; avvisoA3 shows its warnings only
// when this is set and returns true.
FMODALITAstampa::FMODALITAstampa(Modscheda2 &m)
    : SenzaA3(&print::StampantePredefinitaSenzaA3), m(m)
{
    setObjectName(QStringLiteral("FMODALITAstampa"));
    setWindowTitle(QStringLiteral("Modalità di stampa"));

    Label1[0] = etichetta(this, QStringLiteral("Label1_0"),
                          QStringLiteral("Clicca qui se usi il programma per stampare SCHEDE di 4 pagine, utilizzando i "
                                         "modelli Dorsanti per scuole primarie e secondarie."));
    Label1[1] = etichetta(this, QStringLiteral("Label1_1"),
                          QStringLiteral("Clicca qui se usi il programma per integrare con la stampa le SCHEDE PROPRIE "
                                         "della scuola."));
    Label1[2] = etichetta(this, QStringLiteral("Label1_2"),
                          QStringLiteral("Clicca qui se usi il programma per stampare attestati di valutazione o pagelle "
                                         "SOLO su UNA o DUE pagine di formato A4."));
    Frame1 = ui::Cornice(this, QStringLiteral("Frame1"), QStringLiteral("FORMATO DI STAMPA"));
    Label3[0] = etichetta(Frame1, QStringLiteral("Label3_0"), QStringLiteral("Userò una stampante con fogli A4  (297 x 210 mm)"));
    Label3[1] = etichetta(Frame1, QStringLiteral("Label3_1"), QStringLiteral("Userò una stampante con fogli A3  (297 x 420 mm)"));
    Label3[2] = etichetta(Frame1, QStringLiteral("Label3_2"),
                          QStringLiteral("Userò una stampante con fogli A3 (420 x 297 mm) posti VERTICALMENTE (dal lato "
                                         "corto) per stampare solo il GLOBALE"));
    auto *carta = new QVBoxLayout(Frame1);
    for (auto *l : Label3)
        carta->addWidget(l);
    Frame4 = ui::Cornice(this, QStringLiteral("Frame4"), QStringLiteral("SCEGLI LA MODALITA' DI STAMPA"));
    auto *opzioni = new QVBoxLayout(Frame4);
    // The button's own text stays empty, and the label beside it carries the wrapped caption.
    // aggiornaDisponibilita and Label3_Click find that label again by the object name
    // "Optioncosa_N_testo", so both names must stay in step.
    for (int i = 0; i < 4; ++i) {
        Optioncosa[i] = ui::Nominato(new QRadioButton(Frame4), QStringLiteral("Optioncosa_%1").arg(i));
        // Long captions wrap inside a label beside the button.
        Optioncosa[i]->setText(QString());
        auto *riga = new QHBoxLayout;
        auto *testo = ui::Etichetta(Frame4, QStringLiteral("Optioncosa_%1_testo").arg(i));
        testo->setWordWrap(true);
        testo->setBuddy(Optioncosa[i]);
        riga->addWidget(Optioncosa[i], 0, Qt::AlignTop);
        riga->addWidget(testo, 1);
        opzioni->addLayout(riga);
        connect(Optioncosa[i], &QRadioButton::clicked, this, [this, i] { Optioncosa_MouseUp(i); });
    }
    Label5 = ui::Etichetta(this, QStringLiteral("Label5"), QStringLiteral("QUALITA' di stampa -->"));
    Combo1 = ui::Nominato(new QComboBox(this), QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("Bozza"), QStringLiteral("Bassa"), QStringLiteral("Media"), QStringLiteral("Alta")});
    Combo1->setPlaceholderText(QStringLiteral("Qualità di stampa:"));
    // No quality is shown until MostraQualita sets one. Combo1 is connected through activated,
    // which fires only on a user's choice, so setting the index in code writes nothing back.
    Combo1->setCurrentIndex(-1);
    Label2 = ui::Etichetta(this, QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    ui::Grassetto(Label2);
    CmdAnnulla = ui::Pulsante(this, QStringLiteral("CmdAnnulla"), QStringLiteral("Menù"));
    CmdEsco = ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"));

    auto *modelli = new QVBoxLayout;
    for (auto *l : Label1)
        modelli->addWidget(l);
    auto *qualita = new QHBoxLayout;
    qualita->addWidget(Label5);
    qualita->addWidget(Combo1);
    modelli->addLayout(qualita);
    modelli->addStretch();
    auto *scelte = new QVBoxLayout;
    scelte->addWidget(Frame1);
    // The gap above Frame4 that Label1_Click resizes: 16 px for the first model, 80 px for the
    // school's own cards.
    m_sopraFrame4 = new QSpacerItem(0, pixel(240), QSizePolicy::Minimum, QSizePolicy::Fixed);
    scelte->addSpacerItem(m_sopraFrame4);
    scelte->addWidget(Frame4);
    scelte->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addLayout(modelli, 1);
    centro->addLayout(scelte, 2);
    auto *uscita = new QHBoxLayout;
    uscita->addWidget(Label2, 1);
    uscita->addWidget(CmdAnnulla, 0, Qt::AlignBottom);
    uscita->addWidget(CmdEsco, 0, Qt::AlignBottom);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(centro, 1);
    tutto->addLayout(uscita);

    for (int i = 0; i < 3; ++i) {
        connect(Label1[i], &ui::EtichettaCliccabile::clicked, this, [this, i] { Label1_Click(i); });
        connect(Label3[i], &ui::EtichettaCliccabile::clicked, this, [this, i] { Label3_Click(i); });
    }
    connect(Combo1, &QComboBox::activated, this, &FMODALITAstampa::Combo1_Click);
    connect(CmdAnnulla, &QPushButton::clicked, this, &FMODALITAstampa::CmdAnnulla_Click);
    ChiudiComeMenu(*this, *CmdAnnulla);
    connect(CmdEsco, &QPushButton::clicked, this, &FMODALITAstampa::CmdEsco_Click);

    for (auto *l : Label1)
        l->impostaSfondo(rosaChiaro());
    for (auto *l : Label3)
        l->impostaSfondo(palette().color(QPalette::Button));
    Label3[1]->impostaSfondo(rosaChiaro());
    // The paper and option frames stay hidden until a model is chosen.
    Frame1->hide();
    Frame4->hide();
    ui::OccupaSchermo(*this, 600);
}

// With no AbilitaVoce callback set, the menu items are left as they are.
void FMODALITAstampa::abilitaVoce(const char *voce, bool abilitata)
{
    if (AbilitaVoce)
        AbilitaVoce(QString::fromLatin1(voce), abilitata);
}

// Stores the current mode in the site row's "stampacome" field. Because PreparaStampacome calls
// this, every mode change is written at once.
void FMODALITAstampa::salvaModalita()
{
    db::Recordset &sede = aperto(m.RstScuola);
    sede.edit();
    sede.setValue(QStringLiteral("stampacome"), m.ModalitaStampa);
    sede.update();
}

void FMODALITAstampa::Apri()
{
    Frame1->hide();
    Frame4->hide();
    PreparaStampacome();
    aggiornaDisponibilita();
    show();
    raise();
    DisabilitaMenu(m, this);
}

void FMODALITAstampa::MostraQualita()
{
    // Stored qualities run from -1 to -4 and map to indexes 0 to 3: -1 gives "Bozza", -4 gives
    // "Alta". Any other value leaves the combo as it stands.
    if (m.QualitaStampa >= -4 && m.QualitaStampa <= -1)
        Combo1->setCurrentIndex(-m.QualitaStampa - 1);
}

void FMODALITAstampa::PreparaStampacome()
{
    // The description is built from the mode and RectoVerso, with Label2's current text passed
    // along.
    Label2->setText(print::DescrizioneModalita(m.ModalitaStampa, m.RectoVerso, Label2->text()));
    salvaModalita();
}

// The attestations road and the options that name no built page cannot be chosen yet.
void FMODALITAstampa::aggiornaDisponibilita()
{
    const print::PagineStampa &pagine = m.finestra<FimpostaSTAMPA>().Pagine;
    const auto disponibile = [](QWidget *w, bool si) {
        w->setEnabled(si);
        w->setToolTip(si ? QString() : print::TestoModalitaNonDisponibile);
    };
    // 9 and 8 are the modes that Label1_Click (attestations) and Label3_Click (vertical A3) assign
    // directly.
    disponibile(Label1[2], print::ModalitaOfferta(pagine, 9, m.RectoVerso, m.TrimQuad, m.NrTriQua));
    disponibile(Label3[2], print::ModalitaOfferta(pagine, 8, m.RectoVerso, m.TrimQuad, m.NrTriQua));
    for (int i = 0; i < 4; ++i) {
        const auto modo = print::ModalitaDaOpzione(FormatoCarta, ModelloScheda, i);
        // An option that maps to no mode is disabled, as is one whose mode the built pages do not
        // offer.
        const bool si = modo && print::ModalitaOfferta(pagine, *modo, m.RectoVerso, m.TrimQuad, m.NrTriQua);
        disponibile(Optioncosa[i], si);
        if (auto *testo = Frame4->findChild<QLabel *>(QStringLiteral("Optioncosa_%1_testo").arg(i)))
            disponibile(testo, si);
    }
}

void FMODALITAstampa::Label1_Click(int indice)
{
    // All backgrounds are reset before the clicked one is marked lilac, so only one model looks
    // chosen; this also clears any earlier paper highlight. An out-of-range index returns after
    // the reset.
    for (auto *l : Label1)
        l->impostaSfondo(rosaChiaro());
    for (auto *l : Label3)
        l->impostaSfondo(palette().color(QPalette::Button));
    if (indice < 0 || indice > 2)
        return;
    Label1[indice]->impostaSfondo(lilla());
    switch (indice) {
    case 0:
    case 1:
        // These two models do not change the mode yet; it is set later by a paper label or an
        // option. The vertical-A3 paper is offered only for the school's own cards.
        ModelloScheda = indice == 0 ? print::ModelloZezezavo : print::ModelloProprio;
        m_sopraFrame4->changeSize(0, pixel(indice == 0 ? 240 : 1200), QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout()->invalidate();
        Frame1->show();
        Frame4->hide();
        Label3[2]->setVisible(indice == 1);
        abilitaVoce("mnSche", true);
        abilitaVoce("mnAttestato", false);
        break;
    case 2:
        Frame1->hide();
        Frame4->hide();
        abilitaVoce("mnAttestato", true);
        abilitaVoce("mnSche", false);
        abilitaVoce("mnPosGiudizio", false);
        // Attestations skip the paper and option steps: mode 9 is set, described, saved and passed
        // to the print window.
        m.ModalitaStampa = 9;
        PreparaStampacome();
        SalvaSituazione(m);
        m.finestra<FimpostaSTAMPA>().AggiornaDisponibilita();
        break;
    }
    aggiornaDisponibilita();
}

void FMODALITAstampa::avvisoA3(const QString &testo)
{
    if (SenzaA3 && SenzaA3())
        m.Risposta = ui::MsgBox(testo);
}

void FMODALITAstampa::Label3_Click(int indice)
{
    // Every option is made visible first; for A4 or A3 the loop below hides each one that has no
    // caption.
    for (auto *o : Optioncosa)
        o->setVisible(true);
    if (indice < 0 || indice > 2)
        return;
    Label3[indice]->impostaSfondo(rosaChiaro());
    // Vertical A3 skips the option frame and sets mode 8 directly.
    if (indice == 2) {
        avvisoA3(QStringLiteral("Se la stampante predefinita non supporterà questa modalità di stampa cerca di "
                                "modificarne le proprietà (dal pannello di controllo). Altrimenti dovrai stampare in "
                                "formato A4"));
        m.ModalitaStampa = 8;
        Frame1->hide();
        PreparaStampacome();
    } else {
        FormatoCarta = indice == 1 ? print::CartaA3 : print::CartaA4;
        Frame1->hide();
        Frame4->show();
        // When OpzioniCarta returns nothing, the frame opens with the options as they were.
        // Otherwise it may first ask about front-and-back printing for A3 or A4.
        if (const auto scelta = print::OpzioniCarta(FormatoCarta, ModelloScheda, m.NrTriQua)) {
            if (scelta->domanda == print::SceltaCarta::Domanda::LatiA3)
                ChiediFronteRetroA3(m);
            else if (scelta->domanda == print::SceltaCarta::Domanda::LatiA4)
                ChiediFronteRetroA4(m);
            for (int i = 0; i < 4; ++i) {
                QRadioButton *o = Optioncosa[i];
                const auto &didascalia = scelta->didascalie[size_t(i)];
                o->setVisible(didascalia.has_value());
                QLabel *testo = Frame4->findChild<QLabel *>(QStringLiteral("Optioncosa_%1_testo").arg(i));
                testo->setVisible(didascalia.has_value());
                if (didascalia) {
                    o->setAccessibleName(*didascalia);
                    testo->setText(*didascalia);
                }
                if (scelta->azzerate.contains(i) || scelta->selezionata == i) {
                    // A checked radio button in an auto-exclusive group ignores setChecked(false),
                    // so exclusivity is turned off while a listed option is cleared or the preset
                    // one is checked.
                    o->setAutoExclusive(false);
                    o->setChecked(scelta->selezionata == i);
                    o->setAutoExclusive(true);
                }
            }
            // A preset mode takes effect without the user clicking an option.
            if (scelta->modalita) {
                m.ModalitaStampa = qint16(*scelta->modalita);
                PreparaStampacome();
            }
        }
    }
    // The "print all" button's visibility is recomputed from the new mode, TrimQuad and
    // RectoVerso.
    m.finestra<FimpostaSTAMPA>().CmdStampaTutto->setVisible(
        print::MostraStampaTuttaClasse(m.ModalitaStampa, m.TrimQuad, m.RectoVerso));
    m.finestra<FimpostaSTAMPA>().AggiornaDisponibilita();
    aggiornaDisponibilita();
}

void FMODALITAstampa::Optioncosa_MouseUp(int indice)
{
    // If the option maps to no mode, the current mode stays, but it is still described and saved.
    if (const auto modo = print::ModalitaDaOpzione(FormatoCarta, ModelloScheda, indice))
        m.ModalitaStampa = qint16(*modo);
    PreparaStampacome();
    static const QList<int> modiA3 = {4, 5, 6, 7, 11, 12};
    // Modes in this list trigger the A3 printer warning; a mode-specific tip from
    // SuggerimentoModalita may follow it.
    if (modiA3.contains(m.ModalitaStampa))
        avvisoA3(QStringLiteral("Se la stampante predefinita non supporterà questa modalità di stampa A3, cerca di "
                                "modificarne le proprietà dal pannello di controllo. Altrimenti dovrai stampare in "
                                "formato A4"));
    if (const auto suggerimento = print::SuggerimentoModalita(m.ModalitaStampa))
        m.Risposta = ui::MsgBox(*suggerimento);
    abilitaVoce("mnAttestato", false);
    abilitaVoce("mnSche", true);
    abilitaVoce("mnPosGiudizio", true);
    salvaModalita();
    m.finestra<FimpostaSTAMPA>().ImpostaPulsanteStampa();
}

void FMODALITAstampa::Combo1_Click()
{
    // Text that QualitaDaTesto does not recognise leaves QualitaStampa unchanged, yet the value is
    // still written to the site row.
    if (const auto q = print::QualitaDaTesto(Combo1->currentText()))
        m.QualitaStampa = *q;
    db::Recordset &sede = aperto(m.RstScuola);
    sede.edit();
    sede.setValue(QStringLiteral("qualita"), m.QualitaStampa);
    sede.update();
}

void FMODALITAstampa::CmdAnnulla_Click()
{
    // Re-enables the menu that Apri disabled and brings the main window back.
    hide();
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
}

void FMODALITAstampa::CmdEsco_Click()
{
    ChiudiProgramma(m);
}
