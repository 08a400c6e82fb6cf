#include "CommandLine.h"
#include "Display.h"
#include "Endings.h"
#include "StandardStreams.h"
#include "StartUp.h"
#ifdef _WIN32
#include "RunningMark.h"
#endif
#include "settings/SettingsPlace.h"
#include "ui/TForm1.h"
#include "ui/Translations.h"

#include <QApplication>

namespace {

#ifdef TIKORA_SYSTEM_INSTALL
constexpr tikora::SettingsPlaces Places = tikora::SettingsPlaces::PerUserOnly;
#else
constexpr tikora::SettingsPlaces Places = tikora::SettingsPlaces::BesideTheProgramFirst;
#endif

} // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    tikora::HoldRunningMark(); // from the first moment its files are in use
#endif
    tikora::KeepStandardStreamsInPlace();
    QApplication::setApplicationName(QStringLiteral("Tikora"));
    QApplication::setApplicationVersion(QStringLiteral(TIKORA_VERSION));
    if (const auto status = tikora::AnswerHelpOrVersion(argc, argv)) {
        return *status;
    }
    const auto app = tikora::OpenApplication(argc, argv);
    tikora::InstallTranslations();
    // From here on, before the settings are read, a shutdown's signal is met
    // with a close, even while the window is still being made. Not before:
    // there is nothing to save yet, and a clock stuck on a display that does
    // not answer can still be ended.
    tikora::HoldEndingSignals();
    if (const auto status = tikora::RejectUnknownArguments(QApplication::arguments())) {
        return *status;
    }
    // Ties the window to its desktop entry, so Wayland docks show the entry's icon.
    QApplication::setDesktopFileName(QStringLiteral(TIKORA_APP_ID));
    tikora::TForm1 form(tikora::SettingsFilePath(Places), nullptr);
    tikora::CloseOnEveryEnding(form);
    // A PNG rather than the SVG: Qt reads it without its SVG plugin.
    tikora::ShowOnceCreated(form, QStringLiteral(":/icons/" TIKORA_APP_ID "-128.png"));
    return QApplication::exec();
}
