// How long the settings file takes to open (LoadSettings, five reads) and to
// close (SaveSettings, one read and one replace) for hostile files up to and
// beyond the read bound, against the six lines the first close writes. Real
// files in a temporary folder; each sample starts from the same bytes.
#include "Figures.h"
#include "settings/ClockSettings.h"
#include "settings/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Case {
    const char* name;
    QByteArray bytes;
};

// Appends whole units only, so the result may fall short of size but never passes it: "[\n" for a
// size of 7 gives 6 bytes. The unit must not be empty, or the loop would not end.
QByteArray Repeated(const QByteArray& unit, qint64 size) {
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + unit.size() <= size) {
        bytes += unit;
    }
    return bytes;
}

QByteArray Garbage(qint64 size) {
    // The fixed seed gives the same bytes on every run, so figures from different runs compare.
    std::mt19937 random(42);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() % 256);
    }
    return bytes;
}

QByteArray Utf16BlankLines(qint64 size) {
    // The two bytes in front are the little-endian UTF-16 byte order mark, and size - 2 leaves
    // room for them. The unit needs its explicit length of 4 because it contains zero bytes, at
    // which a plain C string would end.
    return "\xFF\xFE" + Repeated(QByteArray("\r\0\n\0", 4), size - 2);
}

std::vector<Case> Cases() {
    const qint64 bound = tikora::MaxIniFileSize;
    // The six lines must stay first, since main takes the first case as the base of its ratios.
    // The section line takes 10 bytes, hence bound - 10 for the keys; with "Junk=" it takes 15, so
    // that file ends one byte under the bound.
    return {
        {"the six lines",
         "[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\nMovetime=0\nusetime=no\n"},
        {"16 MB of blank lines", Repeated("\n", 16'000'000)},
        {"the bound of blank lines", Repeated("\n", bound)},
        {"the bound of \"[\" lines", Repeated("[\n", bound)},
        {"the bound of keys in [Default]", "[Default]\n" + Repeated("a=\n", bound - 10)},
        {"the bound of random bytes", Garbage(bound)},
        {"one line the size of the bound", "[Default]\nJunk=" + QByteArray(bound - 16, 'x')},
        {"the bound of UTF-16 blank lines", Utf16BlankLines(bound)},
    };
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

template <typename Work> std::chrono::nanoseconds Timed(Work&& work) {
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    QTemporaryDir folder;
    const QString path = folder.filePath("Varnel.ini");
    std::printf("settings_bench: %d runs per case, median ms; ratios to the six lines\n", runs);
    std::printf("  %-34s %10s %10s %10s %10s\n", "file", "open", "close", "open x", "close x");
    double baseOpen = 0;
    double baseClose = 0;
    for (const Case& c : Cases()) {
        std::vector<std::chrono::nanoseconds> opens;
        std::vector<std::chrono::nanoseconds> closes;
        for (int run = 0; run < runs; ++run) {
            // The save of the previous run may have replaced the file, so the case's bytes are put
            // back first, outside the timed calls.
            Write(path, c.bytes);
            tikora::TimeControl values = tikora::DesignTimeControl();
            opens.push_back(Timed([&] { values = tikora::LoadSettings(path, values).values; }));
            // Saves what the load just returned, so the order of the two calls matters.
            closes.push_back(Timed([&] { tikora::SaveSettings(path, values); }));
        }
        const double open = tikora::bench::SpreadMs(opens).Median;
        const double close = tikora::bench::SpreadMs(closes).Median;
        // Zero means no base yet; the first case sets both and so prints ratios of 1.0.
        if (baseOpen == 0) {
            baseOpen = open;
            baseClose = close;
        }
        std::printf("  %-34s %10.3f %10.3f %10.1f %10.1f\n", c.name, open, close, open / baseOpen,
                    close / baseClose);
    }
    return 0;
}
