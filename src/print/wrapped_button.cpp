/*
 * Sizes and paints a push button whose caption wraps. crea turns on height-for-width, so layouts
 * ask heightForWidth, which measures the wrapped caption inside the side margins and adds room
 * above and below. paintEvent draws the button's frame with no text, then draws the caption
 * wrapped inside the same margins.
 */
#include "print/wrapped_button.h"

#include "platform/ui/widgets.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace print {

namespace {
const int Margine = 8;
const int AltezzaMinima = 40;
} // namespace

QPushButton *PulsanteACapo::crea(QWidget *genitore, const QString &nome, const QString &didascalia)
{
    auto *b = ui::Nominato(new PulsanteACapo(didascalia, genitore), nome);
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    b->setSizePolicy(politica);
    return b;
}

QSize PulsanteACapo::sizeHint() const
{
    return {240, heightForWidth(240)};
}

QSize PulsanteACapo::minimumSizeHint() const
{
    return {120, heightForWidth(120)};
}

int PulsanteACapo::heightForWidth(int larghezza) const
{
    // At 240 wide the caption is measured in 224 px, then 12 px (3 * 8 / 2) is added, and the
    // result is never below 40.
    return std::max(AltezzaMinima, altezzaTesto(larghezza) + 3 * Margine / 2);
}

int PulsanteACapo::altezzaTesto(int larghezza) const
{
    // A width of at least 1 keeps a very narrow button measurable; the 10000 height only bounds
    // the area the wrapped text is laid out in.
    const QRect spazio(0, 0, std::max(1, larghezza - 2 * Margine), 10000);
    return fontMetrics().boundingRect(spazio, Qt::TextWordWrap, text()).height();
}

void PulsanteACapo::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    // The style then draws only the frame, so the caption is not also drawn unwrapped.
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(Margine, Margine / 2, -Margine, -Margine / 2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace print
