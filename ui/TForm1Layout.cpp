// The resize layout: the two clock panels share Panel1's width, and in each
// the gauge and the running-side block share the height under the read-out.
#include "AnchorLayout.h"
#include "ClockPanel.h"
#include "ScreenFit.h"
#include "TForm1.h"

namespace tikora {
namespace {

// The window's frame is taken to be the usual one, 8 pixels wide in all,
// whatever frame the window manager draws (or none, full screen): with the
// frame actually drawn, a thinner one would slide PanelWhite over PanelBlack.
constexpr int UsualFrameWidth = UsualFrame.left() + UsualFrame.right();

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
    // The layout's heights, which may be negative in a low window: the
    // panels' own are never below zero.
    PanelBlack->ShareHeight(newBlack.height());
    PanelWhite->ShareHeight(newWhite.height());
}

} // namespace tikora
