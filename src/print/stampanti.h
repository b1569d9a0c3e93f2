#pragma once

#include "platform/printer/pdf_device.h"
#include "platform/printer/printer.h"
#include "platform/word/document.h"
#include "print/spool/print_spool.h"

namespace print {

// The program's printer and word processor: drawn pages and filled templates both go into one
// spool, so that a print run comes out as one document in the order it was printed.
class Stampanti {
public:
    Stampanti(const SpoolSettings &settings, const QString &cartellaDati);
    Stampanti(const Stampanti &) = delete;
    Stampanti &operator=(const Stampanti &) = delete;

    PrintSpool &spool() { return m_spool; }
    printer::Printer &printer() { return m_printer; }
    word::Application &word() { return m_word; }

private:
    // Declared in the order they must be built; they go in the reverse one.
    PrintSpool m_spool;
    printer::PdfDevice m_device;
    printer::Printer m_printer;
    word::Application m_word;
};

} // namespace print
