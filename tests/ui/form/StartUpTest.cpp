// The window as it opens with no settings file: every control at its design
// value, and the state the creation sequence leaves.
#include "FormFixture.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QGroupBox>

namespace tikora::testing {
namespace {

using StartUp = FormTest;

// Covers what a player sees before touching anything. The checks rest on one another: both clocks
// follow from the start time field, and the two disabled fields follow from the unticked check
// box, so a changed default in one place can fail several lines here.
TEST_F(StartUp, ShowsTheDesignStateWithOnlyStartEnabled) {
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Tikora")));
    EXPECT_EQ(form->size(), QSize(815, 456));
    // The start time field opens at 20 minutes, and 20 * 60 = 1200 seconds reads as 00:20:00.
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->text(), "00:20:00");
    EXPECT_EQ(Find<Label>("LabelTimeBlack")->text(), "00:20:00");
    EXPECT_EQ(Find<Label>("Labelmoves")->text(), "0 move");
    // The caption names the side that a press would hand the move to, so it says Black while
    // White's shape is the one showing.
    EXPECT_EQ(Find<Button>("ButtonPlay")->text(), "Black To Play");
    EXPECT_EQ(Find<Gauge>("GaugeWhite")->Value(), 0);
    EXPECT_EQ(Find<Gauge>("GaugeBlack")->Value(), 0);
    // Qt reports a widget as visible only when its parents are shown too, so this line also proves
    // that the window is up. Without it the next check would pass in a hidden window.
    EXPECT_TRUE(Find<Shape>("ShapeWhite")->isVisible());
    EXPECT_FALSE(Find<Shape>("ShapeBlack")->isVisible());

    EXPECT_TRUE(Find<Button>("ButtonStart")->isEnabled());
    // The Enter test depends on this focus, since it sends the key without choosing a button
    // first.
    EXPECT_TRUE(Find<Button>("ButtonStart")->hasFocus());
    EXPECT_FALSE(Find<Button>("ButtonStop")->isEnabled());
    EXPECT_FALSE(Find<Button>("Button4")->isEnabled());
    EXPECT_FALSE(Find<Button>("Button5")->isEnabled());
    EXPECT_FALSE(Find<Button>("ButtonPlay")->isEnabled());
    EXPECT_FALSE(Find<TickTimer>("Timer1")->IsEnabled());

    EXPECT_FALSE(Find<SpinEdit>("SpinEdit40Moves")->isEnabled());
    EXPECT_FALSE(Find<SpinEdit>("SpinEditMoves")->isEnabled());
}

// In a running game a key press hands the move over. The press that starts the game must not count
// as that too, or Black would be to move at once.
TEST_F(StartUp, EnterPressesStart) {
    Type(Qt::Key_Return);
    EXPECT_FALSE(form->Engine().Flags().Stopped);
    EXPECT_EQ(SideToMove(), Side::White) << "Enter on a button does not switch";
}

struct Placement {
    const char* name;
    QRect geometry; // within the parent, at the design size
    const char* parent;
};

// Positions add up through the parents: SpinEditMoves is at 344 + 272 = 616 across and 8 + 16 = 24
// down, as Panel1 starts at 0, 0. Labelmoves ends at 1 + 813 = 814 and 348 + 107 = 455, one pixel
// inside the panel's 815 by 456.
const Placement placements[] = {
    {"Panel1", {0, 0, 815, 456}, "ClientArea"},
    {"GroupBox1", {8, 8, 329, 49}, "Panel1"},
    {"SpinEdit1", {120, 16, 49, 26}, "GroupBox1"},
    {"SpinEdit3", {264, 16, 57, 26}, "GroupBox1"},
    {"GroupBox2", {344, 8, 457, 49}, "Panel1"},
    {"SpinEdit40Moves", {128, 16, 49, 26}, "GroupBox2"},
    {"SpinEditMoves", {272, 16, 49, 26}, "GroupBox2"}, // at 616, 24 of the client area
    {"CheckBox40Moves", {336, 16, 113, 17}, "GroupBox2"},
    {"ButtonPlay", {32, 64, 97, 25}, "Panel1"},
    {"ButtonStart", {152, 64, 75, 25}, "Panel1"},
    {"ButtonStop", {232, 64, 75, 25}, "Panel1"},
    {"Button4", {344, 64, 75, 25}, "Panel1"},
    {"Button5", {424, 64, 75, 25}, "Panel1"},
    {"LabelTimeBlack", {1, 1, 393, 111}, "PanelBlack"},
    {"LabelTimeWhite", {1, 1, 393, 111}, "PanelWhite"},
    {"Labelmoves", {1, 348, 813, 107}, "Panel1"},
};

TEST_F(StartUp, EveryControlIsNamedAndPlacedAsDesigned) {
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        // The search goes through all levels below the window, so a control in the wrong group is
        // still found here; the parent check below catches it.
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(p.name));
        // Leaves the test on a missing control, before the pointer is used; the rows after it then
        // go unchecked.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), p.geometry);
        EXPECT_EQ(control->parentWidget()->objectName(), p.parent);
    }
    // These are checked for presence alone, under the names that other tests look them up by.
    for (const char* name : {"Label6", "Label7", "Label1", "Label4", "PanelBlack", "PanelWhite",
                             "GaugeBlack", "GaugeWhite", "ShapeBlack", "ShapeWhite"}) {
        EXPECT_NE(form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_NE(form->findChild<TickTimer*>(QStringLiteral("Timer1")), nullptr);
}

// Written out here rather than taken from the table the window is built
// from, so that a wrong number in that table shows.
struct DesignedField {
    const char* name;
    // Rows are filled by position, so two swapped numbers would still compile. Keep the order
    // minimum, maximum, step, value.
    std::int32_t minimum, maximum, step, value;
};

const DesignedField designedFields[] = {
    {"SpinEdit1", 1, 600, 1, 20},
    {"SpinEdit3", 0, 300, 1, 0},
    {"SpinEdit40Moves", 0, 300, 1, 10},
    {"SpinEditMoves", 10, 100, 10, 40},
};

// The texts are the English ones and are compared exactly, down to the space that ends Label1's.
// Under a German or French system locale the window shows translations and these lines fail.
TEST_F(StartUp, CaptionsRangesAndValuesAreTheDesignOnes) {
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), "First X moves");
    EXPECT_EQ(Find<QGroupBox>("GroupBox2")->title(), "After X moves");
    EXPECT_EQ(Find<Label>("Label6")->text(), "Start Time (mn) :");
    EXPECT_EQ(Find<Label>("Label7")->text(), "Per move (s) :");
    EXPECT_EQ(Find<Label>("Label1")->text(), "Added time (mn) : ");
    EXPECT_EQ(Find<Label>("Label4")->text(), "After (moves) :");
    EXPECT_EQ(Find<QCheckBox>("CheckBox40Moves")->text(), "Use this option");
    EXPECT_EQ(Find<Button>("ButtonStart")->text(), "Start");
    EXPECT_EQ(Find<Button>("ButtonStop")->text(), "Stop");
    EXPECT_EQ(Find<Button>("Button4")->text(), "Pause");
    EXPECT_EQ(Find<Button>("Button5")->text(), "Continue");

    EXPECT_FALSE(Find<QCheckBox>("CheckBox40Moves")->isChecked());
    for (const DesignedField& designed : designedFields) {
        SCOPED_TRACE(designed.name);
        const SpinEdit* field = Find<SpinEdit>(designed.name);
        EXPECT_EQ(field->Value(), designed.value);
        EXPECT_EQ(field->Minimum(), designed.minimum);
        EXPECT_EQ(field->Maximum(), designed.maximum);
        EXPECT_EQ(field->Step(), designed.step);
    }
    // One tick is a tenth of a second, so a minute on the clock takes 600 ticks, the unit in which
    // other tests count time.
    EXPECT_EQ(Find<TickTimer>("Timer1")->Interval(), std::chrono::milliseconds(100));
    // Qt gives -1 here for a font sized in points, so this also holds the font to a size in
    // pixels.
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->font().pixelSize(), 96);
    EXPECT_TRUE(Find<Label>("LabelTimeWhite")->font().bold());
    EXPECT_FALSE(Find<Label>("Labelmoves")->font().bold());
    EXPECT_EQ(Find<Gauge>("GaugeBlack")->font().pixelSize(), 32);
    EXPECT_EQ(form->font().pixelSize(), 13);
}

TEST_F(StartUp, CheckBoxEnablesTheAddedTimeFields) {
    Find<QCheckBox>("CheckBox40Moves")->click();
    EXPECT_TRUE(Find<SpinEdit>("SpinEdit40Moves")->isEnabled());
    EXPECT_TRUE(Find<SpinEdit>("SpinEditMoves")->isEnabled());
    // The second click shows that the fields follow the box both ways, not that they are merely
    // switched on once.
    Find<QCheckBox>("CheckBox40Moves")->click();
    EXPECT_FALSE(Find<SpinEdit>("SpinEdit40Moves")->isEnabled());
    EXPECT_FALSE(Find<SpinEdit>("SpinEditMoves")->isEnabled());
}

} // namespace
} // namespace tikora::testing
