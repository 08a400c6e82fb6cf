// The resize layout: the two clock panels share Panel1's width, and in each
// the gauge and the running-side block share the height under the read-out.
#include "AnchorLayout.h"
#include "TForm1.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Shape.h"

namespace tikora {
namespace {

// The read-out's share of a clock panel's height, above the gauge and block.
constexpr int ReadOutShare = 110;

// The window's frame is taken to be 8 pixels wide in all, whatever frame the
// window manager draws (or none, full screen): with the frame actually drawn,
// a thinner one would slide PanelWhite over PanelBlack.
constexpr int UsualFrameWidth = 8;

void ShareHeight(AnchorLayout& layout, const QWidget& panel, Gauge& gauge, Shape& shape) {
    const int half = (panel.height() - ReadOutShare) / 2;
    layout.SetGeometry(&gauge, {gauge.x(), gauge.y(), gauge.width(), half});
    layout.SetGeometry(&shape, {shape.x(), gauge.y() + half, shape.width(), half});
}

} // namespace

void TForm1::Panel1Resize() {
    const int margin = PanelBlack->x();
    const int outerWidth = Panel1->width() + UsualFrameWidth;
    const int clockWidth = (Panel1->width() - 3 * margin) / 2;
    panel1Layout_->SetGeometry(
        PanelBlack, {PanelBlack->x(), PanelBlack->y(), clockWidth, PanelBlack->height()});
    panel1Layout_->SetGeometry(PanelWhite, {outerWidth - clockWidth - 2 * margin, PanelWhite->y(),
                                            clockWidth, PanelWhite->height()});
    ShareHeight(*blackLayout_, *PanelBlack, *GaugeBlack, *ShapeBlack);
    ShareHeight(*whiteLayout_, *PanelWhite, *GaugeWhite, *ShapeWhite);
}

} // namespace tikora
