#include "ui/TForm1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tikora"));
    // Ties the window to its desktop entry, so Wayland docks show the entry's icon.
    QApplication::setDesktopFileName(QStringLiteral(TIKORA_APP_ID));
    // A PNG rather than the SVG: Qt reads it without its SVG plugin.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/" TIKORA_APP_ID ".png")));
    tikora::TForm1 form;
    form.show();
    return QApplication::exec();
}
