// The items of "Gestione GIUDIZI", "Gestione DISCIPLINE" and "Gestione DESCRITTORI": each prepares
// the judgement, grade or library window for the current class, term and pupil and shows it.

#include "main/favvio.h"

#include "exam/fammissione.h"
#include "grades/fgrigliavoti.h"
#include "grades/fstampafoglio.h"
#include "judgements/openers.h"
#include "libraries/library_menus.h"
#include "main/menu_tree.h"
#include "platform/ui/dialogs.h"
#include "print/fimpostastvoti.h"
#include "print/print_setup.h"
#include "shared/print_layout.h"
#include "shared/window_services.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

const QString SecondariaPrimoGrado = QStringLiteral("Scuola Secondaria di I grado");

void segnaVariante(Favvio &f, const QStringList &gruppo, const QString &scelta)
{
    for (const QString &nome : gruppo)
        f.voceMenu(nome)->setChecked(nome == scelta);
}

void varianteRigida(Favvio &f, const QString &voce, qint16 modo)
{
    segnaVariante(f, VariantiRigide(), voce);
    f.VaiaSchedarigid(modo);
}

void varianteFlessibile(Favvio &f, Modscheda2 &m, const QString &voce, qint16 modo)
{
    segnaVariante(f, VariantiFlessibili(), voce);
    if (!CiSonoAlunni(m))
        return;
    ApriSchedaFlessibile(m, modo);
}

// The exam judgements: the interview one starts from the first pupil, the final one keeps the
// current pupil. The main window hides until the exam window's "Menù".
void giudizioEsame(Favvio &f, Modscheda2 &m, bool finale)
{
    if (!PeriodoFinaleRaggiunto(m) || !CiSonoAlunni(m))
        return;
    if (!finale)
        PrimoAlunno(m);
    // Its "Stampa" shows the admission window, which must be there to hear it.
    m.finestra<FAmmissione>();
    ApriGiudizioEsame(m, finale);
    f.hide();
}

// The grade sheet of the current pupil, shown.
void foglioVoti(Modscheda2 &m)
{
    PreparaStampaFoglio(m);
}

void consigliOrientativi(Modscheda2 &m)
{
    if (!CiSonoAlunni(m))
        return;
    if (m.GradoScuola != SecondariaPrimoGrado || m.AnnoCorso != 3)
        m.Risposta = ui::MsgBox(QStringLiteral("...però, non è una classe terza della Secondaria di I grado..."));
    foglioVoti(m);
    m.finestra<FStampaFoglio>().MostraGiudizioOrientativo();
}

void grigliaVoti(Modscheda2 &m)
{
    if (!ClasseAperta(m))
        return;
    FGrigliaVoti &w = m.finestra<FGrigliaVoti>();
    MenuBloccati menu(m, &w);
    w.ScriviGrid();
    w.show();
    w.raise();
    menu.mantieni();
}

void modificaDiscipline(Modscheda2 &m)
{
    if (m.NrTriQua > 1)
        m.Risposta = ui::MsgBox(QStringLiteral("Attenzione: siamo nel ") + QString::number(m.NrTriQua)
                                + QStringLiteral("T/Q: NON è possibile modificare il numero, il nome e l'ordine "
                                                 "delle discipline..."));
    m.finestra<FimpostaSTVoti>().Apri();
}

} // namespace

void Favvio::VaiaSchedarigid(qint16 modo)
{
    if (CiSonoAlunni(m))
        ApriSchedaRigida(m, modo);
}

GestoriVoci GestoriGiudizi(Favvio &f, Modscheda2 &m)
{
    GestoriVoci gestori;
    for (int i = 0; i < VariantiRigide().size(); ++i) {
        const QString voce = VariantiRigide().at(i);
        gestori.append({voce, [&f, voce, i] { varianteRigida(f, voce, qint16(i + 1)); }});
    }
    for (int i = 0; i < VariantiFlessibili().size(); ++i) {
        const QString voce = VariantiFlessibili().at(i);
        gestori.append({voce, [&f, &m, voce, i] { varianteFlessibile(f, m, voce, qint16(i + 1)); }});
    }
    gestori << GestoriVoci{
        {QStringLiteral("mngiudizcolloqu"), [&f, &m] { giudizioEsame(f, m, false); }},
        {QStringLiteral("giudizfinale"), [&f, &m] { giudizioEsame(f, m, true); }},
        {QStringLiteral("mnAmmissione"),
         [&m] {
             if (!PeriodoFinaleRaggiunto(m) || !CiSonoAlunni(m))
                 return;
             FAmmissione &w = m.finestra<FAmmissione>();
             if (w.Riprendi(true))
                 return;
             PrimoAlunno(m);
             if (!w.ApriRSTammissione())
                 return;
             w.MuoviRST9();
             w.ModoAmmissione();
             w.Mostra();
         }},
        {QStringLiteral("mndiscipline"),
         [&m] {
             if (CiSonoAlunni(m))
                 foglioVoti(m);
         }},
        {QStringLiteral("mngiudiziorient"), [&m] { consigliOrientativi(m); }},
        {QStringLiteral("mngrigliadisc"), [&m] { grigliaVoti(m); }},
        // "Stampa GRIGLIA delle valutaz. discipl." of the print menu shows the same grid.
        {QStringLiteral("mnGrigliaVoti"), [&m] { grigliaVoti(m); }},
        {QStringLiteral("mndiscipline2"), [&m] { modificaDiscipline(m); }},
        {QStringLiteral("obinscheda"), [&m] { ModificaObiettivi(m); }},
        {QStringLiteral("mnNewRigid"), [&m] { AggiornaModRigido(m); }},
        {QStringLiteral("mnNewFlessibile"), [&m] { AggiornaModFlessibile(m); }},
        {QStringLiteral("mnColloquioagg"), [&m] { AggiornaColloquioEsame(m); }},
        {QStringLiteral("mnfinaleagg"), [&m] { AggiornaFinaleEsame(m); }},
    };
    return gestori;
}
