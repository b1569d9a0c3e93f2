#include "judgements/fesame.h"

#include "judgements/descriptor_areas.h"
#include "judgements/judgement_box.h"
#include "judgements/judgement_store.h"
#include "judgements/judgement_text.h"
#include "judgements/unsaved_text.h"
#include "judgements/window_helpers.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/widgets.h"
#include "shared/class_table.h"
#include "shared/exit.h"
#include "shared/values.h"
#include "shared/window_services.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace giudizi;

namespace {

const QString FormuloFinale = QStringLiteral("Formulo giudizio finale");
const QString FormuloColloquio = QStringLiteral("Formulo giudizio colloquio");

} // namespace

Fesame::Fesame(Modscheda2 &m)
    : FinestraAree(m, QStringLiteral("Fesame")),
      Combo1(ui::Nominato(new QComboBox(this), QStringLiteral("Combo1"))),
      Command4(ui::Pulsante(this, QStringLiteral("Command4"), FormuloFinale))
{
    setWindowTitle(QStringLiteral("Giudizi d'esame"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems(VotiEsame());
    Combo1->setEditText(QStringLiteral("Voto esame"));
    Combo1->setMinimumContentsLength(int(QStringLiteral("Giudizio sintetico esame").size()));
    m_rigaAlunno->addWidget(Combo1);
    m_rigaAlunno->addWidget(Command4);
    connect(CMDSTAMPA, &QPushButton::clicked, this, &Fesame::stampaDocumentiEsame);

    connect(RTextB1, &QPlainTextEdit::textChanged, this, [this] { this->m.FlagComune = false; });
    connect(cmdmaiuscole, &QPushButton::clicked, this, &Fesame::SalvaSuRichiesta);
    connect(cmdcancello, &QPushButton::clicked, this, &Fesame::CancellaTutto);
    connect(CmdPrim, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Primo); });
    connect(CmdPrec, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Precedente); });
    connect(CmdSucc, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Successivo); });
    connect(CmdUlt, &QPushButton::clicked, this, [this] { Muovi(Spostamento::Ultimo); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &Fesame::ScegliVoto);
    connect(Command4, &QPushButton::clicked, this, &Fesame::ScambiaGiudizio);
    connect(Command2, &QPushButton::clicked, this, [this] {
        hide();
        MostraFinestraPrincipale(this->m);
        AbilitaMenu(this->m);
    });
    connect(CmdEsco, &QPushButton::clicked, this, [this] { ChiudiProgramma(this->m); });
    connect(&m.avvisiArchivi(), &AvvisiArchivi::chiusura, this, &Fesame::archiviInChiusura);
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &Fesame::archiviRiaperti);
}

void Fesame::Aq1()
{
    ApriTabella(TabellaEsame(1));
}

void Fesame::Aq2()
{
    ApriTabella(TabellaEsame(2));
}

void Fesame::ApriTabella(const QString &tabella)
{
    if (!m.DBIndicatori)
        return;
    if (Rst righe = ApriAreaIndicatori(*m.DBIndicatori, tabella, AreaFinestra))
        m.RstIndicatori = std::move(righe);
}

void Fesame::ApriArea()
{
    // The window's own judgement, which only the menu and Command4 choose: the exam admission
    // window sets ModoDescrittori 1 to 6 for the rigid tables meanwhile.
    const qint16 modo = ModoFinestra;
    if (modo == 1) {
        GiudizioFinale = false;
        Aq1();
    } else if (modo == 2) {
        GiudizioFinale = true;
        Aq2();
    }
}

QString Fesame::TabellaAree() const
{
    return TabellaEsame(ModoFinestra);
}

QString Fesame::ParoleIniziali(const QString &inizio) const
{
    return ParoleCandidato(inizio, SessoMostrato(m_alunno));
}

void Fesame::illa_candidatoa()
{
    LabINIZIO->setText(ParoleIniziali(InizioLetto));
}

void Fesame::PrimaDellaFrase()
{
    m.FlagComune = false;
}

void Fesame::DopoIncolla()
{
    m.FlagComune = false;
}

QString Fesame::CampoGiudizio() const
{
    return GiudizioFinale ? QStringLiteral("finaleesame") : QStringLiteral("colloquioesame");
}

namespace {

QString nomeAlunno(const db::Recordset &riga)
{
    return Rifila(riga.text(QStringLiteral("cognome"))) + QLatin1Char(' ') + Rifila(riga.text(QStringLiteral("nome")));
}

} // namespace

void Fesame::ApriRSTesami()
{
    RSTesami.reset();
    m_alunno.reset();
    m_tabellaEsami = m.NomeClasse;
    if (!m.DBValutazioni)
        return;
    try {
        RSTesami = ApriRigheTermine(*m.DBValutazioni, m.NomeClasse, PeriodoFinale(m.TrimQuad));
        RSTesami->moveFirst();
        m.NomeAlunno = nomeAlunno(*RSTesami);
        m.SessoAlunno = RSTesami->text(QStringLiteral("sex"));
        Label2->setText(m.NomeAlunno);
        m_alunno = RigaCorrente(m_tabellaEsami, RSTesami.get());
    } catch (const db::DbError &) {
        return;
    }
    // The area was loaded before this pupil was known: its opening words take the words for this
    // pupil's candidate now, unless they are already in the text.
    if (!LabINIZIO->text().isEmpty()) {
        illa_candidatoa();
        InizioArea = LabINIZIO->text();
    }
}

void Fesame::MuoviRSTesami()
{
    Label2->clear();
    MostraGiudizio(QString());
    m_alunno.reset();
    if (!RSTesami)
        return;
    try {
        db::Recordset &riga = *RSTesami;
        m.NomeAlunno = nomeAlunno(riga);
        Label2->setText(m.NomeAlunno);
        m.SessoAlunno = riga.text(QStringLiteral("sex"));
        MostraGiudizio(GiudizioSalvato(riga));
        m_alunno = RigaCorrente(m_tabellaEsami, &riga);
        Combo1->setEditText(VotoEsameMostrato(riga.value(QStringLiteral("esame"))));
    } catch (const db::DbError &) {
    }
}

QString Fesame::GiudizioSalvato(db::Recordset &riga)
{
    const QString campo = CampoGiudizio();
    if (riga.value(campo).isNull()) {
        IgnoraErrori([&] {
            riga.edit();
            riga.setValue(campo, QStringLiteral(" "));
            riga.update();
        });
        if (riga.editMode() != db::Recordset::EditMode::None)
            riga.cancelUpdate();
    }
    return riga.text(campo);
}

void Fesame::archiviInChiusura()
{
    m_primaDellaChiusura.reset();
    if (!m_alunno || !StaSullaRigaMostrata(m_alunno, m_tabellaEsami, RSTesami.get()))
        return;
    try {
        m_primaDellaChiusura =
            PrimaDellaChiusura{*m_alunno, NonSalvato(*RTextB1, RSTesami->text(CampoGiudizio()))};
    } catch (const db::DbError &) {
    }
}

void Fesame::archiviRiaperti()
{
    if (!RSTesami)
        return;
    const std::optional<PrimaDellaChiusura> prima = std::exchange(m_primaDellaChiusura, std::nullopt);
    try {
        RSTesami = ApriRigheTermine(*m.DBValutazioni, m_tabellaEsami, PeriodoFinale(m.TrimQuad));
        if (prima && TornaSullaRigaMostrata(prima->riga, *RSTesami)) {
            // A judgement that reads the same is not written into the box again, so that neither
            // the saved flag nor the last insertion changes.
            if (const QString giudizio = prima->scritto ? *prima->scritto : GiudizioSalvato(*RSTesami);
                giudizio != RTextB1->toPlainText())
                MostraGiudizio(giudizio);
            Combo1->setEditText(VotoEsameMostrato(RSTesami->value(QStringLiteral("esame"))));
            m_alunno = RigaCorrente(m_tabellaEsami, RSTesami.get());
            return;
        }
    } catch (const db::DbError &) {
        RSTesami.reset();
    }
    const QString alunno = Label2->text();
    MuoviRSTesami();
    if (prima && prima->scritto) {
        const QString giudizio = GiudizioFinale ? QStringLiteral("Giudizio finale") : QStringLiteral("Giudizio colloquio");
        DaiNonConservati(m, alunno, {giudizio + QStringLiteral(": ") + *prima->scritto});
    }
}

bool Fesame::AlunnoMostrato()
{
    return RiportaSullAlunnoMostrato(m, m_alunno, m_tabellaEsami, RSTesami.get(), GiudizioNonSalvato);
}

bool Fesame::SalvaGiudizio()
{
    if (RTextB1->toPlainText().isEmpty())
        return true;
    if (!AlunnoMostrato())
        return false;
    AbilitaFrasi(false);
    casella().Trasforma(InserisciDesinenze(RTextB1->toPlainText(), SessoMostrato(m_alunno)));
    if (!ScriviGiudizio(m, RSTesami.get(), CampoGiudizio(), RTextB1->toPlainText(), Label2->text()))
        return false;
    m.FlagComune = true;
    return true;
}

void Fesame::SalvaSuRichiesta()
{
    if (RTextB1->toPlainText().isEmpty()) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non c'è niente da archiviare... Inizia o completa il giudizio, poi "
                                               "clicca per le maiuscole e l'archiviazione."));
        return;
    }
    SalvaGiudizio();
}

void Fesame::Muovi(Spostamento verso)
{
    if (!m.FlagComune) {
        m.Risposta = ui::MsgBox(QStringLiteral("Vuoi salvare?"), ui::Buttons::YesNo);
        if (m.Risposta == ui::Yes && !SalvaGiudizio())
            return;
    }
    IgnoraErrori([&] { SpostaAlunno(m, aperto(RSTesami), verso); });
    MuoviRSTesami();
    AbilitaFrasi(true);
    // Next goes back to the first area; every move loads the area again with the new pupil's
    // words for the candidate.
    if (verso == Spostamento::Successivo && List3->count() > 0)
        ScegliArea(0);
    else
        CaricaIndicatori();
}

void Fesame::ScegliVoto(int indice)
{
    if (indice < 0 || indice >= Combo1->count())
        return;
    const QString voto = Combo1->itemText(indice);
    const bool salvato = AlunnoMostrato() && ScriviVotoEsame(m, RSTesami.get(), voto, Label2->text());
    if (!salvato && RSTesami)
        IgnoraErrori([&] { Combo1->setEditText(VotoEsameMostrato(RSTesami->value(QStringLiteral("esame")))); });
}

void Fesame::ScambiaGiudizio()
{
    if (Command4->text() == FormuloFinale) {
        Command4->setText(FormuloColloquio);
        m.AreaCorrente = 1;
        m.ModoDescrittori = 2;
        GiudizioFinale = true;
    } else if (Command4->text() == FormuloColloquio) {
        Command4->setText(FormuloFinale);
        m.AreaCorrente = 1;
        m.ModoDescrittori = 1;
        GiudizioFinale = false;
    }
    CaricaIndicatori();
    Titoli();
    MuoviRSTesami();
}
