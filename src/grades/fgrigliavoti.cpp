/*
 * Shows and prints the grade grid. ScriviGrid takes headings and rows from CompilaGriglia and
 * writes them into the table, with row 0 holding the headings. Stampa copies the table with column
 * widths fitted to an A4 landscape sheet and passes the copy to StampaGriglia. archiviRiaperti
 * refills the window, or closes it, when the databases are reopened, using m_classe and m_termine
 * to tell whether the menus have moved to another class or term. Menù and Esco put the pupils'
 * recordset back on its first pupil before leaving.
 */
#include "grades/fgrigliavoti.h"

#include "grades/grade_grid.h"
#include "platform/db/identifiers.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "print/stampanti.h"
#include "shared/exit.h"
#include "shared/grid_print.h"
#include "shared/shown_pupil.h"
#include "shared/state.h"
#include "shared/window_services.h"
#include "shared/window_events.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

int pixel(int twip)
{
    // Converts twips to whole pixels, rounding. For example, with TwipPerPixel at 15, 1440 twips
    // gives 96 pixels.
    return qRound(twip / TwipPerPixel);
}

void primoAlunno(Modscheda2 &m)
{
    // moveFirst is called only on a recordset that exists and holds at least one record; an empty
    // or null one is left alone.
    if (m.RstAlunni && m.RstAlunni->recordCount() > 0)
        m.RstAlunni->moveFirst();
}

} // namespace

FGrigliaVoti::FGrigliaVoti(Modscheda2 &m)
    : MSFlexGrid1(ui::Nominato(new QTableWidget(this), QStringLiteral("MSFlexGrid1"))),
      CMDSTAMPA(ui::Pulsante(this, QStringLiteral("CMDSTAMPA"), QStringLiteral("Stampa la griglia"))),
      CmdTorno(ui::Pulsante(this, QStringLiteral("CmdTorno"), QStringLiteral("Menù"))),
      CmdEsco(ui::Pulsante(this, QStringLiteral("CmdEsco"), QStringLiteral("Esco"))),
      m(m)
{
    setObjectName(QStringLiteral("FGrigliaVoti"));
    setWindowTitle(QStringLiteral("Griglia delle valutazioni disciplinari"));

    // Row 0 holds the headings, as the printout does.
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    // The grid is read-only; grades are edited elsewhere.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {CMDSTAMPA, CmdTorno, CmdEsco})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    auto *tutto = new QVBoxLayout(this);
    tutto->addWidget(MSFlexGrid1, 1);
    tutto->addLayout(pulsanti);

    connect(CMDSTAMPA, &QPushButton::clicked, this, &FGrigliaVoti::CMDSTAMPA_Click);
    connect(CmdTorno, &QPushButton::clicked, this, &FGrigliaVoti::CmdTorno_Click);
    ChiudiComeMenu(*this, *CmdTorno);
    connect(CmdEsco, &QPushButton::clicked, this, &FGrigliaVoti::CmdEsco_Click);
    // A reopening of the databases reaches the grid through archiviRiaperti.
    connect(&m.avvisiArchivi(), &AvvisiArchivi::riapertura, this, &FGrigliaVoti::archiviRiaperti);

    ui::OccupaSchermo(*this, 600);
}

void FGrigliaVoti::ScriviGrid()
{
    // The grid is emptied first, so a failed CompilaGriglia leaves an empty grid rather than the
    // previous class's.
    MSFlexGrid1->clear();
    MSFlexGrid1->setRowCount(0);
    // The class and term are recorded before compiling, so even a failed fill ties the window to
    // them for archiviRiaperti.
    m_classe = m.NomeClasse;
    m_termine = m.NrTriQua;
    GrigliaVoti griglia;
    try {
        griglia = CompilaGriglia(m);
    } catch (const db::DbError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile preparare la griglia delle valutazioni: ")
                                + e.message());
        return;
    }

    const int colonne = int(griglia.intestazioni.size());
    MSFlexGrid1->setColumnCount(colonne);
    // One extra row is added for the headings.
    MSFlexGrid1->setRowCount(1 + int(griglia.righe.size()));
    for (int c = 0; c < colonne; ++c)
        MSFlexGrid1->setColumnWidth(c, pixel(c < 2 ? LarghezzaNomiTwip : LarghezzaVotiTwip));
    for (int r = 0; r < MSFlexGrid1->rowCount(); ++r)
        MSFlexGrid1->setRowHeight(r, pixel(AltezzaRigaTwip));

    const auto cella = [this](int r, int c, const QString &testo) {
        auto *voce = new QTableWidgetItem(testo);
        // Grade cells are centred; name cells keep the default alignment.
        if (c >= 2)
            voce->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(r, c, voce);
        return voce;
    };
    for (int c = 0; c < colonne; ++c) {
        QTableWidgetItem *voce = cella(0, c, griglia.intestazioni[c]);
        // The tooltip shows the full heading when a narrow grade column cuts it off.
        voce->setToolTip(griglia.intestazioni[c]);
        voce->setBackground(QColor(224, 224, 224));
        QFont f = voce->font();
        f.setBold(true);
        voce->setFont(f);
    }
    // A row shorter than the headings leaves its trailing cells empty; cells past the last heading
    // are dropped.
    for (int r = 0; r < griglia.righe.size(); ++r)
        for (int c = 0; c < colonne && c < griglia.righe[r].size(); ++c)
            cella(r + 1, c, griglia.righe[r][c]);
}

void FGrigliaVoti::archiviRiaperti()
{
    // A hidden window is left untouched.
    if (!isVisible())
        return;
    // A change of either class or term empties and hides the window and gives the menus back,
    // instead of refilling it with another class.
    if (!db::sameName(m_classe, m.NomeClasse) || m_termine != m.NrTriQua) {
        MSFlexGrid1->clear();
        MSFlexGrid1->setRowCount(0);
        hide();
        AbilitaMenu(m, this);
        MostraFinestraPrincipale(m);
        return;
    }
    // The current pupil is captured before ScriviGrid moves RstAlunni, and SeguiAlunno returns to
    // that pupil afterwards.
    const std::optional<RigaMostrata> alunno = RigaCorrente(m.NomeClasse, m.RstAlunni.get());
    ScriviGrid();
    SeguiAlunno(m, alunno);
}

void FGrigliaVoti::impostaStampante(printer::Printer *stampante)
{
    m_stampante = stampante;
}

void FGrigliaVoti::CMDSTAMPA_Click()
{
    try {
        // A printer set through impostaStampante is used directly, without opening a print job.
        if (m_stampante) {
            Stampa(*m_stampante);
            return;
        }
        // lavoro stays alive while Stampa runs on the program's printer, so the printout happens
        // inside that job.
        print::PrintJob lavoro(m.Stampa().spool(), QStringLiteral("Griglia valutazioni"), m.NomeClasse);
        Stampa(m.Stampa().printer());
    } catch (const printer::PrinterError &e) {
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile stampare la griglia: ") + e.message());
    }
}

void FGrigliaVoti::Stampa(printer::Printer &stampante)
{
    // A copy of the grid with the column widths that fit the sheet between the margins.
    QTableWidget copia(MSFlexGrid1->rowCount(), MSFlexGrid1->columnCount());
    QList<int> larghezze;
    for (int c = 0; c < MSFlexGrid1->columnCount(); ++c)
        larghezze << MSFlexGrid1->columnWidth(c);
    // The screen widths are rescaled against the printable width, which is the landscape width
    // less both margins; the copy takes one returned width per column.
    larghezze = LarghezzeStampaGriglia(larghezze, LarghezzaA4OrizzontaleTwip - 2 * MargineGrigliaTwip);
    for (int c = 0; c < copia.columnCount(); ++c)
        copia.setColumnWidth(c, larghezze[c]);
    for (int r = 0; r < copia.rowCount(); ++r)
        for (int c = 0; c < copia.columnCount(); ++c)
            if (const QTableWidgetItem *voce = MSFlexGrid1->item(r, c))
                copia.setItem(r, c, new QTableWidgetItem(voce->text()));
    StampaGriglia(stampante, copia, float(MargineGrigliaTwip), float(MargineGrigliaTwip));
}

void FGrigliaVoti::CmdTorno_Click()
{
    // Before going back, the pupil is moved to the first, the menus are enabled and the main
    // window is shown; this window hides last.
    primoAlunno(m);
    AbilitaMenu(m, this);
    MostraFinestraPrincipale(m);
    hide();
}

void FGrigliaVoti::CmdEsco_Click()
{
    primoAlunno(m);
    // The pupils' recordset is moved to the first pupil before the program closes.
    ChiudiProgramma(m);
}
