// A push button that Enter and Return press while it has the focus, as Space
// does; a disabled button takes neither.
//
// It is an auto-default button, so while it holds the focus it is drawn as
// the default button (isDefault() is true until the focus leaves) and Enter
// clicks it at once, on the press. Space clicks it on release, as QPushButton
// does. It does not look for a default button elsewhere in the window.
#pragma once

#include <QPushButton>

namespace tikora {

class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(const QString& caption = {}, QWidget* parent = nullptr);
};

} // namespace tikora
