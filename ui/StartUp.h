// What the program's start-up does around its one window, kept here so that
// the benchmark starts the window exactly as the program does.
//
// Only the order and timing of start-up work; the window itself is TForm1's.
#pragma once

class QString;
class QWidget;

namespace tikora {

// Lets Qt's raster engine keep the glyphs of the 96-pixel read-outs, at up to
// twice the pixels, instead of filling each from its outline at every paint.
// Call before anything is painted; a value set in the environment is kept.
void KeepLargeGlyphs();

// Shows the window; the application's icon, which the first frame does not
// need, is read and set once that frame is painted.
void ShowWithIconAfterFirstFrame(QWidget& window, const QString& iconPath);

} // namespace tikora
