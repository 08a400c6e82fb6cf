// Finding a control of the window by its object name, as a person finds it by
// sight: tests reach the window's controls no other way.
#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace tikora::testing {

template <typename Control> Control* FindIn(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        throw std::runtime_error(std::string("the window has no control named ") + name);
    }
    return control;
}

} // namespace tikora::testing
