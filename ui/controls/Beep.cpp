/*
 * Rings the application's bell and keeps a running count of calls.
 */
#include "ui/controls/Beep.h"

#include <QApplication>

namespace tikora {
namespace {

int beepCount = 0;

} // namespace

void Beep() {
    ++beepCount;
    QApplication::beep();
}

int BeepCount() {
    return beepCount;
}

} // namespace tikora
