// Making the application object, which opens the display.
//
// Where no display can be opened, Qt aborts the program from the
// application object's constructor, with its advice to reinstall the
// application. The clock ends instead with one line that names what it could
// not open and status 1; or, when the command line holds something the clock
// does not know, with that usage error and status 2, as it would with a
// display.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <memory>

namespace tikora {

// Where the application object looks for its display.
struct DisplayRequest {
    QString platform;       // -platform or QT_QPA_PLATFORM; empty for Qt's own choice
    QString xDisplay;       // -display or DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

// Read from the command line, whose options come before the environment.
DisplayRequest DisplayRequestOf(const QStringList& arguments);

// The line that says what could not be opened, without the program's name;
// `noSuchPlatform` when Qt has no platform of the name asked for.
QString DisplayFailure(const DisplayRequest& request, bool noSuchPlatform);

// The application object, or the program's end as said above.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

} // namespace tikora
