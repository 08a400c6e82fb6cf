// A panel: a raised 1-pixel bevel (light top and left, dark bottom and right)
// around a field in the button-face colour, with no caption.
//
// Mouse presses on the panel itself are taken and do nothing, so they reach
// no widget behind it. Assistive technology hears it as a grouping of the
// controls on it.
#pragma once

#include <QFrame>

namespace tikora {

class BevelPanel : public QFrame {
    Q_OBJECT

public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace tikora
