// The fuzzing seeds of the settings reader, loaded and saved as an ordinary
// Varnel.ini: each with what it must give, so that a change in how a broken
// file is met shows here and not only as a crash the fuzzer may find.
#include "TestFiles.h"
#include "settings/ClockSettings.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

namespace tikora {
namespace {

// The five values in the order the file lists them: Basetime, Addtime,
// AddtimeMoves, Movetime, and Usetime as 1 for checked.
using Values = std::array<std::int32_t, TimeControlFields.size()>;

constexpr Values Designed{20, 10, 40, 0, 0};

Values ValuesOf(const TimeControl& loaded) {
    Values values{};
    for (std::size_t i = 0; i < TimeControlFields.size(); ++i) {
        const TimeControlField& field = TimeControlFields[i];
        values[i] = field.IsCheckBox() ? loaded.UseAddedTime : loaded.*field.number;
    }
    return values;
}

// What a save after the load does to the file.
enum class Save {
    KeepsTheBytes, // every value already stands as it would be written
    Rewrites,      // the new file loads back to the same values, without complaint
    IsRefused,     // the save fails and the file stays as it was
};

struct Seed {
    const char* file; // in the fuzzing corpus
    Values values;
    qsizetype messages;
    Save save;
};

void PrintTo(const Seed& seed, std::ostream* out) {
    *out << seed.file;
}

const Seed seeds[] = {
    {"bom-crlf.ini", {45, 10, 40, 0, 1}, 0, Save::Rewrites},
    {"first-save.ini", Designed, 0, Save::KeepsTheBytes},
    // The first [Default] only, its first BASETIME, blanks and quotes taken off.
    {"hand-edited.ini", {5, 10, 40, 0, 0}, 0, Save::Rewrites},
    {"notepad-utf16.ini", {45, 10, 40, 0, 1}, 0, Save::Rewrites},
    {"notepad-utf16be.ini", {45, 10, 40, 0, 1}, 0, Save::Rewrites},
    // A NUL inside a key makes another key; Addtime's NUL is no number.
    {"nul.ini", Designed, 1, Save::Rewrites},
    // Without a finished [Default] header nothing is read.
    {"odd.ini", Designed, 0, Save::Rewrites},
    {"unfinished-header-with-crs.ini", Designed, 0, Save::Rewrites},
    // Read as far as the text goes, never rewritten.
    {"utf16-lone-surrogate.ini", {45, 10, 40, 0, 1}, 0, Save::IsRefused},
    {"utf16-odd-length.ini", {45, 10, 40, 0, 1}, 0, Save::IsRefused},
    // Encodings the clock does not read: nothing is read, and 8-bit lines
    // added to them would corrupt them.
    {"utf16-without-mark.ini", Designed, 0, Save::IsRefused},
    {"utf32.ini", Designed, 0, Save::IsRefused},
};

QByteArray SeedBytes(const char* file) {
    return ReadAll(QStringLiteral(":/seeds/") + QString::fromLatin1(file));
}

class SeedFile : public InTemporaryFolder, public ::testing::WithParamInterface<Seed> {
protected:
    QString Path() const { return PathOf(QStringLiteral("Varnel.ini")); }
};

TEST_P(SeedFile, LoadsAndSavesAsExpected) {
    const Seed& seed = GetParam();
    const QByteArray bytes = SeedBytes(seed.file);
    ASSERT_NE(bytes, "<unreadable>");
    WriteAll(Path(), bytes);

    const LoadedSettings loaded = LoadSettings(Path(), DesignTimeControl());
    EXPECT_EQ(loaded.messages.size(), seed.messages);
    EXPECT_EQ(ValuesOf(loaded.values), seed.values);

    const bool saved = static_cast<bool>(SaveSettings(Path(), loaded.values));
    EXPECT_EQ(saved, seed.save != Save::IsRefused);
    if (seed.save == Save::Rewrites) {
        EXPECT_NE(ReadAll(Path()), bytes);
        const LoadedSettings reloaded = LoadSettings(Path(), DesignTimeControl());
        EXPECT_TRUE(reloaded.messages.isEmpty());
        EXPECT_EQ(ValuesOf(reloaded.values), seed.values);
    } else {
        EXPECT_EQ(ReadAll(Path()), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, SeedFile, ::testing::ValuesIn(seeds),
                         [](const ::testing::TestParamInfo<Seed>& info) {
                             std::string name(info.param.file);
                             name.erase(name.rfind('.'));
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST(SeedFiles, EverySeedHasItsExpectedOutcome) {
    std::set<std::string> listed;
    for (const Seed& seed : seeds) {
        listed.insert(seed.file);
    }
    std::set<std::string> present;
    for (const QString& name : QDir(QStringLiteral(":/seeds")).entryList(QDir::Files)) {
        present.insert(name.toStdString());
    }
    EXPECT_EQ(present, listed);
}

} // namespace
} // namespace tikora
