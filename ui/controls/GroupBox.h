// A group box: a captioned etched frame around a group of controls.
//
// The frame runs through the middle of the caption's line and the caption
// interrupts it, so controls placed 16 pixels down sit inside the frame.
// Qt's own styles draw the caption above a frame that starts lower, which
// would cross such controls. Nothing but the picture differs from QGroupBox.
#pragma once

#include <QGroupBox>

namespace tikora {

class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tikora
