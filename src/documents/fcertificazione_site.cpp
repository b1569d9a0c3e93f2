// The certificate window's site texts and switches (TabTrasvers), the advance switch and the choice
// of a row.

#include "documents/fcertificazione.h"

#include "documents/competence_logic.h"
#include "documents/fcertificazione_colori.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace certificato;
using namespace competenze;

bool FCertificazione::ScriviTrasvers(const QList<QPair<QString, QVariant>> &campi)
{
    if (!RstTrasvers)
        return false;
    try {
        RstTrasvers->edit();
        for (const auto &[campo, valore] : campi)
            RstTrasvers->setValue(campo, valore);
        RstTrasvers->update();
        return true;
    } catch (const db::DbError &e) {
        if (RstTrasvers->editMode() != db::Recordset::EditMode::None)
            RstTrasvers->cancelUpdate();
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile salvare i testi delle competenze: non è stato "
                                               "salvato nulla.\n\n")
                                    + QString::fromStdString(e.what()),
                                ui::Buttons::Ok, ui::Icon::Warning);
        return false;
    }
}

void FCertificazione::Label11_Click()
{
    if (!RstTrasvers)
        return;
    QList<QPair<QString, QVariant>> campi;
    for (int i = 0; i <= 8; ++i)
        campi.append({CampoDescrizione(i), Text2[size_t(i)]->text()});
    // An optional description is taken only from a row that shows it with the pupil's subject.
    if (m_alunno && opz1siono()) {
        try {
            const QVariant n = m.RstCertificazione->value(QStringLiteral("nummatopz"));
            const int numero = NumeroOpzionali(n);
            for (int j = 1; j <= numero; ++j) {
                const auto descrizione = DescrizioneOpzionale(
                    Text2[size_t(8 + j)]->text(), m.RstCertificazione->text(QStringLiteral("nomeopz%1").arg(j)));
                if (!descrizione)
                    continue;
                if (descrizione->size() > LunghezzaDescrizione(8 + j)) {
                    m.Risposta = ui::MsgBox(QStringLiteral("La descrizione della competenza per l'attività opzionale %1 "
                                                           "supera i %2 caratteri: accorciala e salva di nuovo. Non è "
                                                           "stato salvato nulla.")
                                                .arg(j)
                                                .arg(LunghezzaDescrizione(8 + j)));
                    return;
                }
                campi.append({QStringLiteral("txtopz%1").arg(j), *descrizione});
            }
        } catch (const db::DbError &) {
        }
    }
    if (siono()) {
        for (int k = 1; k <= 4; ++k) {
            QLineEdit *t = Text2[size_t(12 + k)];
            if (t->text().isEmpty())
                t->setText(QStringLiteral("-"));
            campi.append({QStringLiteral("trasvers%1").arg(k), t->text()});
        }
    }
    ScriviTrasvers(campi);
}

void FCertificazione::Label14_Click()
{
    if (!ScriviTrasvers({{QStringLiteral("siono"), true}}))
        return;
    Interruttore(Label14, Label15);
    for (int k = 0; k < 4; ++k)
        Text2[size_t(PrimaTrasversale + k)]->setText(RstTrasvers->text(QStringLiteral("trasvers%1").arg(k + 1)));
}

void FCertificazione::Label15_Click()
{
    if (!ScriviTrasvers({{QStringLiteral("siono"), false}}))
        return;
    Interruttore(Label15, Label14);
    for (int i = PrimaTrasversale; i < NumeroRighe; ++i) {
        Text2[size_t(i)]->setText(QStringLiteral("-"));
        Label2[size_t(i)]->setText(QStringLiteral("-"));
    }
}

void FCertificazione::Label16_Click()
{
    if (!ScriviTrasvers({{QStringLiteral("opz1siono"), true}}))
        return;
    Interruttore(Label16, Label17);
    MuoviRst4();
}

void FCertificazione::Label17_Click()
{
    if (!ScriviTrasvers({{QStringLiteral("opz1siono"), false}}))
        return;
    Interruttore(Label17, Label16);
    MuoviRst4();
}

void FCertificazione::Label3_Click()
{
    if (AvanzamentoAutomatico) {
        Label3->setText(Label3Spento);
        AvanzamentoAutomatico = false;
        colora(Label3, Evidenziata);
    } else {
        Label3->setText(Label3Riacceso);
        AvanzamentoAutomatico = true;
        colora(Label3, AvanzamentoAcceso);
        RigaCorrente = 0;
    }
    MettiColori();
    SpostaCornice(0);
}

void FCertificazione::Text2_Click(int riga)
{
    if (AvanzamentoAutomatico || !m_alunno)
        return;
    SpostaCornice(riga);
    RigaCorrente = riga;
    MettiColori();
    ColoraRiga(riga, Evidenziata);
    Frame1->setEnabled(true);
}
