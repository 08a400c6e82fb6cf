// The two message boxes of the clock: the time-out and the error box.
//
// Both are modal to the whole program: while one stands, the window takes no
// input. Each opens and returns at once, leaving the one event loop to go on
// (the tick timer delivering while the error box is read); it deletes itself
// once answered, which its `finished` signal tells.
#pragma once

#include <QtGlobal>

class QFontMetrics;
class QMessageBox;
class QString;
class QWidget;

namespace tikora {

// In English; the box shows them translated.
inline constexpr const char* TimeOutText = QT_TRANSLATE_NOOP("MessageBoxes", "Time's Out !");
inline constexpr const char* TimeOutCaption = QT_TRANSLATE_NOOP("MessageBoxes", "Timer");

// "Time's Out !", caption "Timer", no icon, OK (the default) and Cancel;
// `whoRanOut`, which names the player as the visible text does not, is
// read by assistive technology alone.
QMessageBox* OpenTimeOutBox(QWidget* parent, const QString& whoRanOut);

// The error text ends in a period unless it already ends in one or in a
// character that sorts below it ("!", ")" and the like do not).
QString WithClosingPeriod(const QString& text);

// The text with each word wider than a box may be made to wrap anywhere,
// invisibly, so that it is shown whole: the text as written, to the eye.
QString WithLongWordsBreakable(const QString& text, const QFontMetrics& metrics);

// The text with its closing period, made to wrap as above, the
// application's name as caption, a stop icon and one OK button.
QMessageBox* OpenErrorBox(QWidget* parent, const QString& text);

} // namespace tikora
