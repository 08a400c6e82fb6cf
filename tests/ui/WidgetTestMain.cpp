// Widget tests need one QApplication for the whole run, on the offscreen
// platform unless told otherwise.
#include "ui/Fonts.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

#ifdef Q_OS_UNIX
// The window under test is built in this process, so the process gets what a
// started clock gets in the end-to-end tests, whatever session runs them: a
// home, XDG folders and a locale of its own; no display, no session bus (an
// address of none, so that no library reaches the desktop's bus or
// autolaunches one); and Qt's generic theme, not the one a desktop names
// (GNOME's loads GTK, with its accessibility bridge and dconf). The locale
// is C.UTF-8 unless the test names another in TIKORA_TEST_LANG.
void IsolateEnvironment(const QString& root) {
    const QStringList inherited = QProcessEnvironment::systemEnvironment().keys();
    for (const QString& name : inherited) {
        if (name.startsWith(QLatin1String("LC_")) || name.startsWith(QLatin1String("XDG_")) ||
            name.startsWith(QLatin1String("GTK")) || name.startsWith(QLatin1String("DBUS_"))) {
            qunsetenv(name.toLatin1().constData());
        }
    }
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DESKTOP_SESSION",
          "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "AT_SPI_BUS_ADDRESS", "LANGUAGE",
          "QT_IM_MODULE", "QT_STYLE_OVERRIDE", "QT_PLUGIN_PATH", "QT_ACCESSIBILITY",
          "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"}) {
        qunsetenv(name);
    }
    const auto folder = [&root](const char* variable, const char* name) {
        const QString path = root + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    };
    folder("HOME", "home");
    folder("XDG_CONFIG_HOME", "config");
    folder("XDG_DATA_HOME", "data");
    folder("XDG_CACHE_HOME", "cache");
    folder("XDG_STATE_HOME", "state");
    folder("XDG_RUNTIME_DIR", "runtime");
    qputenv("XDG_CONFIG_DIRS", "/etc/xdg");
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    qputenv("LANG", qEnvironmentVariable("TIKORA_TEST_LANG", QStringLiteral("C.UTF-8")).toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORMTHEME", "generic");
}
#endif

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir environment;
#ifdef Q_OS_UNIX
    IsolateEnvironment(environment.path());
#endif
    QApplication app(argc, argv);
    tikora::InstallTranslations(); // as the program's start-up does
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
