#include "print/fword.h"

#include "platform/ui/screen.h"
#include "print/print_text.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace print {

FWORD::FWORD(printer::Printer &printer, QWidget *parent)
    : QWidget(parent),
      Text1(new QPlainTextEdit(this)),
      TxtMAIN(new QTextEdit(this)),
      CMDSTAMPA(new QPushButton(QStringLiteral("Stampa"), this)),
      CmdTorna(new QPushButton(QStringLiteral("Torna"), this)),
      CmdMenu(new QPushButton(QStringLiteral("Menù"), this)),
      Command4(new QPushButton(QStringLiteral("esco"), this)),
      m_printer(printer)
{
    setObjectName(QStringLiteral("FWORD"));
    Text1->setObjectName(QStringLiteral("Text1"));
    TxtMAIN->setObjectName(QStringLiteral("TxtMAIN"));
    CMDSTAMPA->setObjectName(QStringLiteral("CMDSTAMPA"));
    CmdTorna->setObjectName(QStringLiteral("CmdTorna"));
    CmdMenu->setObjectName(QStringLiteral("CmdMenu"));
    Command4->setObjectName(QStringLiteral("Command4"));

    // The windows these buttons lead to are not part of the program yet.
    for (QPushButton *b : {CMDSTAMPA, CmdTorna, CmdMenu, Command4})
        b->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {CMDSTAMPA, CmdTorna, CmdMenu, Command4})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addWidget(TxtMAIN, 1);
    layout->addLayout(buttons);

    ui::OccupaSchermo(*this, 800);
}

void FWORD::PrintTextBis()
{
    m_printer.setScaleMode(printer::ScaleMode::Millimetre);
    m_printer.setPaperSize(printer::PaperA4);
    m_printer.setOrientation(printer::Portrait);
    BordoSinistro = 20;
    BordoDestro = 20;
    BordoAlto = 20;
    BordoBasso = 30;
    m_printer.setFontName(QStringLiteral("Arial"));
    m_printer.setFontSize(10);
    LarghezzaRiga = m_printer.scaleWidth() - BordoSinistro - BordoDestro;
    AltezzaTesto = m_printer.scaleHeight() - BordoAlto - BordoBasso;
    m_printer.setCurrentX(BordoSinistro);
    m_printer.setCurrentY(BordoAlto);

    const TextBlock block{BordoSinistro, BordoDestro, LarghezzaRiga};
    // Tested before every line, not only between paragraphs, so that a long paragraph goes on
    // to the next page instead of running off this one.
    const auto pageBreak = [this] {
        if (m_printer.currentY() > BordoAlto + AltezzaTesto) {
            m_printer.newPage();
            m_printer.setCurrentX(BordoSinistro);
            m_printer.setCurrentY(BordoAlto);
        }
    };
    QString text = Text1->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    for (const QString &paragraph : paragraphs(text))
        printParagraph(m_printer, block, paragraph, Text1Alignment, pageBreak);
    pageBreak();
    StampaRigaAllineata(m_printer, block, QString(), Text1Alignment);
    m_printer.endDoc();
}

} // namespace print
