// What the program's start-up does around its one window, kept here so that
// the benchmark starts the window exactly as the program does.
//
// Only the order and timing of start-up work; the window itself is TForm1's.
#pragma once

class QString;
class QWidget;

namespace tikora {

// Shows the window; the application's icon, which the first frame does not
// need, is read and set once that frame is painted.
void ShowWithIconAfterFirstFrame(QWidget& window, const QString& iconPath);

} // namespace tikora
