/*
 * A hidden widget that does two print jobs through the printer and document interfaces it is
 * given. PrintTextBis lays out the plain text of Text1 as paragraphs on A4 portrait pages between
 * fixed millimetre margins. CopiaGiudizioOrientativo reads an RTF model and finds each marker in
 * order in its visible text. It then replaces every marker, from the last one in the text to the
 * first, and keeps the result in m_documento. CMDSTAMPA_Click passes that stored document to the
 * sink, so it does nothing until a fill has succeeded.
 */
#include "print/fword.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/word/rtf_markers.h"
#include "print/print_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace print {

// `documenti` may be null: the window still fills documents, but CMDSTAMPA then hands nothing on.
// Every widget is a child of this window, which owns it.
FWORD::FWORD(printer::Printer &printer, word::DocumentSink *documenti, QWidget *parent)
    : QWidget(parent),
      Text1(new QPlainTextEdit(this)),
      TxtMAIN(new QTextEdit(this)),
      CMDSTAMPA(new QPushButton(QStringLiteral("Stampa"), this)),
      CmdTorna(new QPushButton(QStringLiteral("Torna"), this)),
      CmdMenu(new QPushButton(QStringLiteral("Menù"), this)),
      Command4(new QPushButton(QStringLiteral("esco"), this)),
      m_printer(printer),
      m_documenti(documenti)
{
    setObjectName(QStringLiteral("FWORD"));
    Text1->setObjectName(QStringLiteral("Text1"));
    TxtMAIN->setObjectName(QStringLiteral("TxtMAIN"));
    CMDSTAMPA->setObjectName(QStringLiteral("CMDSTAMPA"));
    CmdTorna->setObjectName(QStringLiteral("CmdTorna"));
    CmdMenu->setObjectName(QStringLiteral("CmdMenu"));
    Command4->setObjectName(QStringLiteral("Command4"));

    // The windows these buttons lead to are not part of the program yet.
    for (QPushButton *b : {CmdTorna, CmdMenu, Command4})
        b->setEnabled(false);
    // Only CMDSTAMPA is wired to a handler; the other three buttons stay disabled and unconnected.
    connect(CMDSTAMPA, &QPushButton::clicked, this, &FWORD::CMDSTAMPA_Click);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {CMDSTAMPA, CmdTorna, CmdMenu, Command4})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    // The stretch factor of 1 gives TxtMAIN all the spare height, while Text1 and the button row
    // keep their natural size.
    layout->addWidget(TxtMAIN, 1);
    layout->addLayout(buttons);

    ui::OccupaSchermo(*this, 800);
}

void FWORD::PrintTextBis()
{
    // Millimetre scale is set first, so the scaleWidth and scaleHeight read below are in the same
    // unit as the margins.
    m_printer.setScaleMode(printer::ScaleMode::Millimetre);
    m_printer.setPaperSize(printer::PaperA4);
    m_printer.setOrientation(printer::Portrait);
    BordoSinistro = 20;
    BordoDestro = 20;
    BordoAlto = 20;
    BordoBasso = 30;
    m_printer.setFontName(QStringLiteral("Arial"));
    m_printer.setFontSize(10);
    // With a page 210 mm wide and 297 mm high, the line is 210 − 20 − 20 = 170 mm and the text
    // height is 297 − 20 − 30 = 247 mm, so text stops at 20 + 247 = 267 mm.
    LarghezzaRiga = m_printer.scaleWidth() - BordoSinistro - BordoDestro;
    AltezzaTesto = m_printer.scaleHeight() - BordoAlto - BordoBasso;
    m_printer.setCurrentX(BordoSinistro);
    m_printer.setCurrentY(BordoAlto);

    const TextBlock block{BordoSinistro, BordoDestro, LarghezzaRiga};
    // The page limits are the left margin, the top margin and the lowest y at which a line may
    // start.
    const TextPages pages{BordoSinistro, BordoAlto, BordoAlto + AltezzaTesto};
    // Tested before every line, not only between paragraphs, so that a long paragraph goes on
    // to the next page instead of running off this one.
    const auto pageBreak = [this, &pages] { breakPageBeforeLine(m_printer, pages); };
    for (const QString &paragraph : paragraphs(Text1->toPlainText()))
        printParagraph(m_printer, block, paragraph, Text1Alignment, pageBreak);
    // The closing blank line gets the same page-break check as every other line, so it cannot fall
    // below the bottom margin.
    pageBreak();
    StampaRigaAllineata(m_printer, block, QString(), Text1Alignment);
    // endDoc ends the job, so each call to PrintTextBis is a separate print job.
    m_printer.endDoc();
}

namespace {

using word::rtf::Alignment;

// A marker of the orientation model: the text, where it is looked for and what takes its place.
struct Marcatore {
    QString testo;
    QString valore;
    Alignment allineamento;
};

// Builds the message for a model whose first marker is missing. It names the model's folder with
// native separators and its file name, and joins the steps with CR LF.
QString MessaggioModelloVecchio(const QString &modello)
{
    const QString cartella = QDir::toNativeSeparators(QFileInfo(modello).absolutePath());
    return QStringList{
        QStringLiteral("Il modello del documento da stampare appartiene ad una versione precedente del programma e "
                       "DEVE essere aggiornato. Chiuda il programma e proceda così:"),
        QStringLiteral("1. Avvii WORD ed apra, in %1, il file '%2'").arg(cartella, QFileInfo(modello).fileName()),
        QStringLiteral("2. Sostituisca tutti i segnalibri numerici seguiti da una 'a' (p.es. '1a', '2a', '5a') con "
                       "lo stesso numero, ma seguito da 2 'aa'"),
        QStringLiteral("3. Esempi: sostituisca '1a' con  '1aa'; '2a' con '2aa',  eccetera..."),
        QStringLiteral("4. Salvi il documento."),
        QStringLiteral("5. Chiuda WORD e riavvii il programma"),
    }.join(QLatin1String("\r\n"));
}

} // namespace

bool FWORD::CopiaGiudizioOrientativo(const QString &modello, const DatiOrientamento &d)
{
    // Both are cleared before anything can fail, so a failed fill leaves no stale document for
    // CMDSTAMPA to print.
    m_documento.clear();
    TxtMAIN->clear();
    m_printer.setPaperSize(printer::PaperA4);
    m_printer.setOrientation(printer::Portrait);
    QFile file(modello);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::MsgBox(QStringLiteral("Non è possibile leggere il modello del consiglio orientativo %1: "
                                  "il consiglio non viene stampato.")
                       .arg(QDir::toNativeSeparators(modello)));
        return false;
    }
    QByteArray documento = file.readAll();
    // Markers are searched in the visible text, not in the RTF bytes. The positions found are
    // indexes into that text, which is what replaceVisibleText takes.
    const QString testo = word::rtf::visibleText(documento);

    // A sex other than "F" or "M" takes the masculine forms, so that no marker is ever printed.
    const bool femmina = d.sex == QLatin1String("F");
    // The order of this list matters: each entry's index is the `passo` that finestra uses to
    // choose where it is searched for.
    const QList<Marcatore> marcatori = {
        {QStringLiteral("1aa"), d.titolosc, Alignment::Center},
        {QStringLiteral("2aa"), d.nomesc, Alignment::Center},
        {QStringLiteral("5aa"), d.gradoScuola, Alignment::Center},
        {QStringLiteral("99aa"), d.indirizzosc, Alignment::Center},
        {QStringLiteral("Anno scolastico 4"), QStringLiteral("Anno scolastico ") + d.annoScolastico, Alignment::Center},
        {QStringLiteral("29aa"), femmina ? QStringLiteral("all'alunna ") : QStringLiteral("all'alunno "), Alignment::Center},
        {QStringLiteral("38aa"), d.nomeAlunno, Alignment::Center},
        {QStringLiteral("44aa"),
         (femmina ? QStringLiteral("nata a ") : QStringLiteral("nato a ")) + d.natoa + QStringLiteral(" il ") + d.dataNascita,
         Alignment::Center},
        {QStringLiteral("Classe 8°"), QStringLiteral("Classe ") + d.classe + QLatin1Char('^'), Alignment::Center},
        {QStringLiteral("Sezione 9"), QStringLiteral("Sezione ") + d.sezione, Alignment::Center},
        {QStringLiteral("54aa"), d.consiglio, Alignment::Left},
        {QStringLiteral("55aa"), QString(), Alignment::Unchanged},
        {QStringLiteral("59aa"), d.cittascuola + QStringLiteral("   il ") + d.oggi.left(10), Alignment::Unchanged},
        {QStringLiteral("56aa"), d.dirigentesc, Alignment::Unchanged},
    };
    // Where each marker is looked for in the model: from the place of the one before (the date of
    // birth from 100 before the name), up to a fixed position; the last four anywhere.
    const qsizetype tutto = testo.size();
    // Returns the start of the search and an absolute end that the whole match must fit before.
    // For example, if "1aa" is at 40, then "2aa" is searched from 40 and must end by 100. For
    // "44aa" (step 7), if "38aa" is at 350, the search starts at 250 and the match must end by
    // 500.
    const auto finestra = [tutto](int passo, qsizetype precedente) -> std::pair<qsizetype, qsizetype> {
        switch (passo) {
        case 0:
            return {1, 100};
        case 1:
        case 2:
            return {precedente, 100};
        case 3:
            return {precedente, 200};
        case 7:
            return {qMax<qsizetype>(0, precedente - 100), 500};
        case 10:
            return {precedente, tutto};
        case 11:
        case 12:
        case 13:
            return {1, tutto};
        default:
            return {precedente, 500};
        }
    };
    QList<qsizetype> posizioni;
    qsizetype precedente = 0;
    for (int passo = 0; passo < marcatori.size(); ++passo) {
        const auto [da, a] = finestra(passo, precedente);
        const QString &cercato = marcatori[passo].testo;
        const qsizetype trovato = testo.indexOf(cercato, da);
        // A match that runs past the limit counts as missing. For example, "2aa" found at 98 ends
        // at 101, which is more than 100, so the fill fails.
        if (trovato < 0 || trovato + cercato.size() > a) {
            // Only a missing first marker is read as an old-format model; any later gap names the
            // missing placeholder instead.
            if (passo == 0)
                ui::MsgBox(MessaggioModelloVecchio(modello));
            else
                ui::MsgBox(QStringLiteral("Nel modello %1 manca il segnaposto \"%2\": il consiglio orientativo "
                                          "non viene stampato.")
                               .arg(QDir::toNativeSeparators(modello), cercato));
            // The fill returns before any replacement, so the local copy of the model is simply
            // dropped and the box stays empty.
            return false;
        }
        posizioni.append(trovato);
        // Every position is recorded, including those of the last three markers, which finestra
        // searches without using it.
        precedente = trovato;
    }
    // From the last place in the text to the first, so that the places found stay true; a value
    // that holds a marker's text is never taken for it.
    QList<int> ordine;
    for (int k = 0; k < marcatori.size(); ++k)
        ordine.append(k);
    // Sorting the indexes by position, highest first, means each replacement changes only text
    // after the positions still to be used. For example, if "56aa" is at 900 and "59aa" at 850,
    // "56aa" is replaced first, and index 850 still points at "59aa".
    std::sort(ordine.begin(), ordine.end(), [&posizioni](int x, int y) { return posizioni[x] > posizioni[y]; });
    for (int k : ordine)
        word::rtf::replaceVisibleText(documento, posizioni[k], marcatori[k].testo.size(), marcatori[k].valore,
                                      marcatori[k].allineamento);
    // The RTF is kept for CMDSTAMPA, while the box shows only its visible text.
    m_documento = documento;
    TxtMAIN->setPlainText(word::rtf::visibleText(documento));
    return true;
}

void FWORD::CMDSTAMPA_Click()
{
    // There is nothing to print after a failed fill, before any fill, or when the window was built
    // without a sink.
    if (m_documento.isEmpty() || !m_documenti)
        return;
    try {
        // A failure to hand the document on is reported, and any document stored earlier stays in
        // place. Only std::exception is caught.
        m_documenti->addDocument(m_documento, QStringLiteral("GiudizioOrientativo.rtf"));
    } catch (const std::exception &) {
        ui::MsgBox(QStringLiteral("Stampa non riuscita..."));
    }
}

} // namespace print
