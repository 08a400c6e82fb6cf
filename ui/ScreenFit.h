// Keeping a window, frame included, on the part of its screen that windows
// may use (the screen less its panels and docks).
//
// Before the window is shown its frame is not known on every platform (an
// X11 window manager draws it only once the window is mapped), so the frame
// is taken to be at least the usual one; once the frame is drawn, the window
// is checked again against the frame it really has. A window that already
// fits is left where the platform puts it. Nothing here scales a control:
// a smaller window is laid out by its own resize rules.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace tikora {

// 8 pixels of frame across and 27 down, as the window's design sizes, outer
// 823 x 483 about a client area of 815 x 456, count them.
inline constexpr QMargins UsualFrame{4, 23, 4, 4};

// The client size, cut down where the client and its frame would be wider
// or taller than the available area. Never below one pixel.
QSize FittedClientSize(QSize client, QMargins frame, QSize available);

// The frame moved by the least distance that puts it inside the available
// area; one too large for the area keeps its top left corner in it.
QRect FrameInside(QRect frame, QRect available);

// Before the first show: cuts the window down to its screen's available area
// with at least the usual frame about it, and where it had to be cut, puts
// it at the area's top left corner rather than leave it to the platform.
void FitBeforeShowing(QWidget& window);

// Once the window manager has framed the window: cuts it down and moves it
// until the frame it really has lies inside the available area. A maximised,
// full-screen or minimised window is the platform's to place.
void KeepFramedWindowOnScreen(QWidget& window);

} // namespace tikora
