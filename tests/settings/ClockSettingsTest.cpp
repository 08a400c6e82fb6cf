/*
 * Checks loading and saving of the time control in Varnel.ini, with each ClockSettingsTest working
 * in a temporary folder. LoadSettings gets the path and the values now in use, and returns new
 * values with a message for each number it could not read. SaveSettings rewrites only its own five
 * keys and keeps the rest of the file, or fails with a sentence and leaves the file as it was. The
 * last tests cover two saves at once and the place of the file.
 */
#include "settings/ClockSettings.h"

#include "TestFiles.h"
#include "settings/IniFile.h"
#include "settings/SettingsPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <thread>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tikora {
namespace {} // namespace

// Values in the order of their fields: start time, added time, after how many
// moves, increment, and the check box.
void PrintTo(const TimeControl& v, std::ostream* out) {
    *out << '{' << v.StartTime << ", " << v.AddedTime << ", " << v.AddedTimeMoves << ", "
         << v.Increment << ", " << (v.UseAddedTime ? "checked" : "unchecked") << '}';
}

namespace {

// Written out as numbers rather than taken from DesignTimeControl, so that a change of the
// defaults shows up as a failure here.
constexpr TimeControl DesignValues{20, 10, 40, 0, false};

class ClockSettingsTest : public InTemporaryFolder {
protected:
    QString Path() const { return PathOf("Varnel.ini"); }
    // What the fields hold when the file is read, and what a save writes.
    TimeControl current = DesignTimeControl();
};

struct Loaded {
    const char* name;
    QByteArray file;
    TimeControl values;
    // Left out by the cases in which every number can be read, which must then bring no message.
    qsizetype messages = 0;
};

void PrintTo(const Loaded& loaded, std::ostream* out) {
    *out << loaded.name;
}

// Takes only the parameter interface, because TestWithParam would bring in ::testing::Test a
// second time beside the one of the fixture.
class LoadSettingsFrom : public ClockSettingsTest, public ::testing::WithParamInterface<Loaded> {};

TEST_P(LoadSettingsFrom, HandWrittenFile) {
    WriteAll(Path(), GetParam().file);
    const LoadedSettings loaded = LoadSettings(Path(), current);
    EXPECT_EQ(loaded.messages.size(), GetParam().messages);
    EXPECT_EQ(loaded.values, GetParam().values);
}

// Section and key names match in any case, but only a lower-case "yes" checks the box; other words
// leave it unchecked without a message. In FirstWins the second Basetime and the whole second
// [Default] are passed over, so Movetime stays 0. Quotes are taken off but the blanks inside them
// stay, so "45 " is no number. $1E and 0x1E are hexadecimal, 16 + 14 = 30. A number that cannot be
// read, or that passes 32 bits as 99999999999 does, costs only its own field.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettingsFrom,
    ::testing::Values(
        Loaded{"Empty", "", DesignValues},
        Loaded{"OnlyBasetime", "[Default]\nBasetime=45\n", {45, 10, 40, 0, false}},
        Loaded{"AllFive",
               "[Default]\nBasetime=5\nAddtime=6\nAddtimeMoves=70\nMovetime=8\n"
               "Usetime=yes\n",
               {5, 6, 70, 8, true}},
        Loaded{"Plus", "[Default]\nBasetime=+25\n", {25, 10, 40, 0, false}},
        Loaded{"Dollar", "[Default]\nBasetime=$1E\n", {30, 10, 40, 0, false}},
        Loaded{"ZeroX", "[Default]\nBasetime=0x1E\n", {30, 10, 40, 0, false}},
        // As stored: the fields bring them into their ranges.
        Loaded{"AboveTheRanges",
               "[Default]\nBasetime=700\nAddtime=301\nMovetime=999\n",
               {700, 301, 40, 999, false}},
        Loaded{"BelowTheRanges",
               "[Default]\nBasetime=0\nAddtimeMoves=5\nMovetime=-5\nAddtime=-1\n",
               {0, -1, 5, -5, false}},
        Loaded{"NotRoundedToStep", "[Default]\nAddtimeMoves=45\n", {20, 10, 45, 0, false}},
        Loaded{"UsetimeCapitalised", "[Default]\nUsetime=Yes\n", DesignValues},
        Loaded{"UsetimeUpperCase", "[Default]\nUsetime=YES\n", DesignValues},
        Loaded{"UsetimeAsWritten", "[Default]\nusetime=yes\n", {20, 10, 40, 0, true}},
        Loaded{"UsetimeOther", "[Default]\nUsetime=1\n", DesignValues},
        Loaded{"CrLf", "[Default]\r\nBasetime=45\r\nUsetime=yes\r\n", {45, 10, 40, 0, true}},
        Loaded{"CrOnly", "[Default]\rBasetime=45\rUsetime=yes\r", {45, 10, 40, 0, true}},
        Loaded{"ByteOrderMark", "\xEF\xBB\xBF[Default]\nBasetime=45\n", {45, 10, 40, 0, false}},
        Loaded{"MixedCase",
               "[dEfAuLt]\nBASETIME=45\nmovetime=7\nUSETIME=yes\n",
               {45, 10, 40, 7, true}},
        Loaded{"FirstWins",
               "[Default]\nBasetime=45\nBasetime=50\n[Default]\nMovetime=9\n",
               {45, 10, 40, 0, false}},
        Loaded{"Blanks",
               " [ Default ] \n  Basetime  =  45 \t\n\tUsetime\t=\tyes\n",
               {45, 10, 40, 0, true}},
        Loaded{"Quoted",
               "[Default]\nBasetime=\"45\"\nMovetime='7'\nUsetime=\"yes\"\n",
               {45, 10, 40, 7, true}},
        Loaded{"OtherSectionOnly", "[Other]\nBasetime=45\n", DesignValues},
        Loaded{"EmptyValue", "[Default]\nBasetime=\nMovetime=7\n", {20, 10, 40, 7, false}, 1},
        Loaded{"NotANumber",
               "[Default]\nBasetime=abc\nAddtime=12\nAddtimeMoves=50\nMovetime=3\nUsetime=yes\n",
               {20, 12, 50, 3, true},
               1},
        Loaded{"TrailingBlankInQuotes", "[Default]\nBasetime=\"45 \"\n", DesignValues, 1},
        Loaded{"NoNumberAtAll",
               "[Default]\nBasetime=1.5\nAddtime=x\nAddtimeMoves=\nMovetime=99999999999\n",
               DesignValues, 4}));

TEST_F(ClockSettingsTest, NoFileGivesTheDesignValuesAndCreatesNothing) {
    // Differs from the design values in every field, so values merely handed back would be
    // noticed. A missing file gives the design values, not the current ones.
    current = {1, 2, 30, 4, true};
    const LoadedSettings loaded = LoadSettings(Path(), current);
    EXPECT_TRUE(loaded.messages.isEmpty());
    EXPECT_EQ(loaded.values, DesignValues);
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(ClockSettingsTest, MessageNamesKeyTextAndTheValueKept) {
    WriteAll(Path(), "[Default]\nBasetime=abc\nAddtimeMoves=\n");
    // 33 differs from the design value 20, which shows that an unreadable number keeps the value
    // in use and does not fall back to the default.
    current.StartTime = 33;
    const LoadedSettings loaded = LoadSettings(Path(), current);
    EXPECT_EQ(loaded.values.StartTime, 33);
    EXPECT_EQ(loaded.messages,
              (QStringList{"'abc' is not a valid whole number for Basetime in Varnel.ini; the "
                           "start time stays 33",
                           "'' is not a valid whole number for AddtimeMoves in Varnel.ini; the "
                           "move count stays 40"}));
}

TEST_F(ClockSettingsTest, MessageShowsGarbageShortAndVisible) {
    // The value holds control characters, a tab and U+202E, which reverses the direction of the
    // text after it. The message must write them as escapes and cut the 500 letters short, so that
    // a broken file cannot garble or flood the output.
    WriteAll(Path(), "[Default]\nBasetime=\x01\x1b[2J\t\xe2\x80\xae" + QByteArray(500, 'z') + "\n");
    const QStringList messages = LoadSettings(Path(), current).messages;
    ASSERT_EQ(messages.size(), 1);
    const QString& message = messages.front();
    EXPECT_TRUE(message.startsWith("'\\x01\\x1b[2J\\x09\\u202ezzz")) << message.toStdString();
    EXPECT_TRUE(message.contains("zzz...' is not a valid whole number for Basetime"));
    EXPECT_LT(message.size(), 160);
    EXPECT_FALSE(std::ranges::any_of(message, [](QChar c) { return !c.isPrint(); }));
}

TEST_F(ClockSettingsTest, FirstSaveWritesTheSixLines) {
    ASSERT_TRUE(SaveSettings(Path(), current));
    EXPECT_EQ(ReadAll(Path()), AsCreated("[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\n"
                                         "Movetime=0\nusetime=no\n"));
}

TEST_F(ClockSettingsTest, SavedValuesLoadBack) {
    // Each field differs from DesignValues, which is passed as the fallback below, so a field that
    // was not saved or not read back shows.
    const TimeControl saved{45, 0, 100, 300, true};
    ASSERT_TRUE(SaveSettings(Path(), saved));
    const LoadedSettings loaded = LoadSettings(Path(), DesignValues);
    EXPECT_TRUE(loaded.messages.isEmpty());
    EXPECT_EQ(loaded.values, saved);
}

// The fields bring what is loaded into their ranges.
TEST_F(ClockSettingsTest, ValuesAreSavedAndLoadedUnclamped) {
    current.StartTime = 999;
    // 2147483648 does not fit an int, so the smallest value is written as a subtraction.
    current.Increment = -2147483647 - 1;
    ASSERT_TRUE(SaveSettings(Path(), current));
    EXPECT_TRUE(ReadAll(Path()).contains(AsCreated("\nBasetime=999\n")));
    EXPECT_TRUE(ReadAll(Path()).contains(AsCreated("\nMovetime=-2147483648\n")));
    EXPECT_EQ(LoadSettings(Path(), DesignValues).values,
              (TimeControl{999, 10, 40, -2147483647 - 1, false}));
}

TEST_F(ClockSettingsTest, SaveOverHandEditedFileKeepsEverythingElse) {
    // The section and its keys are found in spite of their case and keep their spelling. Only what
    // follows the equals sign is replaced, so "BASETIME = 5" becomes "BASETIME =30". The three
    // missing keys go after the last filled line of the section, before the blank line that sets
    // off the next one. The Basetime of [Other] is not touched, and the last line still ends
    // without a line break.
    WriteAll(Path(), "; Tikora settings\n"
                     "\n"
                     "[Other]\n"
                     "Basetime=1\n"
                     "\n"
                     "[default]\n"
                     "; start time in minutes\n"
                     "BASETIME = 5\n"
                     "Usetime=yes\n"
                     "Extra = kept \n"
                     "\n"
                     "[Window]\n"
                     "Left=3");
    current.StartTime = 30;
    ASSERT_TRUE(SaveSettings(Path(), current));
    EXPECT_EQ(ReadAll(Path()), "; Tikora settings\n"
                               "\n"
                               "[Other]\n"
                               "Basetime=1\n"
                               "\n"
                               "[default]\n"
                               "; start time in minutes\n"
                               "BASETIME =30\n"
                               "Usetime=no\n"
                               "Extra = kept \n"
                               "Addtime=10\n"
                               "AddtimeMoves=40\n"
                               "Movetime=0\n"
                               "\n"
                               "[Window]\n"
                               "Left=3");
}

TEST_F(ClockSettingsTest, SaveKeepsCrLfAndCrOnly) {
    // Added lines must take the line break the file already uses. Movetime is changed where it
    // stands and the four missing keys follow it.
    for (const QByteArray lineBreak : {"\r\n", "\r"}) {
        SCOPED_TRACE(lineBreak.toHex().toStdString());
        // Takes the text by value because replace changes it in place.
        const auto lines = [&](QByteArray text) { return text.replace("\n", lineBreak); };
        WriteAll(Path(), lines("[Default]\nMovetime=5\n"));
        ASSERT_TRUE(SaveSettings(Path(), current));
        EXPECT_EQ(ReadAll(Path()), lines("[Default]\nMovetime=0\nBasetime=20\nAddtime=10\n"
                                         "AddtimeMoves=40\nusetime=no\n"));
    }
}

// The failure is a sentence for standard error: the file and the reason.
TEST_F(ClockSettingsTest, SaveFailsWhereNoFileCanBeAndSaysWhy) {
    // A folder under the file's own name, so that the path exists but holds no regular file.
    ASSERT_TRUE(QDir(FolderPath()).mkdir("Varnel.ini"));
    const QString notSaved = QStringLiteral("the time control was not saved in %1: %2");
    EXPECT_EQ(SaveSettings(Path(), current).failure,
              notSaved.arg(QDir::toNativeSeparators(Path()),
                           "The path holds no regular file that the clock may read"));
    const QString missing = PathOf("missing/Varnel.ini");
    const QString noFolder = SaveSettings(missing, current).failure;
    // The system's reason differs between platforms, so the sentence is built with an empty
    // reason, and the failure must start with it and be longer.
    const QString named = notSaved.arg(QDir::toNativeSeparators(missing), "");
    EXPECT_TRUE(noFolder.startsWith(named) && noFolder.size() > named.size())
        << noFolder.toStdString(); // and the system's words for a missing folder
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

// Five writes of their own would stop after the first, which makes the file
// too large to be rewritten; the one save is refused whole instead.
TEST_F(ClockSettingsTest, ASaveThatWouldPassTheSizeBoundIsRefusedWhole) {
    const QByteArray start = "[Default]\nBasetime=5\n;";
    // With the closing line break the file is exactly MaxIniFileSize bytes long, so turning 5 into
    // 20 alone adds the one byte too many.
    const QByteArray padding(MaxIniFileSize - start.size() - 1, 'x');
    WriteAll(Path(), start + padding + "\n");
    EXPECT_TRUE(SaveSettings(Path(), current).failure.endsWith("would grow past 1048576 bytes"));
    EXPECT_EQ(ReadAll(Path()), start + padding + "\n");

    // One byte short of the bound after the save: saved, and it reads whole.
    const QByteArray saved = "[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\nMovetime=0\n"
                             "usetime=no\n;";
    // Sized by the text after the save: saved, the padding and one line break add up to
    // MaxIniFileSize - 1.
    const QByteArray fits(MaxIniFileSize - saved.size() - 2, 'x');
    WriteAll(Path(), start + fits + "\n");
    ASSERT_TRUE(SaveSettings(Path(), current));
    EXPECT_EQ(ReadAll(Path()).size(), MaxIniFileSize - 1);
    // No longer the 20 in the file, so getting DesignValues back proves that the file was read and
    // the fallback not used.
    current.StartTime = 45;
    const LoadedSettings loaded = LoadSettings(Path(), current);
    EXPECT_TRUE(loaded.messages.isEmpty());
    EXPECT_EQ(loaded.values, DesignValues);
}

#ifdef Q_OS_UNIX
// A save that has to wait for another save of the folder reads the file only
// once its turn comes, so it keeps what the other one wrote.
TEST_F(ClockSettingsTest, TheSaveReadsTheFileInItsTurn) {
    WriteAll(Path(), "[Default]\nBasetime=5\n");
    const int folder = ::open(QFile::encodeName(FolderPath()), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    // The lock belongs to this opening of the folder, so it also holds up a save in another thread
    // of the same process. Closing the descriptor releases it.
    ASSERT_EQ(::flock(folder, LOCK_EX), 0); // another clock's save, under way
    bool saved = false;
    // The thread writes saved, which may be read only after the join. Keep ASSERTs out of the
    // lines between: returning early would destroy a joinable thread, which ends the program.
    std::thread save([&] { saved = static_cast<bool>(SaveSettings(Path(), current)); });
    // Ordering only: a save that read before its turn has read by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Written while the lock is still held. A save that had read the file too early would lose the
    // comment line.
    WriteAll(Path(), "[Default]\nBasetime=5\n; written by the other save\n");
    ::close(folder);
    save.join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadAll(Path()), "[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\nMovetime=0\n"
                               "usetime=no\n; written by the other save\n");
}
#endif

TEST(SettingsFilePath, IsInTheExecutablesRealFolderEvenThroughALink) {
    const QString expected = QCoreApplication::applicationDirPath() + "/Varnel.ini";
    EXPECT_EQ(SettingsFilePath(), expected);
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, not a link the file system follows";
#endif
    // The test program is started again through a link in another folder. The child must print the
    // folder of the real executable, and nothing but the path, since its whole output is compared.
    QTemporaryDir folder;
    const QString link = folder.filePath("linked_tests");
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), link));
    QProcess process;
    process.start(link, {"--print-settings-path"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardOutput()), expected);
}

} // namespace
} // namespace tikora
