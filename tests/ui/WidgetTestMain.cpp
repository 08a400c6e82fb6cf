// Widget tests need one QApplication for the whole run, on the offscreen
// platform unless told otherwise.
#include "ui/Fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A control tested alone draws in the window's font, as it does in the
    // window, not in whatever this machine's default sans-serif happens to be.
    const QFont font = tikora::WindowFont();
    QApplication::setFont(font);
#ifdef Q_OS_LINUX
    if (!font.families().contains(QFontInfo(font).family())) {
        std::fprintf(
            stderr, "the window's font %s is not installed (scripts/install-deps.sh installs it)\n",
            qPrintable(font.families().join(QLatin1String(", "))));
        return 1;
    }
#endif
    return RUN_ALL_TESTS();
}
