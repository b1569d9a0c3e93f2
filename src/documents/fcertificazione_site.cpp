// The certificate window's site texts and switches (TabTrasvers), the advance switch and the choice
// of a row.

#include "documents/fcertificazione.h"

#include "documents/competence_logic.h"
#include "documents/fcertificazione_colori.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "shared/stored_text_box.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMap>

using namespace certificato;
using namespace competenze;

namespace {

// The one message every failed write of the site texts shows.
void testiNonSalvati(Modscheda2 &m, const db::DbError &e)
{
    m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile salvare i testi delle competenze: non è stato salvato "
                                           "nulla.\n\n")
                                + e.message(),
                            ui::Buttons::Ok, ui::Icon::Warning);
}

} // namespace

// Writes all the given fields in one edit and one update of the site row. It answers false when
// there is no site row, or after showing the message for a database error.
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
        testiNonSalvati(m, e);
        return false;
    }
}

void FCertificazione::Label11_Click()
{
    SalvaDescrizioni(Salvataggio::Richiesto);
}

bool FCertificazione::SalvaDescrizioni(Salvataggio modo)
{
    // Stops before anything else when there is no site row, or when the menu now shows another
    // site.
    if (!RstTrasvers || !SullaSuaSede(NienteSalvato))
        return false;
    // An optional description is taken only from a row that shows it with the pupil's subject.
    QMap<int, QString> opzionali;
    for (int riga = PrimaOpzionale; riga < PrimaTrasversale; ++riga) {
        // j is the number of the optional activity, counted from 1. Row PrimaOpzionale gives j =
        // 1, so the first entry of m_opzionali and the field txtopz1.
        const int j = riga - PrimaOpzionale + 1;
        if (!RigaInUso(riga) || !m_descrizioni[size_t(riga)].scritta())
            continue;
        // When DescrizioneOpzionale gives nothing, the row is skipped and its description is not
        // saved.
        const auto descrizione = DescrizioneOpzionale(Text2[size_t(riga)]->text(), m_opzionali.value(j - 1));
        if (!descrizione)
            continue;
        // Lengths are checked before any field is queued, so one text that is too long stops the
        // whole save.
        if (descrizione->size() > LunghezzaDescrizione(riga)) {
            m.Risposta = ui::MsgBox(QStringLiteral("La descrizione della competenza per l'attività opzionale %1 "
                                                   "supera i %2 caratteri: accorciala e salva di nuovo. Non è "
                                                   "stato salvato nulla.")
                                        .arg(j)
                                        .arg(LunghezzaDescrizione(riga)));
            return false;
        }
        opzionali.insert(riga, *descrizione);
    }
    if (siono())
        for (int i = PrimaTrasversale; i < NumeroRighe; ++i)
            if (Text2[size_t(i)]->text().isEmpty())
                Text2[size_t(i)]->setText(QStringLiteral("-"));

    // Conflicts are gathered under the site's name in the given mode.
    ConfrontoArchivio conflitti(m, QStringLiteral("la sede ") + m_sede, modo);
    QList<QPair<QString, QVariant>> campi;
    QList<QPair<CasellaArchivio *, QString>> salvate;
    // Each field is compared with the site row as it is stored now. Only the ones the conflict
    // check lets through are queued, together with their box.
    const auto considera = [&](int riga, const QString &campo, const QString &valore) {
        CasellaArchivio &c = m_descrizioni[size_t(riga)];
        if (!conflitti.daScrivere(c, RstTrasvers->text(campo)))
            return;
        campi.append({campo, valore});
        salvate.append({&c, valore});
    };
    try {
        for (int i = 0; i <= 8; ++i)
            considera(i, CampoDescrizione(i), Text2[size_t(i)]->text());
        // The key gives the field number: row PrimaOpzionale + 2 writes txtopz3.
        for (auto it = opzionali.cbegin(); it != opzionali.cend(); ++it)
            considera(it.key(), QStringLiteral("txtopz%1").arg(it.key() - PrimaOpzionale + 1), it.value());
        if (siono())
            for (int k = 1; k <= 4; ++k)
                considera(PrimaTrasversale + k - 1, QStringLiteral("trasvers%1").arg(k),
                          Text2[size_t(PrimaTrasversale + k - 1)]->text());
    } catch (const db::DbError &e) {
        // The conflicts are given back before the error message is shown.
        conflitti.restituisci();
        testiNonSalvati(m, e);
        return false;
    }
    // With no field queued the save succeeds without opening an edit.
    const bool scritto = campi.isEmpty() || ScriviTrasvers(campi);
    // Boxes are marked saved only after the site row was written.
    if (scritto)
        for (const auto &[casella, valore] : salvate)
            casella->salvata(valore);
    conflitti.restituisci();
    return scritto;
}

void FCertificazione::Label14_Click()
{
    // The switch is stored first. If it cannot be stored, the screen stays as it was.
    if (!SullaSuaSede(NienteSalvato) || !ScriviTrasvers({{QStringLiteral("siono"), true}}))
        return;
    Interruttore(Label14, Label15);
    for (int k = 0; k < 4; ++k)
        MostraDescrizione(PrimaTrasversale + k, RstTrasvers->text(QStringLiteral("trasvers%1").arg(k + 1)));
    MostraTrasversali();
}

void FCertificazione::Label15_Click()
{
    if (!SullaSuaSede(NienteSalvato) || !ScriviTrasvers({{QStringLiteral("siono"), false}}))
        return;
    Interruttore(Label15, Label14);
    // Turning the rows off writes "-" over both the text and the level of each transversal row.
    for (int i = PrimaTrasversale; i < NumeroRighe; ++i) {
        Text2[size_t(i)]->setText(QStringLiteral("-"));
        Label2[size_t(i)]->setText(QStringLiteral("-"));
    }
}

void FCertificazione::Label16_Click()
{
    // The switch is stored first. The rows are then rebuilt from the pupil's stored row.
    if (!SullaSuaSede(NienteSalvato) || !ScriviTrasvers({{QStringLiteral("opz1siono"), true}}))
        return;
    Interruttore(Label16, Label17);
    MostraOpzionali();
}

void FCertificazione::Label17_Click()
{
    if (!SullaSuaSede(NienteSalvato) || !ScriviTrasvers({{QStringLiteral("opz1siono"), false}}))
        return;
    Interruttore(Label17, Label16);
    MostraOpzionali();
}

void FCertificazione::MostraOpzionali()
{
    // The pupil's stored row is shown again. The walk restarts, and the texts lost because
    // optional activities no longer count for him are reported.
    if (!m_alunno)
        return;
    try {
        if (const Rst riga = RigaArchiviata(m, *m_alunno)) {
            const QStringList perdute = MostraRiga(*riga, false);
            RicominciaCammino();
            DaiTestiNonConservati(m, m_alunno->nomeAlunno(), perdute,
                                  QStringLiteral("Le attività opzionali non si valutano più per %1"));
        }
    } catch (const db::DbError &) {
        // Unreadable, the rows stay as shown; the save reads the row again.
    }
}

void FCertificazione::Label3_Click()
{
    // Turning the advance off highlights the label. Turning it on restarts the walk at row 0.
    // Either way the frame goes to row 0.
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
    // Choosing a row by hand works only with the advance off and a pupil shown. It also enables
    // Frame1 again, which the automatic walk disables at its end.
    if (AvanzamentoAutomatico || !m_alunno)
        return;
    SpostaCornice(riga);
    RigaCorrente = riga;
    MettiColori();
    ColoraRiga(riga, Evidenziata);
    Frame1->setEnabled(true);
}
