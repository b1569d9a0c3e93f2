/*
 * Gathers the certificate's values and prints them into a Word template. The values come from the
 * site's row of TabTrasvers, the school's row, the pupil's stored row and the window's widgets,
 * and each is written to its bookmark before one print. On A3 printed one side at a time, the run
 * waits on the spool for the outer side. It then asks the user to put the sheet back and prints
 * the inner side from a second template. Each unreadable value becomes empty instead of stopping
 * the print.
 */
#include "documents/competence_print.h"

#include "documents/competence_logic.h"
#include "documents/fcertificazione.h"
#include "documents/fcertificazione_colori.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/stampanti.h"

#include <QComboBox>
#include <QLineEdit>

using namespace competenze;

namespace {

// Yields the named field of the current row, or an empty QVariant when the record set is null,
// stands before the first or after the last row, or the read throws.
QVariant campo(const Rst &rst, const QString &nome)
{
    try {
        if (rst && !rst->bof() && !rst->eof())
            return rst->value(nome);
    } catch (const db::DbError &) {
    }
    return {};
}

// The row of TabTrasvers of site `alias`, or the template row when the site has none. A record set
// of its own: RstIndicatori holds the phrases of a judgement window that may be open meanwhile.
Rst rigaSede(Modscheda2 &m, const QString &alias)
{
    // Any database error while finding or opening the row gives nullptr, which campo then reads as
    // empty values.
    try {
        Rst riga = certificato::RigaSede(m, alias);
        if (riga->recordCount() == 0)
            riga = m.DBIndicatori->openRecordset(QStringLiteral("TabTrasvers"));
        if (riga->recordCount() > 0)
            riga->moveFirst();
        return riga;
    } catch (const db::DbError &) {
        return nullptr;
    }
}

} // namespace

EsitoCertificazione StampaCertificazione(Modscheda2 &m, FCertificazione &f)
{
    // Without DBIndicatori the site row stays null, so siono and opz1siono come out false and the
    // four transversal names empty.
    const Rst sede = m.DBIndicatori ? rigaSede(m, f.Sede()) : nullptr;
    DatiCertificato d;
    d.siono = campo(sede, QStringLiteral("siono")).toBool();
    d.opz1siono = campo(sede, QStringLiteral("opz1siono")).toBool();
    for (int k = 0; k < 4; ++k)
        d.trasvers[size_t(k)] = campo(sede, QStringLiteral("trasvers%1").arg(k + 1));
    d.titolosc = campo(m.RstScuola, QStringLiteral("titolosc"));
    d.nomesc = campo(m.RstScuola, QStringLiteral("nomesc"));
    d.indirizzosc = campo(m.RstScuola, QStringLiteral("indirizzosc"));
    d.cittascuola = campo(m.RstScuola, QStringLiteral("cittascuola"));
    d.dirigentesc = campo(m.RstScuola, QStringLiteral("dirigentesc"));
    d.sex = campo(m.RstCertificazione, QStringLiteral("sex"));
    d.natoa = campo(m.RstCertificazione, QStringLiteral("natoa"));
    d.data_nascita = campo(m.RstCertificazione, QStringLiteral("data_nascita"));
    d.esame = campo(m.RstCertificazione, QStringLiteral("esame"));
    d.data = campo(m.RstCertificazione, QStringLiteral("data"));
    d.classe = f.Label4->text();
    d.alunno = f.LabAlun->text();
    for (int i = 0; i < NumeroRighe; ++i) {
        d.livelli[size_t(i)] = f.Label2[size_t(i)]->text();
        d.descrizioni[size_t(i)] = f.Text2[size_t(i)]->text();
    }
    d.ambiti = f.Text1->text();
    d.oreSettimanali = f.Combo2->currentText();
    d.oreOpzionali = f.Combo3->currentText();
    d.materieOpzionali = f.Label10->text();

    // Only an A3 template printed without duplex needs the second pass; A4 and A3Duplex finish
    // after the first print.
    const bool a3UnLato = !f.ModelloA4 && f.LatiCertificato != A3Duplex;
    {
        // The braces end the life of `stampa` before the spool is asked about the sheet.
        word::StampaModelloWord stampa(m.Stampa().word(), word::Regime::Skip);
        // A template that will not open prints nothing and ends a class run as Interrotta.
        if (!stampa.open(ModelloCertificato(f.ModelloA4, f.LatiCertificato, d.siono, d.opz1siono)))
            return EsitoCertificazione::Interrotta;
        for (const Segnalibro &s : SegnalibriCertificato(d))
            stampa.write(s.nome, s.valore);
        stampa.print();
    }
    if (!a3UnLato)
        return EsitoCertificazione::Stampata;
    // The spool's answer picks the outcome: Out goes on to the inner side, CardNotOut ends this
    // pupil as NonUscita, RunStops ends the run as Interrotta.
    switch (m.Stampa().spool().beforePrompt(print::Prompt::SheetBack)) {
    case print::SheetsOut::Out:
        break;
    case print::SheetsOut::CardNotOut:
        return EsitoCertificazione::NonUscita;
    case print::SheetsOut::RunStops:
        return EsitoCertificazione::Interrotta;
    }
    // The user's answer is stored in m.Risposta, but the inner side follows whatever it is.
    m.Risposta = ui::MsgBox(QStringLiteral("Terminata la stampa di Pag. 1 e 4, rimetti nel cassetto il foglio e clicca "
                                           "su OK per completare la stampa"));
    return StampaCertif_A3_SecPag(m) ? EsitoCertificazione::Stampata : EsitoCertificazione::Interrotta;
}

bool StampaCertif_A3_SecPag(Modscheda2 &m)
{
    // Opens the fixed SecondaFacciataA3 template and prints it with no bookmark written; false
    // only when the template will not open.
    word::StampaModelloWord stampa(m.Stampa().word(), word::Regime::Skip);
    if (!stampa.open(SecondaFacciataA3))
        return false;
    stampa.print();
    return true;
}
