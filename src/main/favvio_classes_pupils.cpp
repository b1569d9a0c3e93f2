// The pupils of the current class from the main window: the pupil chooser and the menu items that
// open the pupil register.

#include "main/favvio.h"

#include "classes/class_frames.h"
#include "classes/class_lists.h"
#include "classes/frmaggiornaalunni.h"
#include "classes/open_class.h"
#include "main/menu_tree.h"
#include "shared/window_services.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

// The chooser lists the pupils of the class open, and keeps each one's row to find him by.
void Favvio::ListaAlunni()
{
    m_alunniElencati = RigheAlunni(m);
    Frame12->ComboALUNNI->clear();
    for (const RigaMostrata &alunno : m_alunniElencati)
        Frame12->ComboALUNNI->addItem(alunno.nomeAlunno());
    Frame12->ComboALUNNI->setCurrentIndex(-1);
    IndiceAlunno = -1;
}

void Favvio::mnListaAlunni_Click()
{
    if (!ClasseAperta(m))
        return;
    ListaAlunni();
    mostraFrame(Frame12);
}

// A pupil picked in the list becomes the current pupil only with "OK, ho fatto".
void Favvio::ComboALUNNI_Click()
{
    IndiceAlunno = Frame12->ComboALUNNI->currentIndex();
}

// The pupil picked becomes the current one, found by his row in the class the chooser lists: one
// no longer there, or of a class no longer in use, is not taken for another.
void Favvio::CmdAlunnoScelto_Click()
{
    if (IndiceAlunno >= 0 && IndiceAlunno < m_alunniElencati.size()) {
        std::optional<RigaMostrata> scelto = m_alunniElencati.at(IndiceAlunno);
        if (!RiportaSullAlunnoMostrato(m, scelto, m.NomeClasse, m.RstAlunni.get(),
                                       QStringLiteral("non è diventato l'alunno corrente"))) {
            CmdAnnulla_Click();
            return;
        }
        CaricaAlunno(m);
    }
    AggiornaBarraStato(m);
    chiudiFrame(Frame12);
}

void Favvio::CmdAnnulla_Click()
{
    chiudiFrame(Frame12);
}

void Favvio::mnTabAlunni_Click()
{
    if (!ClasseAperta(m))
        return;
    frmAggiornaAlunni &registro = m.finestra<frmAggiornaAlunni>();
    MenuBloccati menu(m, &registro);
    registro.MSFlexGrid1->show();
    registro.Frame2->hide();
    if (m.ModalitaStampa == 2 || m.ModalitaStampa == 7 || m.ModalitaStampa == 8)
        registro.SoloGlobale();
    else if (m.ModalitaStampa >= 0 && m.ModalitaStampa <= 15)
        registro.MostraGrid();
    registro.Label5->setText(m.NomeClasse);
    registro.mostra(QStringLiteral("Aggiorna dati personali alunni"));
    menu.mantieni();
}

void Favvio::mn2o3quqdtrim_Click()
{
    if (!ClasseAperta(m))
        return;
    frmAggiornaAlunni &registro = m.finestra<frmAggiornaAlunni>();
    MenuBloccati menu(m, &registro);
    registro.MostraGrid();
    if (m.TrimQuad == QLatin1String("TRIMESTRE")) {
        registro.CmdCrea2o3oTQ->setText(QStringLiteral("Crea archivio del 2° e/o 3° Trim. della classe ") + m.NomeClasse);
        registro.Command1->setText(QStringLiteral("Crea archivio del 2° e/o 3° Trim. per TUTTE LE CLASSI della sede ") +
                                   m.AliasSede);
    } else {
        registro.CmdCrea2o3oTQ->setText(QStringLiteral("Crea archivio del 2° Quad. della classe ") + m.NomeClasse);
        registro.Command1->setText(QStringLiteral("Crea archivio del 2° Quad. per TUTTE LE CLASSI della sede ") +
                                   m.AliasSede);
    }
    registro.MSFlexGrid1->hide();
    registro.Frame2->show();
    registro.Label5->setText(m.NomeClasse);
    registro.mostra(QStringLiteral("Crea archivio per 2° T/Q e 3° T"));
    menu.mantieni();
}
