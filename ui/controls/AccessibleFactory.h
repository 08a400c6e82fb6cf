// Registering an accessible interface for one of our control classes.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace tikora {

// Installs `Factory` once per program, however often it is called.
template <QAccessible::InterfaceFactory Factory> void InstallFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

// The interface Interface(Control*) for a widget of class Control (by its
// meta-object's class name); none for any other.
template <typename Control, typename Interface>
QAccessibleInterface* InterfaceOf(const QString& key, QObject* object) {
    if (key != QLatin1String(Control::staticMetaObject.className())) {
        return nullptr;
    }
    auto* control = qobject_cast<Control*>(object);
    return control != nullptr ? new Interface(control) : nullptr;
}

// Installs, once per program, a factory that gives every widget of class
// Control the interface Interface(Control*). Qt asks the factories for the
// most derived class first, so this takes precedence over the interface of
// Control's Qt base class.
template <typename Control, typename Interface> void InstallAccessibleFactory() {
    InstallFactoryOnce<&InterfaceOf<Control, Interface>>();
}

} // namespace tikora
