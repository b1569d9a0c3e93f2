/*
 * Builds the spool, then the PDF device, printer and word processor that rest on it.
 */
#include "print/stampanti.h"

namespace print {

// Members are built in declaration order, which this list follows.
Stampanti::Stampanti(const SpoolSettings &settings, const QString &cartellaDati)
    : m_spool(settings), m_device(m_spool), m_printer(m_device), m_word(m_spool, cartellaDati)
{
}

} // namespace print
