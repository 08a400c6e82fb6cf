#include "ui/controls/BevelPanel.h"

#include <QMouseEvent>

namespace tikora {

BevelPanel::BevelPanel(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void BevelPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void BevelPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace tikora
