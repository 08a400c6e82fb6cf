// Registering an accessible interface for one of our control classes.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace tikora {

// Installs, once per program, a factory that gives every widget of class
// Control (by its meta-object's class name) the interface Interface(Control*).
// Qt asks the factories for the most derived class first, so this takes
// precedence over the interface of Control's Qt base class.
template <typename Control, typename Interface> void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& key, QObject* object) -> QAccessibleInterface* {
                if (key != QLatin1String(Control::staticMetaObject.className())) {
                    return nullptr;
                }
                auto* control = qobject_cast<Control*>(object);
                return control != nullptr ? new Interface(control) : nullptr;
            });
        return true;
    }();
    (void)installed;
}

} // namespace tikora
