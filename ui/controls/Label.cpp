#include "ui/controls/Label.h"

#include "ui/controls/GlyphPictures.h"

#include <QPainter>

namespace tikora {

Label::Label(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
}

// Text it cannot draw from pictures goes to QLabel, as does every label that
// does not keep them.
void Label::paintEvent(QPaintEvent* event) {
    if (!keepGlyphs_ || !DrawsFromGlyphPictures(text(), alignment())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QColor color =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    DrawFromGlyphPictures(painter, contentsRect(), alignment(), text(), font(), color,
                          devicePixelRatioF());
}

} // namespace tikora
