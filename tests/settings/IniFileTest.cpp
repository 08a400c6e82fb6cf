#include "settings/IniFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <random>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tikora {
namespace {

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
    QByteArray garbage(10 * 1024 * 1024, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random() % 256);
    }
    const QByteArray longLine = "Junk=" + QByteArray(1024 * 1024, 'x') + "\n";
    const QByteArray tail = "\n[Default]\n" + longLine + QByteArray("N\0=1\nBasetime=45\n", 17);
    for (const QByteArray& start : {garbage, QByteArray(1024 * 1024, '\0'), longLine}) {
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
    EXPECT_EQ(ReadAll(Path()), "[Default]\nBasetime=600\nAddtime=10\n");
    EXPECT_EQ(Entries(), QStringList{"Varnel.ini"}); // no temporary file left behind
}

TEST_F(IniFileTest, WriteKeepsLineEndingsAndByteOrderMark) {
    const QByteArray bom = "\xEF\xBB\xBF";
    WriteAll(Path(), bom + "[Default]\r\nBasetime=5\r\n");
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Basetime", "20"));
    ASSERT_TRUE(WriteIniString(Path(), "Default", "Addtime", "10"));
    EXPECT_EQ(ReadAll(Path()), bom + "[Default]\r\nBasetime=20\r\nAddtime=10\r\n");
}

TEST_F(IniFileTest, SymbolicLinkIsReplacedAndItsTargetLeftAlone) {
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

TEST_F(IniFileTest, WriteFailsOnReadOnlyFileAndFolder) {
#ifdef Q_OS_UNIX
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes read-only files and folders anyway";
    }
#else
    GTEST_SKIP() << "a folder's read-only attribute does not stop writes on Windows";
#endif
    const QByteArray bytes = "[Default]\nBasetime=5\n";
    WriteAll(Path(), bytes);
    QFile::setPermissions(Path(), QFileDevice::ReadOwner);
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
    QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(FolderPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(WriteIniString(Path(), "Default", "Basetime", "20"));
    QFile::setPermissions(FolderPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadAll(Path()), bytes);
}

} // namespace
} // namespace tikora
