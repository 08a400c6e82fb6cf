/*
 * Runs ReadIniString, WriteIniString and WriteIniStrings against real files in a temporary folder.
 * A test typically writes exact bytes, reads or saves through those functions, and then compares
 * the whole file, and often the folder's listing, with what must be there. That way a damaged
 * line, a changed encoding or a stray temporary file shows up as well as a wrong value. The cases
 * go from plain reads and writes to links, oversized files and UTF-16 and UTF-32 text. Those that
 * rest on modes, groups and FIFOs are built on Unix only.
 */
#include "settings/IniFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tikora {
namespace {

#ifdef Q_OS_UNIX
// A group the test's user is not in, for a file the save must not take over.
constexpr gid_t OtherGroup = 65534;

// Gives the permission bits with set-user-ID, set-group-ID and sticky, or 0 if stat fails, so a
// missing file cannot pass for one of mode 0444.
unsigned ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 07777 : 0;
}
#endif

class IniFileTest : public InTemporaryFolder {
protected:
    // Only names the file; nothing stands there until a test writes or saves it.
    QString Path() const { return PathOf("Varnel.ini"); }
    // The fallback is not empty, so a key stored with no text ("") can be told from a key that was
    // not found ("default").
    QByteArray Read(const char* key, const char* fallback = "default") const {
        return ReadIniString(Path(), "Default", key, fallback);
    }
    // Hidden entries are listed so that a leftover temporary file with a leading dot would be seen
    // too. QDir sorts by name ignoring case, which is why "target.ini" is expected before
    // "Varnel.ini".
    QStringList Entries() const {
        return QDir(FolderPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(IniFileTest, ReadingNeverCreatesTheFile) {
    EXPECT_EQ(Read("Basetime"), "default");
    // Here the folder is missing as well as the file; the empty listing below shows that neither
    // was made.
    EXPECT_EQ(ReadIniString(PathOf("missing/Varnel.ini"), "Default", "Basetime", "d"), "d");
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(IniFileTest, StoredEmptyTextIsNotTheDefault) {
    WriteAll(Path(), "[Default]\nBasetime=\n");
    EXPECT_EQ(Read("Basetime"), "");
    EXPECT_EQ(Read("Addtime"), "default");
}

TEST_F(IniFileTest, ValuesAndDefaultsAreCutTo2047Bytes) {
    // At 3000 bytes this is 953 over the limit. The value of exactly 2047 bytes must come back
    // whole, and the caller's own fallback is cut like stored text.
    const QByteArray longText(3000, 'a');
    WriteAll(Path(), "[Default]\nLong=" + longText + "\nExact=" + longText.left(2047) + "\n");
    EXPECT_EQ(Read("Long"), longText.left(2047));
    EXPECT_EQ(Read("Exact"), longText.left(2047));
    EXPECT_EQ(Read("Missing", longText.constData()), longText.left(2047));
}

TEST_F(IniFileTest, HostileFilesReadFine) {
    // A fixed seed gives the same garbage on each run, so a failure can be repeated.
    std::mt19937 random(42);
    // Half the size limit here and a fifth for the long line leave room for the tail, so Basetime
    // still lies in the part that is read.
    QByteArray garbage(MaxIniFileSize / 2, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random() % 256);
    }
    const QByteArray longLine = "Junk=" + QByteArray(MaxIniFileSize / 5, 'x') + "\n";
    // The leading line break ends whatever line the start left open, so the header begins a line
    // of its own. The length is given because the text holds a NUL: 5 bytes for the N line and 12
    // for Basetime=45 with its line break make 17.
    const QByteArray tail = "\n[Default]\n" + longLine + QByteArray("N\0=1\nBasetime=45\n", 17);
    for (const QByteArray& start : {garbage, QByteArray(MaxIniFileSize / 2, '\0'), longLine}) {
        WriteAll(Path(), start + tail);
        EXPECT_EQ(Read("Basetime"), "45");
        EXPECT_EQ(Read("Junk"), QByteArray(2047, 'x'));
        EXPECT_EQ(Read("Missing"), "default");
    }
}

TEST_F(IniFileTest, OnlyTheFileStartIsReadAndALargerFileIsNeverRewritten) {
    // The comment line alone is as long as the size limit, which pushes Addtime beyond the part
    // that is read while Basetime stays inside it.
    QByteArray bytes = "[Default]\nBasetime=45\n;" + QByteArray(MaxIniFileSize, 'x') + "\n";
    WriteAll(Path(), bytes + "Addtime=7\n");
    EXPECT_EQ(Read("Basetime"), "45");
    EXPECT_EQ(Read("Addtime"), "default");
    // A file rebuilt from the part that was read would lose Addtime=7, so the save has to fail and
    // leave the bytes alone.
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
    EXPECT_EQ(ReadAll(Path()), bytes + "Addtime=7\n");
}

TEST_F(IniFileTest, WriteCreatesTheFileAndReplacesValuesInPlace) {
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Addtime", "10"));
    // Names match whatever their case, so this replaces the first line instead of adding a third,
    // and the key keeps the spelling it was first written with.
    ASSERT_TRUE(WriteIniString(Path(), "default", "BASETIME", "600"));
    EXPECT_EQ(ReadAll(Path()), AsCreated("[Default]\nBasetime=600\nAddtime=10\n"));
    EXPECT_EQ(Entries(), QStringList{"Varnel.ini"}); // no temporary file left behind
}

TEST_F(IniFileTest, SeveralValuesLandTogetherOrNotAtAll) {
    const QByteArray bytes = "[Default]\nBasetime=5\n";
    WriteAll(Path(), bytes);
    // The good entry comes first on purpose: the equals sign in the second key must also undo
    // Basetime=20, not just stop the entries after it.
    const IniEntry refused[] = {{"Basetime", "20"}, {"Bad=Key", "1"}};
    EXPECT_FALSE(WriteIniStrings(Path(), "Default", refused));
    EXPECT_EQ(ReadAll(Path()), bytes);
    const IniEntry entries[] = {{"Basetime", "20"}, {"Addtime", "10"}};
    ASSERT_TRUE(WriteIniStrings(Path(), "Default", entries));
    EXPECT_EQ(ReadAll(Path()), "[Default]\nBasetime=20\nAddtime=10\n");
}

TEST_F(IniFileTest, WriteKeepsLineEndingsAndByteOrderMark) {
    const QByteArray bom = "\xEF\xBB\xBF";
    // The header follows the mark directly, so the save must look past the mark to find the
    // section, or it would add a second [Default].
    WriteAll(Path(), bom + "[Default]\r\nBasetime=5\r\n");
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Addtime", "10"));
    EXPECT_EQ(ReadAll(Path()), bom + "[Default]\r\nBasetime=20\r\nAddtime=10\r\n");
}

TEST_F(IniFileTest, SymbolicLinkIsReplacedAndItsTargetLeftAlone) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, not a link the file system follows";
#endif
    const QString target = PathOf("target.ini");
    const QByteArray targetBytes = "[Default]\nBasetime=5\nOther=1\n";
    WriteAll(target, targetBytes);
    // The second target does not exist: a save that followed the link would create it, and one
    // that followed the first would change target.ini.
    for (const QString& linkTarget : {target, PathOf("nowhere.ini")}) {
        SCOPED_TRACE(linkTarget.toStdString());
        // The pass before left a regular file here, and QFile::link does not replace an existing
        // file.
        QFile::remove(Path());
        ASSERT_TRUE(QFile::link(linkTarget, Path()));
        ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
        EXPECT_FALSE(QFileInfo(Path()).isSymLink());
        EXPECT_TRUE(QFileInfo(Path()).isFile());
        EXPECT_EQ(ReadAll(target), targetBytes);
        EXPECT_FALSE(QFileInfo::exists(PathOf("nowhere.ini")));
        EXPECT_EQ(ReadAll(Path()), "[Default]\nBasetime=20\n") << "nothing of the target is copied";
    }
    EXPECT_EQ(Entries(), (QStringList{"target.ini", "Varnel.ini"}));
}

TEST_F(IniFileTest, WriteFailsWhereNoFileCanBe) {
    WriteAll(PathOf("plain"), "[Default]\nBasetime=5\n");
    ASSERT_TRUE(QDir(FolderPath()).mkdir("folder"));
    // A folder in the file's place, a plain file used as a folder, and a missing parent. The last
    // shows that WriteIniString does not make folders itself.
    for (const QString& path :
         {PathOf("folder"), PathOf("plain/Varnel.ini"), PathOf("missing/Varnel.ini")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(WriteIniString(path, "Default", "Basetime", "20"));
    }
    EXPECT_TRUE(QFileInfo(PathOf("folder")).isDir());
    EXPECT_EQ(ReadAll(PathOf("plain")), "[Default]\nBasetime=5\n");
    EXPECT_EQ(Entries(), (QStringList{"folder", "plain"}));
}

// As Windows Notepad saves "Unicode" (little-endian) and "Unicode big
// endian": the mark, then UTF-16 code units, CRLF line ends.
enum class ByteOrder { Little, Big };

// The mark goes through the same loop as the text, so its bytes come out in the chosen order: FF
// FE for little-endian, FE FF for big-endian. A "[" becomes 5B 00 or 00 5B.
QByteArray Notepad(const QString& text, ByteOrder order = ByteOrder::Little) {
    QByteArray bytes;
    for (const QChar c : QChar(0xFEFF) + text) {
        const char low = static_cast<char>(c.unicode() & 0xFF);
        const char high = static_cast<char>(c.unicode() >> 8);
        bytes += order == ByteOrder::Little ? low : high;
        bytes += order == ByteOrder::Little ? high : low;
    }
    return bytes;
}

TEST_F(IniFileTest, ANotepadUnicodeFileIsReadAndWrittenBackInItsOwnByteOrder) {
    // The last character lies beyond U+FFFF and takes two code units, D83D DE00, so the comment
    // line checks that surrogate pairs survive the rewrite.
    const QString note = QStringLiteral("; Uhr f\u00FCr zwei \u265A\U0001F600\r\n");
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        SCOPED_TRACE(order == ByteOrder::Little ? "little-endian" : "big-endian");
        WriteAll(Path(), Notepad(note + "[Default]\r\nBasetime=45\r\nusetime=yes\r\n", order));
        EXPECT_EQ(Read("Basetime"), "45");
        EXPECT_EQ(Read("Usetime"), "yes");
        ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
        ASSERT_TRUE(WriteIniString(Path(), "Default", "Addtime", "10"));
        EXPECT_EQ(
            ReadAll(Path()),
            Notepad(note + "[Default]\r\nBasetime=20\r\nusetime=yes\r\nAddtime=10\r\n", order));
    }
}

TEST_F(IniFileTest, BrokenUtf16IsReadAsFarAsItGoesAndNeverRewritten) {
    for (const ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        const QByteArray good = Notepad("[Default]\r\nBasetime=45\r\n", order);
        // Notepad puts a mark in front, and sliced(2) drops it, leaving just the two bytes of the
        // unpaired surrogate. The other broken text ends in half a code unit, the single byte "x".
        const QByteArray loneSurrogate = Notepad(QString(QChar(0xD800)), order).sliced(2);
        for (const QByteArray& bytes : {good + "x", good + loneSurrogate}) {
            SCOPED_TRACE(bytes.toHex().toStdString());
            WriteAll(Path(), bytes);
            // The damage comes after this line, so the value is still found.
            EXPECT_EQ(Read("Basetime"), "45");
            const IniWriteResult written = WriteIniString(Path(), "Default", "Basetime", "20");
            EXPECT_FALSE(written);
            EXPECT_TRUE(written.failure.contains("not valid UTF-16"))
                << written.failure.toStdString();
            EXPECT_EQ(ReadAll(Path()), bytes);
        }
    }
}

// Text in these encodings holds the key only between NULs, so nothing is
// read, and 8-bit lines added to it would leave a file that no editor reads.
TEST_F(IniFileTest, AFileInAnEncodingTheClockDoesNotReadIsNeverWritten) {
    const QString text = QStringLiteral("[Default]\r\nBasetime=45\r\n");
    const QByteArray utf16Le = Notepad(text).sliced(2);
    const QByteArray utf16Be = Notepad(text, ByteOrder::Big).sliced(2);
    // The lengths are given because the marks hold NULs. The little-endian one starts with FF FE,
    // just like the UTF-16 mark, so only the two zero bytes after it tell them apart.
    QByteArray utf32Le("\xFF\xFE\0\0", 4);
    QByteArray utf32Be("\0\0\xFE\xFF", 4);
    const QByteArray zeros(3, '\0');
    // The text is plain ASCII, so one byte and three zeros make each UTF-32 unit: "[" is 5B 00 00
    // 00 or 00 00 00 5B.
    for (const QChar c : text) {
        utf32Le += static_cast<char>(c.unicode()) + zeros;
        utf32Be += zeros + static_cast<char>(c.unicode());
    }
    for (const QByteArray& bytes : {utf16Le, utf16Be, utf32Le, utf32Be}) {
        SCOPED_TRACE(bytes.left(8).toHex().toStdString());
        WriteAll(Path(), bytes);
        EXPECT_EQ(Read("Basetime"), "default");
        const IniWriteResult written = WriteIniString(Path(), "Default", "Basetime", "20");
        EXPECT_FALSE(written);
        EXPECT_TRUE(written.failure.contains("which the clock does not read"))
            << written.failure.toStdString();
        EXPECT_EQ(ReadAll(Path()), bytes);
        EXPECT_EQ(Entries(), QStringList{"Varnel.ini"});
    }
}

#ifdef Q_OS_UNIX
// No write permission bit means read-only for the save, even as root, and the
// save then stops; permissions, owner and group of a replaced file are kept.
TEST_F(IniFileTest, AFileWithoutWritePermissionIsNeverReplaced) {
    const QByteArray bytes = "[Default]\nBasetime=5\n";
    WriteAll(Path(), bytes);
    // Renaming a new file over this one needs write permission on the folder only, so the mode by
    // itself would not stop a replacement.
    ASSERT_EQ(::chmod(QFile::encodeName(Path()), 0444), 0);
    EXPECT_EQ(WriteIniString(Path(), "Default", "Basetime", "20").failure,
              QStringLiteral("The file is read-only"));
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Addtime", "10"));
    EXPECT_EQ(ReadAll(Path()), bytes);
    EXPECT_EQ(ModeOf(Path()), 0444u);
    EXPECT_EQ(Entries(), QStringList{"Varnel.ini"});
}

TEST_F(IniFileTest, AReplacedFileKeepsItsModeAndGroup) {
    WriteAll(Path(), "[Default]\nBasetime=5\n");
    // Root can give the file a foreign group, which a newly made file would not have by itself.
    // Other users can count only on their own group, so for them the group check proves less.
    const gid_t group = ::geteuid() == 0 ? OtherGroup : ::getegid();
    ASSERT_EQ(::chown(QFile::encodeName(Path()), ::geteuid(), group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Path()), 0640), 0);
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(Path()), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(status.st_gid, group);
    EXPECT_EQ(ReadAll(Path()), "[Default]\nBasetime=20\n");
}

TEST_F(IniFileTest, AFifoAtThePathNeitherBlocksNorIsWritten) {
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path()), 0644), 0);
    EXPECT_EQ(Read("Basetime"), "default");
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
    EXPECT_TRUE(QFileInfo(Path()).exists() && !QFileInfo(Path()).isFile());
}

// Reading agrees with saving here: the target's values are neither shown nor carried over when a
// save replaces the link.
TEST_F(IniFileTest, ALinkAtThePathReadsAsMissing) {
    WriteAll(PathOf("target.ini"), "[Default]\nBasetime=5\n");
    ASSERT_TRUE(QFile::link(PathOf("target.ini"), Path()));
    EXPECT_EQ(Read("Basetime"), "default");
}

#endif

TEST_F(IniFileTest, AKilledSavesLeftoverIsRemovedByTheNextSave) {
    // The text breaks off in the middle of a value, as an interrupted save would leave it; none of
    // it may end up in the new file.
    WriteAll(PathOf("Varnel.ini.saving"), "[Default]\nBasetime=");
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
    EXPECT_EQ(Entries(), QStringList{"Varnel.ini"});
    EXPECT_EQ(ReadAll(Path()), AsCreated("[Default]\nBasetime=20\n"));
}

} // namespace
} // namespace tikora
