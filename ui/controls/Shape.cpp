/*
 * Paints two nested fills, black and then the brush colour one pixel further in, so the rim left
 * uncovered forms the outline.
 */
#include "ui/controls/Shape.h"

#include <QPainter>

namespace tikora {

Shape::Shape(QWidget* parent)
    : QWidget(parent) {}

void Shape::SetBrushColor(const QColor& color) {
    if (color == brush_) {
        return;
    }
    brush_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

} // namespace tikora
