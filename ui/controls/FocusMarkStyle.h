// The window's style with a focus mark that stands out: the rectangle that
// marks a focused check box is drawn opaque, in the outline colour the style
// gives a focused field or button, rather than in the faint tint the style
// uses (about 1.7 : 1 against the button face, where 3 : 1 is the least a
// mark must have to be seen).
//
// As in the style it wraps, the mark shows only once the keyboard has moved
// the focus in the window. Everything else is the wrapped style's.
#pragma once

#include <QProxyStyle>

namespace tikora {

class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps a fresh instance of the application's style, owned by this one.
    FocusMarkStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// The outline colour of a focused control in `palette`: the highlight,
// darkened as the style darkens it for the frames of focused fields.
QColor FocusOutlineColor(const QPalette& palette);

} // namespace tikora
