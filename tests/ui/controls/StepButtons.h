// Pressing a field's step buttons where the style draws them, as a player's
// mouse does.
#pragma once

#include "ui/controls/SpinEdit.h"

#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

namespace tikora {

inline QRect StepButtonRect(const SpinEdit* spin, QStyle::SubControl button) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, button, spin);
}

inline QPoint StepButtonCentre(const SpinEdit* spin, int direction) {
    return StepButtonRect(spin, direction > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown)
        .center();
}

inline void ClickStepButton(SpinEdit* spin, int direction) {
    QTest::mouseClick(spin, Qt::LeftButton, {}, StepButtonCentre(spin, direction));
}

} // namespace tikora
