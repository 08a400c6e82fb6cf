// The settings file as the window meets it: what a stored file makes the
// fields show at start-up, what closing writes, and a value that is no number.
#include "../../settings/TestFiles.h"
#include "FormFixture.h"
#include "ui/controls/Label.h"

#include <QFile>
#include <gtest/gtest-spi.h>

namespace tikora::testing {
namespace {

class Settings : public FormTest {
protected:
    void SetUp() override {} // each test writes its file first, then opens the window

    void WriteFile(const QByteArray& bytes) { WriteAll(SettingsPath(), bytes); }
    QByteArray ReadFile() const { return ReadAll(SettingsPath()); }
};

struct StoredCase {
    const char* name;
    const char* file;
    std::int32_t start, increment, added, moves;
    bool checked;
};

const StoredCase storedCases[] = {
    {"OnlyBasetime", "[Default]\nBasetime=45\n", 45, 0, 10, 40, false},
    {"AllKeys", "[Default]\nBasetime=5\nAddtime=3\nAddtimeMoves=30\nMovetime=12\nusetime=yes\n", 5,
     12, 3, 30, true},
    {"HexAndSign", "[Default]\nBasetime=$1E\nMovetime=+25\nAddtime=0x1E\n", 30, 25, 30, 40, false},
    {"Clamped", "[Default]\nBasetime=700\nMovetime=-5\nAddtimeMoves=5\nAddtime=301\n", 600, 0, 300,
     10, false},
    {"ClampedTheOtherWay", "[Default]\nBasetime=0\nMovetime=999\nAddtime=-1\n", 1, 300, 0, 40,
     false},
    {"MovesNotRounded", "[default]\naddtimemoves=45\nUSETIME=yes\n", 20, 0, 10, 45, true},
    {"YesInOtherCase", "[Default]\nUsetime=Yes\n", 20, 0, 10, 40, false},
    {"CrlfAndBom", "\xEF\xBB\xBF[Default]\r\nBasetime=7\r\nusetime=yes\r\n", 7, 0, 10, 40, true},
    {"FirstWins", "[Default]\nBasetime=8\nBasetime=9\n[Default]\nBasetime=10\n", 8, 0, 10, 40,
     false},
};

void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredSettings : public Settings, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredSettings, FillTheFieldsAtStartUp) {
    const StoredCase& c = GetParam();
    WriteFile(c.file);
    Open();
    EXPECT_EQ(Find<SpinEdit>("SpinEdit1")->Editor()->text(), QString::number(c.start));
    EXPECT_EQ(Find<SpinEdit>("SpinEdit3")->Value(), c.increment);
    EXPECT_EQ(Find<SpinEdit>("SpinEdit40Moves")->Value(), c.added);
    EXPECT_EQ(Find<SpinEdit>("SpinEditMoves")->Value(), c.moves);
    EXPECT_EQ(Find<QCheckBox>("CheckBox40Moves")->isChecked(), c.checked);
    EXPECT_EQ(Find<SpinEdit>("SpinEditMoves")->isEnabled(), c.checked)
        << "the fields follow the box";
    EXPECT_EQ(TimeLeft(Side::White), c.start * 600) << "the clocks are reset from the stored time";
}

INSTANTIATE_TEST_SUITE_P(Files, StoredSettings, ::testing::ValuesIn(storedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, TheFirstCloseWritesTheSixLines) {
    Open();
    form->close();
    EXPECT_EQ(ReadFile(), AsCreated("[Default]\nBasetime=20\nAddtime=10\nAddtimeMoves=40\n"
                                    "Movetime=0\nusetime=no\n"));
}

// Closing with the focus still in a field saves what leaving it would give.
TEST_F(Settings, ANumberStillBeingTypedIsSavedWithinItsRange) {
    const struct {
        const char* field;
        const char* typed;
        const char* line;
    } cases[] = {{"SpinEdit1", "999", "Basetime=600\n"},
                 {"SpinEdit3", "-50", "Movetime=0\n"},
                 {"SpinEdit3", "555", "Movetime=300\n"},
                 {"SpinEdit40Moves", "400", "Addtime=300\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        Find<QCheckBox>("CheckBox40Moves")->setChecked(true);
        auto* spin = Find<SpinEdit>(c.field);
        spin->setFocus();
        spin->Editor()->selectAll();
        QTest::keyClicks(spin->Editor(), QString::fromLatin1(c.typed));
        ASSERT_TRUE(spin->hasFocus());
        form->close();
        EXPECT_TRUE(ReadFile().contains(AsCreated(c.line))) << ReadFile().toStdString();
    }
}

// A person takes this long at least to read a box; ticks would come meanwhile.
constexpr std::chrono::milliseconds ReadingTime{1200};

class BadValues : public Settings {
protected:
    // The real clock: a tick due while a box stands must be able to come.
    void SetUp() override { tickClock = &SystemClock(); }

    // Expects one error box per bad value, each left open for a reading; while
    // it stands, the window must already be complete and stopped.
    // The window is not shown yet then: it is the box's owner.
    void ExpectErrorBoxes(int count) {
        for (int i = 0; i < count; ++i) {
            boxes.Expect(
                {QStringLiteral("Tikora"), ReadingTime, QMessageBox::Ok, [](QMessageBox* box) {
                     const auto* window = qobject_cast<TForm1*>(box->parentWidget());
                     ASSERT_NE(window, nullptr);
                     CheckCreationIsComplete(*window);
                 }});
        }
    }
    static void CheckCreationIsComplete(const TForm1& window) {
        EXPECT_TRUE(window.Engine().Flags().Stopped);
        EXPECT_FALSE(FindIn<TickTimer>(window, "Timer1")->IsEnabled());
        EXPECT_FALSE(FindIn<SpinEdit>(window, "SpinEdit40Moves")->isEnabled())
            << "the fields follow the box";
        EXPECT_EQ(window.Engine().State().TimeLeft[Side::White],
                  FindIn<SpinEdit>(window, "SpinEdit1")->Value() * 600)
            << "the clocks are reset";
    }
};

TEST_F(BadValues, AreReportedOnceTheWindowStandsSoundly) {
    WriteFile("[Default]\nBasetime=abc\nAddtime=\nMovetime=7\n");
    ExpectErrorBoxes(2);
    Open();
    ASSERT_EQ(boxes.Seen().size(), 2u);
    const SeenBox& box = boxes.Seen().front();
    EXPECT_EQ(box.title, "Tikora");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_TRUE(box.text.contains("Basetime")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("abc")) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith('.'));
    EXPECT_TRUE(boxes.Seen().back().text.contains("Addtime"));
    EXPECT_EQ(Find<SpinEdit>("SpinEdit1")->Value(), 20) << "the field keeps its design value";
    EXPECT_EQ(Find<SpinEdit>("SpinEdit40Moves")->Value(), 10);
    EXPECT_EQ(Find<SpinEdit>("SpinEdit3")->Value(), 7) << "the keys after it are still read";
    CheckCreationIsComplete(*form);
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->text(), "00:20:00");
}

// Each alone, read for as long as a person takes: no other box may follow,
// the time-out box above all (the fixture fails on any box not expected).
TEST_F(BadValues, ShowOnlyTheirOwnBox) {
    for (const char* file :
         {"[Default]\nBasetime=abc\n", "[Default]\nBasetime=\n", "[Default]\nMovetime=1.5\n"}) {
        SCOPED_TRACE(file);
        form.reset();
        WriteFile(file);
        ExpectErrorBoxes(1);
        const std::size_t before = boxes.Seen().size();
        Open();
        EXPECT_EQ(boxes.Seen().size(), before + 1);
    }
}

// The helper the tests above rely on: a box nobody expected is closed and
// reported with its title and text, not left to hang or pass unseen.
TEST(ModalBoxesHelper, FailsOnABoxNobodyExpected) {
    ModalBoxes boxes;
    boxes.Expect({QStringLiteral("Expected"), {}, QMessageBox::Ok, {}});
    for (const char* title : {"Expected", "Stray"}) {
        QMessageBox box(QMessageBox::Information, QString::fromLatin1(title),
                        QStringLiteral("text of the box"), QMessageBox::Ok);
        box.exec();
    }
    ASSERT_EQ(boxes.Seen().size(), 2u);
    EXPECT_NONFATAL_FAILURE(boxes.Verify(), "\"Stray\": \"text of the box\"");
}

TEST(ModalBoxesHelper, FailsOnAnExpectedBoxThatNeverOpened) {
    ModalBoxes boxes;
    boxes.Expect({QStringLiteral("Awaited"), {}, QMessageBox::Ok, {}});
    EXPECT_NONFATAL_FAILURE(boxes.Verify(), "an expected box never opened: \"Awaited\"");
}

} // namespace
} // namespace tikora::testing
