/*
 * Paints the whole group box itself, without the style: first the two frame lines, then the
 * caption over them.
 */
#include "ui/controls/GroupBox.h"

#include <QPainter>

namespace tikora {
namespace {

constexpr int CaptionLeft = 8;
constexpr int CaptionPadding = 2;

} // namespace

GroupBox::GroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    // One pixel is left free at the right and bottom for the light line. With a line height of 16,
    // the frame's top is at 8.
    const QRect frame(0, frameTop, width() - 1, height() - frameTop - 1);

    // An etched line: dark, with a light one a pixel down and right.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Mid));
    // Drawn second, so the dark line wins where the two cross.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QString caption = title();
    if (caption.isEmpty()) {
        return;
    }
    const QRect captionRect(CaptionLeft, 0, metrics.horizontalAdvance(caption) + 2 * CaptionPadding,
                            metrics.height());
    // Erases the frame behind the caption, so it must follow the lines.
    painter.fillRect(captionRect, palette().color(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter, caption);
}

} // namespace tikora
