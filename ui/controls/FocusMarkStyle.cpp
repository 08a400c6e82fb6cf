/*
 * Replaces one primitive of the wrapped style, the focus rectangle, with a plain one-pixel
 * outline, and forwards the others untouched.
 */
#include "ui/controls/FocusMarkStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace tikora {

FocusMarkStyle::FocusMarkStyle()
    : QProxyStyle(QApplication::style()->name()) {}

QColor FocusOutlineColor(const QPalette& palette) {
    // Never lighter than the style's own cap for a highlighted outline.
    constexpr int MaxLightness = 160;
    // A white highlight darkens to lightness 204 and is then capped at 160; hue and saturation
    // stay as they were.
    QColor color = palette.color(QPalette::Highlight).darker(125);
    if (color.lightness() > MaxLightness) {
        color.setHsl(color.hslHue(), color.hslSaturation(), MaxLightness);
    }
    return color;
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (!(option->state & State_KeyboardFocusChange)) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(FocusOutlineColor(option->palette));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen paints one pixel beyond the given width and height, so the rectangle shrinks
    // by one to stay inside the option's box.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace tikora
