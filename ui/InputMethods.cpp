/*
 * Sets the attribute on the window itself and then on each listed control, none of them null.
 */
#include "InputMethods.h"

#include <QWidget>

namespace tikora {

void AcceptInputMethods(QWidget& window, const std::vector<QWidget*>& controls) {
    window.setAttribute(Qt::WA_InputMethodEnabled);
    for (QWidget* control : controls) {
        control->setAttribute(Qt::WA_InputMethodEnabled);
    }
}

} // namespace tikora
