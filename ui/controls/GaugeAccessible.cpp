/*
 * Answers assistive technology's queries from the gauge's percentage, read afresh on each call, so
 * no copy here can go stale.
 */
#include "ui/controls/GaugeAccessible.h"

#include "ui/controls/Gauge.h"

namespace tikora {

GaugeAccessible::GaugeAccessible(Gauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

// The cast holds because the constructor takes nothing but a Gauge.
const Gauge& GaugeAccessible::gauge() const {
    return *static_cast<const Gauge*>(object());
}

void* GaugeAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The caller gets an untyped pointer, so it must be cast to the value interface first;
        // that base lies at another address than the object's start.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// The value as the gauge shows it, "25%".
QString GaugeAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return QString::number(gauge().Percent()) + u'%';
    }
    return QAccessibleWidget::text(kind);
}

QVariant GaugeAccessible::currentValue() const {
    return gauge().Percent();
}

void GaugeAccessible::setCurrentValue(const QVariant&) {}

QVariant GaugeAccessible::maximumValue() const {
    return 100;
}

QVariant GaugeAccessible::minimumValue() const {
    return 0;
}

QVariant GaugeAccessible::minimumStepSize() const {
    return 1;
}

} // namespace tikora
