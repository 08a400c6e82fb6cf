// Reading a widget as a screen reader's bridge reads it: its accessible
// interface, and Qt's accessibility switched on, as a screen reader's arrival
// switches it on, with every event it sends kept for the test in place of a
// bridge to the platform; switched off again when it goes.
//
// Qt sends accessibility events only while the platform says a reader is
// listening, which only the platform's own accessibility (not public API)
// can say; Qt's own accessibility tests switch it on the same way.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <stdexcept>
#include <vector>

#if TIKORA_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace tikora::testing {

inline QAccessibleInterface* AccessibleOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) {
        throw std::runtime_error("no accessible interface");
    }
    return iface;
}

inline QString AccessibleName(QObject* object) {
    return AccessibleOf(object)->text(QAccessible::Name);
}

struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QVariant value; // of a value change
    QString name;   // the object's name as the event was sent, as a reader hears it
};

class AccessibleEvents {
public:
    AccessibleEvents() {
        instance() = this;
        previous_ = QAccessible::installUpdateHandler(&Record);
        SetActive(true);
    }
    ~AccessibleEvents() {
        SetActive(false);
        QAccessible::installUpdateHandler(previous_);
        instance() = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // False where the platform has no accessibility to switch on.
    static bool Available() {
#if TIKORA_QPA_ACCESSIBILITY
        return Platform() != nullptr;
#else
        return false;
#endif
    }

    // The events of this type about this object, oldest first.
    std::vector<HeardEvent> Of(const QObject* object, QAccessible::Event type) const {
        std::vector<HeardEvent> found;
        std::copy_if(heard_.begin(), heard_.end(), std::back_inserter(found),
                     [&](const HeardEvent& e) { return e.object == object && e.type == type; });
        return found;
    }
    // The values of the value changes about this object, oldest first.
    std::vector<int> ValuesOf(const QObject* object) const {
        std::vector<int> values;
        for (const HeardEvent& e : Of(object, QAccessible::ValueChanged)) {
            values.push_back(e.value.toInt());
        }
        return values;
    }
    // Every event, oldest first.
    const std::vector<HeardEvent>& All() const {
        return heard_;
    }
    void Clear() {
        heard_.clear();
    }

private:
    static AccessibleEvents*& instance() {
        static AccessibleEvents* current = nullptr;
        return current;
    }

    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        HeardEvent heard{event->type(),
                         event->object(),
                         {},
                         iface != nullptr ? iface->text(QAccessible::Name) : QString()};
        if (event->type() == QAccessible::ValueChanged) {
            heard.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        }
        instance()->heard_.push_back(heard);
    }

#if TIKORA_QPA_ACCESSIBILITY
    static QPlatformAccessibility* Platform() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void SetActive(bool active) {
        if (Platform() != nullptr) {
            Platform()->setActive(active);
        }
    }
#else
    static void SetActive(bool) {}
#endif

    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<HeardEvent> heard_;
};

// The messages announced since `events` began, oldest first.
inline std::vector<QString> Announced(const AccessibleEvents& events) {
    std::vector<QString> said;
    for (const HeardEvent& event : events.All()) {
        if (event.type == QAccessible::ObjectShow && event.object &&
            AccessibleOf(event.object)->role() == QAccessible::Notification) {
            said.push_back(event.name);
        }
    }
    return said;
}

} // namespace tikora::testing
