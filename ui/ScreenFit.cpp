/*
 * Fits a window to its screen in two passes over the same arithmetic: one before the first show,
 * with an assumed least frame, and one with the frame as measured. Each pass reads the area and
 * the frame afresh, and touches the window only when the result differs. Without a usable area
 * both leave it alone.
 */
#include "ui/ScreenFit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tikora {
namespace {

int FittedLength(int client, int frame, int available) {
    // The difference is negative when the frame alone exceeds the area, hence the floor; 815 with
    // a frame of 8 in 800 gives 792.
    return std::max(1, std::min(client, available - frame));
}

int StartInside(int start, int length, int areaStart, int areaLength) {
    // The outer max wins for an oversized length: in an area from 0 to 800, length 200 at 700
    // moves to 600, length 900 to 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

QMargins Larger(QMargins a, QMargins b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace

QSize FittedClientSize(QSize client, QMargins frame, QSize available) {
    return {FittedLength(client.width(), frame.left() + frame.right(), available.width()),
            FittedLength(client.height(), frame.top() + frame.bottom(), available.height())};
}

QRect FrameInside(QRect frame, QRect available) {
    return {StartInside(frame.x(), frame.width(), available.x(), available.width()),
            StartInside(frame.y(), frame.height(), available.y(), available.height()),
            frame.width(), frame.height()};
}

void FitBeforeShowing(QWidget& window) {
    const QRect available = AvailableArea(window);
    if (available.isEmpty()) {
        return;
    }
    // Where no frame is measured yet its margins are zero, and the usual ones stand in.
    const QSize size =
        FittedClientSize(window.size(), Larger(FrameOf(window), UsualFrame), available.size());
    if (size != window.size()) {
        window.resize(size);
        window.move(available.topLeft()); // the frame's corner, as move places a window
    }
}

void KeepFramedWindowOnScreen(QWidget& window) {
    const QRect available = AvailableArea(window);
    if (available.isEmpty() || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen |
                                                        Qt::WindowMinimized))) {
        return;
    }
    const QMargins frame = FrameOf(window);
    const QSize size = FittedClientSize(window.size(), frame, available.size());
    const QRect placed =
        FrameInside(QRect(window.frameGeometry().topLeft(), size.grownBy(frame)), available);
    // setGeometry places the client area, so the frame added above comes off again.
    const QRect client = placed.marginsRemoved(frame);
    if (client != window.geometry()) {
        window.setGeometry(client);
    }
}

} // namespace tikora
