// The window's widgets that assistive technology reads otherwise than their
// Qt classes. The parts of a clock panel whose accessible names hold the
// clock's time, its read-out and the panel itself: a reader that asks for
// such a name gets it from the window, as the clock stands at that moment
// (TForm1::ClockPartName); nothing is announced as the time runs.
#pragma once

#include "ui/controls/BevelPanel.h"
#include "ui/controls/Label.h"

namespace tikora {

class ReadOut : public Label {
    Q_OBJECT

public:
    using Label::Label;
};

class ClockPanel : public BevelPanel {
    Q_OBJECT

public:
    using BevelPanel::BevelPanel;
};

} // namespace tikora
