#include "ui/controls/Button.h"

namespace tikora {

Button::Button(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    // Outside a dialog QPushButton takes Enter only when auto-default.
    setAutoDefault(true);
}

} // namespace tikora
