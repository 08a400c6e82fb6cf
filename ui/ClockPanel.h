// One player's clock panel: on a bevelled panel, the read-out of the time
// left, the gauge of the time used and the block that stands under the side
// to move, kept in place as the panel is resized.
//
// The window hands the panel what it shows (Show) and, once, the engine
// whose clock it is. The accessible names of the panel and of its read-out
// hold the clock's time: a reader that asks for one gets it from the clock
// as it stands at that moment, which may be ahead of the last paint (a
// switch is shown at the next tick); nothing is announced as the time runs.
// The gauge is read when asked, never announced either.
#pragma once

#include "clock/ClockState.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Label.h"

namespace tikora {

class AnchorLayout;
class ClockEngine;
class Gauge;
class Shape;
struct SideView;

// A clock panel's read-out; its own class so that assistive technology
// reads it as the clock's time, named by its panel.
class ReadOut : public Label {
    Q_OBJECT

public:
    using Label::Label;
};

class ClockPanel : public BevelPanel {
    Q_OBJECT

public:
    // The panel of `side` at `geometry` in `parent`, at its design values;
    // its parts are named "LabelTime", "Gauge" and "Shape" and the panel
    // "Panel", each followed by the side's name. `clock` must outlive it.
    ClockPanel(Side side, const ClockEngine& clock, QRect geometry, QWidget* parent);

    void Show(const SideView& view);

    // Shares the height under the read-out equally between the gauge and the
    // block, for the panel `height` high as its parent's layout places it:
    // the shares come out negative in a low window, and are kept so.
    void ShareHeight(int height);

    // The accessible names as the clock stands now.
    QString NameNow() const;
    QString ReadOutNameNow() const;

private:
    void CreateReadOut();
    void CreateGauge(int innerWidth);
    void CreateTurnBlock(int innerWidth);

    const Side side_;
    const ClockEngine& clock_;
    AnchorLayout* layout_ = nullptr;
    ReadOut* readOut_ = nullptr;
    Gauge* gauge_ = nullptr;
    tikora::Shape* turnBlock_ = nullptr; // not QFrame::Shape
};

} // namespace tikora
