#pragma once

#include "platform/printer/printer.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace print {

// Service window of the print subsystem, never shown: its callers fill its boxes and call its
// operations while it stays hidden.
class FWORD : public QWidget {
    Q_OBJECT
public:
    explicit FWORD(printer::Printer &printer, QWidget *parent = nullptr);

    // Prints the text of Text1 on A4 portrait as a print job of its own: word-wrapped between
    // fixed margins, a new page whenever a line would start below the bottom margin.
    void PrintTextBis();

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
};

} // namespace print
