// What assistive technology reads of a Gauge: a progress bar whose value is
// the whole percentage it shows, 0 to 100.
#pragma once

#include <QAccessibleWidget>

namespace tikora {

class Gauge;

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    // QAccessibleValueInterface; the value is the program's to set.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const Gauge& gauge() const;
};

} // namespace tikora
