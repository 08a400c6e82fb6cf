#include "settings/IniFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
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

unsigned ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 07777 : 0;
}
#endif

class IniFileTest : public InTemporaryFolder {
protected:
    QString Path() const { return PathOf("Varnel.ini"); }
    QByteArray Read(const char* key, const char* fallback = "default") const {
        return ReadIniString(Path(), "Default", key, fallback);
    }
    QStringList Entries() const {
        return QDir(FolderPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(IniFileTest, ReadingNeverCreatesTheFile) {
    EXPECT_EQ(Read("Basetime"), "default");
    EXPECT_EQ(ReadIniString(PathOf("missing/Varnel.ini"), "Default", "Basetime", "d"), "d");
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(IniFileTest, StoredEmptyTextIsNotTheDefault) {
    WriteAll(Path(), "[Default]\nBasetime=\n");
    EXPECT_EQ(Read("Basetime"), "");
    EXPECT_EQ(Read("Addtime"), "default");
}

TEST_F(IniFileTest, ValuesAndDefaultsAreCutTo2047Bytes) {
    const QByteArray longText(3000, 'a');
    WriteAll(Path(), "[Default]\nLong=" + longText + "\nExact=" + longText.left(2047) + "\n");
    EXPECT_EQ(Read("Long"), longText.left(2047));
    EXPECT_EQ(Read("Exact"), longText.left(2047));
    EXPECT_EQ(Read("Missing", longText.constData()), longText.left(2047));
}

TEST_F(IniFileTest, HostileFilesReadFine) {
    std::mt19937 random(42);
    QByteArray garbage(MaxIniFileSize / 2, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random() % 256);
    }
    const QByteArray longLine = "Junk=" + QByteArray(MaxIniFileSize / 5, 'x') + "\n";
    const QByteArray tail = "\n[Default]\n" + longLine + QByteArray("N\0=1\nBasetime=45\n", 17);
    for (const QByteArray& start : {garbage, QByteArray(MaxIniFileSize / 2, '\0'), longLine}) {
        WriteAll(Path(), start + tail);
        EXPECT_EQ(Read("Basetime"), "45");
        EXPECT_EQ(Read("Junk"), QByteArray(2047, 'x'));
        EXPECT_EQ(Read("Missing"), "default");
    }
}

TEST_F(IniFileTest, OnlyTheFileStartIsReadAndALargerFileIsNeverRewritten) {
    QByteArray bytes = "[Default]\nBasetime=45\n;" + QByteArray(MaxIniFileSize, 'x') + "\n";
    WriteAll(Path(), bytes + "Addtime=7\n");
    EXPECT_EQ(Read("Basetime"), "45");
    EXPECT_EQ(Read("Addtime"), "default");
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
    EXPECT_EQ(ReadAll(Path()), bytes + "Addtime=7\n");
}

TEST_F(IniFileTest, WriteCreatesTheFileAndReplacesValuesInPlace) {
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Addtime", "10"));
    ASSERT_TRUE(WriteIniString(Path(), "default", "BASETIME", "600"));
    EXPECT_EQ(ReadAll(Path()), AsCreated("[Default]\nBasetime=600\nAddtime=10\n"));
    EXPECT_EQ(Entries(), QStringList{"Varnel.ini"}); // no temporary file left behind
}

TEST_F(IniFileTest, SeveralValuesLandTogetherOrNotAtAll) {
    const QByteArray bytes = "[Default]\nBasetime=5\n";
    WriteAll(Path(), bytes);
    const IniEntry refused[] = {{"Basetime", "20"}, {"Bad=Key", "1"}};
    EXPECT_FALSE(WriteIniStrings(Path(), "Default", refused));
    EXPECT_EQ(ReadAll(Path()), bytes);
    const IniEntry entries[] = {{"Basetime", "20"}, {"Addtime", "10"}};
    ASSERT_TRUE(WriteIniStrings(Path(), "Default", entries));
    EXPECT_EQ(ReadAll(Path()), "[Default]\nBasetime=20\nAddtime=10\n");
}

TEST_F(IniFileTest, WriteKeepsLineEndingsAndByteOrderMark) {
    const QByteArray bom = "\xEF\xBB\xBF";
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
    for (const QString& linkTarget : {target, PathOf("nowhere.ini")}) {
        SCOPED_TRACE(linkTarget.toStdString());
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
    for (const QString& path :
         {PathOf("folder"), PathOf("plain/Varnel.ini"), PathOf("missing/Varnel.ini")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(WriteIniString(path, "Default", "Basetime", "20"));
    }
    EXPECT_TRUE(QFileInfo(PathOf("folder")).isDir());
    EXPECT_EQ(ReadAll(PathOf("plain")), "[Default]\nBasetime=5\n");
    EXPECT_EQ(Entries(), (QStringList{"folder", "plain"}));
}

// As Windows Notepad saves "Unicode": the mark FF FE, then UTF-16 LE code
// units, CRLF line ends.
QByteArray Notepad(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

TEST_F(IniFileTest, ANotepadUnicodeFileIsReadAndWrittenBackInUtf16) {
    const QString note = QStringLiteral("; Uhr f\u00FCr zwei \u265A\U0001F600\r\n");
    WriteAll(Path(), Notepad(note + "[Default]\r\nBasetime=45\r\nusetime=yes\r\n"));
    EXPECT_EQ(Read("Basetime"), "45");
    EXPECT_EQ(Read("Usetime"), "yes");
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Addtime", "10"));
    EXPECT_EQ(ReadAll(Path()),
              Notepad(note + "[Default]\r\nBasetime=20\r\nusetime=yes\r\nAddtime=10\r\n"));
}

TEST_F(IniFileTest, BrokenUtf16IsReadAsFarAsItGoesAndNeverRewritten) {
    const QByteArray good = Notepad("[Default]\r\nBasetime=45\r\n");
    const QByteArray loneSurrogate = Notepad(QString(QChar(0xD800)));
    for (const QByteArray& bytes : {good + "x", good + loneSurrogate.sliced(2)}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        WriteAll(Path(), bytes);
        EXPECT_EQ(Read("Basetime"), "45");
        EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
        EXPECT_EQ(ReadAll(Path()), bytes);
    }
}

#ifdef Q_OS_UNIX
// No write permission bit means read-only for the save, even as root, and the
// save then stops; permissions, owner and group of a replaced file are kept.
TEST_F(IniFileTest, AFileWithoutWritePermissionIsNeverReplaced) {
    const QByteArray bytes = "[Default]\nBasetime=5\n";
    WriteAll(Path(), bytes);
    ASSERT_EQ(::chmod(QFile::encodeName(Path()), 0444), 0);
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Addtime", "10"));
    EXPECT_EQ(ReadAll(Path()), bytes);
    EXPECT_EQ(ModeOf(Path()), 0444u);
    EXPECT_EQ(Entries(), QStringList{"Varnel.ini"});
}

TEST_F(IniFileTest, AReplacedFileKeepsItsModeAndGroup) {
    WriteAll(Path(), "[Default]\nBasetime=5\n");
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
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path()), 0644), 0);
    EXPECT_EQ(Read("Basetime"), "default");
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
    EXPECT_TRUE(QFileInfo(Path()).exists() && !QFileInfo(Path()).isFile());
}

TEST_F(IniFileTest, ALinkAtThePathReadsAsMissing) {
    WriteAll(PathOf("target.ini"), "[Default]\nBasetime=5\n");
    ASSERT_TRUE(QFile::link(PathOf("target.ini"), Path()));
    EXPECT_EQ(Read("Basetime"), "default");
}

#endif

TEST_F(IniFileTest, AKilledSavesLeftoverIsRemovedByTheNextSave) {
    WriteAll(PathOf("Varnel.ini.saving"), "[Default]\nBasetime=");
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
    EXPECT_EQ(Entries(), QStringList{"Varnel.ini"});
    EXPECT_EQ(ReadAll(Path()), AsCreated("[Default]\nBasetime=20\n"));
}

} // namespace
} // namespace tikora
