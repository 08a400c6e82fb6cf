// The resize layout: the two clock panels share Panel1's width, and in each
// the gauge and the running-side block share the height under the read-out.
#include "AnchorLayout.h"
#include "ScreenFit.h"
#include "TForm1.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Shape.h"

namespace tikora {
namespace {

// The read-out's share of a clock panel's height, above the gauge and block.
constexpr int ReadOutShare = 110;

// The window's frame is taken to be the usual one, 8 pixels wide in all,
// whatever frame the window manager draws (or none, full screen): with the
// frame actually drawn, a thinner one would slide PanelWhite over PanelBlack.
constexpr int UsualFrameWidth = UsualFrame.left() + UsualFrame.right();

// Heights may come out negative in a low window; the layout keeps them so,
// and only the controls show them as zero.
void ShareHeight(AnchorLayout& layout, QRect panel, Gauge& gauge, Shape& shape) {
    const int half = (panel.height() - ReadOutShare) / 2;
    const QRect gaugeRect = layout.Geometry(&gauge);
    const QRect shapeRect = layout.Geometry(&shape);
    layout.SetGeometry(&gauge, {gaugeRect.x(), gaugeRect.y(), gaugeRect.width(), half});
    layout.SetGeometry(&shape, {shapeRect.x(), gaugeRect.y() + half, shapeRect.width(), half});
}

} // namespace

void TForm1::Panel1Resize() {
    const QRect black = panel1Layout_->Geometry(PanelBlack);
    const QRect white = panel1Layout_->Geometry(PanelWhite);
    const int margin = black.x();
    const int outerWidth = Panel1->width() + UsualFrameWidth;
    const int clockWidth = (Panel1->width() - 3 * margin) / 2;
    const QRect newBlack(black.x(), black.y(), clockWidth, black.height());
    const QRect newWhite(outerWidth - clockWidth - 2 * margin, white.y(), clockWidth,
                         white.height());
    panel1Layout_->SetGeometry(PanelBlack, newBlack);
    panel1Layout_->SetGeometry(PanelWhite, newWhite);
    ShareHeight(*blackLayout_, newBlack, *GaugeBlack, *ShapeBlack);
    ShareHeight(*whiteLayout_, newWhite, *GaugeWhite, *ShapeWhite);
}

} // namespace tikora
