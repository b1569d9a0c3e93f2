// The File menu's transfers of classes and libraries, the help menu, and the note on the head
// teacher's signature of the school menu.

#include "main/favvio.h"

#include "main/menu_tree.h"
#include "platform/ui/dialogs.h"
#include "transfer/fimportexport.h"
#include "transfer/pupil_lists.h"
#include "upgrade/aggiorna_archivi.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Shown before an export: every PC exchanging classes must share the site name, the school year,
// and the number and names of disciplines.
const QString AvvisoEsportazione = QStringLiteral(
    "ATTENZIONE: per evitare problemi nell'esportazione ed importazione di classi da un PC all'altro, OCCORRE che su "
    "tutti i PC sui quali si lavora con Zezezavo:\n"
    "- sia assegnato lo stesso NOME alla SEDE scolastica;\n"
    "- sia impostato lo stesso anno scolastico;\n"
    "- siano impostati stesso NUMERO e stessi NOMI delle DISCIPLINE (in particolare quelle opzionali).");

// Shown before an import: classes made under a different site name, year or discipline list may
// not be visible or correct here, so the source PC should be checked first.
const QString AvvisoImportazione = QStringLiteral(
    "ATTENZIONE: perché le classi importate siano VISIBILI su questo computer e siano CORRETTI, occorre che nel PC "
    "sul quale si è lavorato:\n"
    "- sia stato assegnato, alla SEDE scolastica, il nome usato su questo PC;\n"
    "- si sia impostato lo stesso anno scolastico;\n"
    "- siano stati impostati stesso NUMERO e stessi NOMI delle DISCIPLINE (in particolare quelle opzionali).\n"
    "\n"
    "Se non si è sicuri di ciò, è meglio verificare e modificare le impostazioni sul PC dal quale si importa, prima "
    "di procedere all'importazione.");

// What each transfer item tells the transfer window before it opens it.
struct Trasferimento {
    // Object name of the menu item; GestoriFile pairs it with the handler that runs this transfer.
    QString voce;
    // Passed both to TermineDiImportazione and to FImportExport::Apri, so it selects the transfer
    // the window runs.
    QString chiamata;
    QString avviso; // shown first, when there is one
};

// A function-local static is built once, on the first call, and its elements stay in place, so the
// handlers in GestoriFile can keep references to them.
const QList<Trasferimento> &Trasferimenti()
{
    static const QList<Trasferimento> elenco = {
        {QStringLiteral("mnexport"), chiamate::Esporta, AvvisoEsportazione},
        {QStringLiteral("mnIMPORT"), chiamate::Importa, AvvisoImportazione},
        {QStringLiteral("mnimportatuttosissi"), chiamate::TuttoSissi, {}},
        {QStringLiteral("mnAxios"), chiamate::Axios, {}},
        {QStringLiteral("mnimpostanonsissi"), chiamate::ImpostaNonSissi, {}},
        {QStringLiteral("mnimportnonsissi"), chiamate::NonSissi, {}},
        {QStringLiteral("mnexportDescritt"), chiamate::DescrittoriOut, {}},
        {QStringLiteral("mnIMPORTdescrittori"), chiamate::DescrittoriIn, {}},
        {QStringLiteral("mnExpObiett"), chiamate::ObiettiviOut, {}},
        {QStringLiteral("mnIportObiet"), chiamate::ObiettiviIn, {}},
    };
    return elenco;
}

// The optional warning comes first, then the gate, and only then the transfer window.
void trasferisci(Favvio &f, Modscheda2 &m, const Trasferimento &t)
{
    // The warning's answer is stored in m.Risposta but is not checked, so the transfer goes on
    // whatever is chosen.
    if (!t.avviso.isEmpty())
        m.Risposta = ui::MsgBox(t.avviso);
    // When TermineDiImportazione returns false, the window is neither fetched nor opened.
    if (!TermineDiImportazione(m, t.chiamata))
        return;
    FImportExport &finestra = m.finestra<FImportExport>();
    // Set before Apri, so the main window's class list is refreshed after the transfer; f is
    // captured by reference, so the callback is valid only while that Favvio exists.
    finestra.DopoImportazione = [&f] { f.ListaClassi(); };
    finestra.Apri(t.chiamata);
}

void guida(Favvio &f, Modscheda2 &m)
{
    // The page is looked for in the data folder and made absolute, so the error message shows a
    // full path.
    const QString pagina = QFileInfo(m.percorsoDati(QStringLiteral("guida.htm"))).absoluteFilePath();
    // apriPagina runs only if the file exists; a missing file and a failed open both give the same
    // message, with native separators.
    if (!QFileInfo::exists(pagina) || !f.apriPagina(QUrl::fromLocalFile(pagina)))
        m.Risposta = ui::MsgBox(QStringLiteral("Non è stato possibile aprire la guida ")
                                + QDir::toNativeSeparators(pagina) + QLatin1Char('.'));
}

void versione(Modscheda2 &m)
{
    // SCHEDE_VERSIONE is pasted into QStringLiteral, so it must expand to a string literal.
    m.Risposta = ui::MsgBox(QStringLiteral("Versione ") + QStringLiteral(SCHEDE_VERSIONE));
}

// The signature image goes into the data folder, beside the templates.
void firma(Modscheda2 &m)
{
    // Step 2 names the data folder, read from m.cartellaDati() each time the item is chosen.
    const QStringList righe = {
        QStringLiteral("Una copia della firma autografa del Dirigente può essere inserita e stampata in fondo alle "
                       "schede ed agli attestati. Per poter inserire le firme nei documenti, bisogna:"),
        QStringLiteral("1. Apporre la firma su un foglio bianco. Acquisire la firma con uno scanner e salvare "
                       "l'immagine in formato .JPG "),
        QStringLiteral("2. Aprire l'immagine con un programma di fotoritocco (Photoshop...) e ritagliarla in modo che "
                       "l'immagine contenga solo la firma. Salvare la nuova immagine nella cartella ")
            + QDir::toNativeSeparators(m.cartellaDati()) + QLatin1Char('.'),
        QStringLiteral("3. Avviare WORD e aprire un documento. ES: 'MODattestato.doc'. Portarsi in fondo al documento "
                       "e cliccare nel punto in cui si desidera inserire la firma. "),
        QStringLiteral("4. Cliccare sul menù 'Inserisci' di Word --> 'immagine da file', ed inserire l'immagine della "
                       "firma."),
        QStringLiteral("5. Cliccando sull'immagine inserita, si aggiustino posizione e dimensione."),
        QStringLiteral("6. Salvare il documento. (Attenzione a non spostare i numeri scritti sul documento...)"),
        QStringLiteral("7. Il lavoro può essere ripetuto per gli altri documenti: Pag4Q.doc, Pag4T.doc, "
                       "Pag1e4Q.doc..."),
    };
    // The steps are joined with newlines, and one more newline ends the text.
    m.Risposta = ui::MsgBox(righe.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

} // namespace

// Transfer items come first, in table order, followed by the number-of-fields, guide, version and
// signature items.
GestoriVoci GestoriFile(Favvio &f, Modscheda2 &m)
{
    GestoriVoci gestori;
    // t refers into the static list, so capturing it by reference stays valid after return; f and
    // m are captured by reference and must outlive the handlers.
    for (const Trasferimento &t : Trasferimenti())
        gestori.append({t.voce, [&f, &m, &t] { trasferisci(f, m, t); }});
    gestori << GestoriVoci{
        {QStringLiteral("MnNumeroCampi"), [&m] { MnNumeroCampi_Click(m); }},
        {QStringLiteral("mnguida"), [&f, &m] { guida(f, m); }},
        {QStringLiteral("mnVers"), [&m] { versione(m); }},
        {QStringLiteral("mnFirma"), [&m] { firma(m); }},
    };
    return gestori;
}
