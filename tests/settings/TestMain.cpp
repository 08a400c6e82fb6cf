// Runs the settings tests inside a QCoreApplication, which the executable's
// folder needs. Started with --print-settings-path it only prints that path,
// so a test can start this program through a link, or in another environment,
// and see what it finds; --print-per-user-path prints the path a package's
// build would use, and on standard error why there is none.
#include "settings/SettingsPlace.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--print-settings-path") == 0) {
        std::fputs(qPrintable(tikora::SettingsFilePath()), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--print-per-user-path") == 0) {
        std::fputs(qPrintable(tikora::SettingsFilePath(tikora::SettingsPlaces::PerUserOnly)),
                   stdout);
        std::fputs(qPrintable(tikora::NoSettingsPathReason()), stderr);
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
