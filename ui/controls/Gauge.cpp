#include "ui/controls/Gauge.h"

#include "core/Percent.h"
#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/GaugeAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>

namespace tikora {

Gauge::Gauge(QWidget* parent)
    : QWidget(parent) {
    InstallAccessibleFactory<Gauge, GaugeAccessible>();
}

void Gauge::SetRange(int minimum, int maximum) {
    Change(minimum, maximum, value_);
}

void Gauge::SetValue(int value) {
    Change(minimum_, maximum_, value);
}

int Gauge::Percent() const {
    return WholePercent(value_, minimum_, maximum_);
}

void Gauge::Change(int minimum, int maximum, int value) {
    const int before = Percent();
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value, minimum_, maximum_);
    if (Percent() != before) {
        update();
        AnnouncePercent();
    }
}

// Screen readers hear the percentage the gauge shows, so only its change
// is news to them.
void Gauge::AnnouncePercent() {
    if (!announcesChanges_) {
        return;
    }
    QAccessibleValueChangeEvent event(this, Percent());
    QAccessible::updateAccessibility(&event);
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(inner, Qt::white);
    const int filled = inner.width() * Percent() / 100;
    painter.fillRect(inner.x(), inner.y(), filled, inner.height(), Qt::red);

    // White text by difference gives exactly the inverse of what lies under
    // it; antialiased edges would blend into other colours.
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawText(rect(), Qt::AlignCenter, QString::number(Percent()) + u'%');
}

} // namespace tikora
