/*
 * Fills Word templates with the bookmark lists from librone_model and prints them through the Word
 * run of m.Stampa(). The minimal certificate picks its template by school grade and reports any
 * value it cannot print. The complete certificates always use a fixed template and pass over
 * missing bookmarks.
 */
#include "documents/librone_print.h"

#include "documents/librone_model.h"
#include "platform/ui/dialogs.h"
#include "platform/word/stampa_modello_word.h"
#include "print/stampanti.h"
#include "shared/state.h"

namespace {

const QString DatoMancante = QStringLiteral(
    "Non è possibile stampare: probabilmente manca almeno un dato necessario nell'archivio dell'alunno.");

void compila(Modscheda2 &m, word::Regime regime, const QString &modello, const Segnalibri &segnalibri)
{
    // If the template fails to open, nothing is written or printed. Otherwise each pair is written
    // in list order, then printed.
    word::StampaModelloWord run(m.Stampa().word(), regime, DatoMancante);
    if (!run.open(modello))
        return;
    for (const auto &[segnalibro, valore] : segnalibri)
        run.write(segnalibro, valore);
    run.print();
}

} // namespace

void StampaCertificato(Modscheda2 &m, const VistaLibrone &vista)
{
    QString modello;
    // The grades are matched by exact text. Any other grade has no template and shows the
    // missing-data message instead.
    if (m.GradoScuola == QLatin1String("Scuola Secondaria di I grado"))
        modello = QStringLiteral("giudiziolibroneclassi1e2.doc");
    else if (m.GradoScuola == QLatin1String("Scuola Primaria"))
        modello = QStringLiteral("giudiziolibroneelem.doc");
    if (modello.isEmpty()) {
        m.Risposta = ui::MsgBox(DatoMancante, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    compila(m, word::Regime::Report, modello, SegnalibriCertificatoMinimo(m, vista));
}

void StampaCertificatoCompleto(Modscheda2 &m, const VistaLibrone &vista)
{
    compila(m, word::Regime::Skip, QStringLiteral("libronecompleto.doc"), SegnalibriCertificatoCompleto(m, vista));
}

void StampaCertificatoCompletoTRIM(Modscheda2 &m, const VistaLibrone &vista)
{
    compila(m, word::Regime::Skip, QStringLiteral("libronecompletoTRIM.doc"), SegnalibriCertificatoCompleto(m, vista));
}
