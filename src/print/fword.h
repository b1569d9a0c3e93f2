#pragma once

#include "platform/printer/printer.h"
#include "platform/word/document.h"

#include <QByteArray>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace print {

// What the orientation advice puts in place of the markers of its model, as text.
struct DatiOrientamento {
    QString titolosc;
    QString nomesc;
    QString gradoScuola;
    QString indirizzosc;
    QString annoScolastico; // the label, "2008 - 2009"
    QString sex;
    QString nomeAlunno;
    QString natoa;
    QString dataNascita;
    QString classe;
    QString sezione;
    QString consiglio; // the advice as the orientation window's box holds it
    QString cittascuola;
    QString oggi; // today's date, dd/MM/yyyy
    QString dirigentesc;
};

// Service window of the print subsystem, never shown: its callers fill its boxes and call its
// operations while it stays hidden.
class FWORD : public QWidget {
    Q_OBJECT
public:
    // `documenti` receives the filled rich-text document that CMDSTAMPA prints: the print spool.
    explicit FWORD(printer::Printer &printer, word::DocumentSink *documenti = nullptr, QWidget *parent = nullptr);

    // Prints the text of Text1 on A4 portrait as a print job of its own: word-wrapped between
    // fixed margins, a new page whenever a line would start below the bottom margin.
    void PrintTextBis();

    // Loads the orientation model (its full path) and puts the data in place of its markers; the
    // document waits in TxtMAIN for CMDSTAMPA. Every marker is looked for before anything is
    // replaced: a model that cannot be read or lacks a marker is reported, and then the box is
    // left empty so that nothing is printed. False then.
    bool CopiaGiudizioOrientativo(const QString &modello, const DatiOrientamento &dati);
    // Prints the document that TxtMAIN holds; nothing when it holds none.
    void CMDSTAMPA_Click();
    // The filled document (RTF) that TxtMAIN shows as text.
    const QByteArray &Documento() const { return m_documento; }

    // Text printed by PrintTextBis; each line of the box is a paragraph.
    QPlainTextEdit *Text1;
    // Alignment of Text1's lines (0 left, 1 right, 2 centred): the box is left-aligned.
    int Text1Alignment = 0;
    QTextEdit *TxtMAIN;
    QPushButton *CMDSTAMPA;
    QPushButton *CmdTorna;
    QPushButton *CmdMenu;
    QPushButton *Command4;

    // Margins and text area of the last PrintTextBis, in millimetres.
    double BordoSinistro = 0;
    double BordoDestro = 0;
    double BordoAlto = 0;
    double BordoBasso = 0;
    double LarghezzaRiga = 0;
    double AltezzaTesto = 0;

private:
    printer::Printer &m_printer;
    word::DocumentSink *m_documenti;
    QByteArray m_documento;
};

} // namespace print
