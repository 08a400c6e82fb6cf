// The check box is Qt's own: QCheckBox::toggled(bool) is sent both when the
// user toggles the box (click, Space) and when the program calls setChecked()
// with a different state, and not when the state stays the same. The window
// connects its click handler to toggled.
#pragma once

#include <QCheckBox>

namespace tikora {

using CheckBox = QCheckBox;

} // namespace tikora
