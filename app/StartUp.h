// What the program's start-up does around its one window, kept here so that
// the benchmark and the tests start the window exactly as the program does.
//
// Only the order and timing of start-up work; the window itself is TForm1's.
#pragma once

#include <functional>

class QString;
class QWidget;

namespace tikora {

class TForm1;

// Runs `then` once the window's first frame is painted: on the event loop's
// next turn after the first paint of any of its widgets.
void OnFirstFrame(QWidget& window, std::function<void()> then);

// Shows the window inside its screen's available area; the application's
// icon, which the first frame does not need, is read and set once that frame
// is painted, and the window, framed by then, is kept inside the area.
void ShowWithIconAfterFirstFrame(QWidget& window, const QString& iconPath);

// Shows the window as above once its creation has ended: after the boxes
// that complain about its settings file, which stand alone before it.
void ShowOnceCreated(TForm1& window, const QString& iconPath);

} // namespace tikora
