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

TEST_F(StartUp, ShowsTheDesignStateWithOnlyStartEnabled) {
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Tikora")));
    EXPECT_EQ(form->size(), QSize(815, 456));
    EXPECT_EQ(form->LabelTimeWhite->text(), "00:20:00");
    EXPECT_EQ(form->LabelTimeBlack->text(), "00:20:00");
    EXPECT_EQ(form->Labelmoves->text(), "0 move");
    EXPECT_EQ(form->ButtonPlay->text(), "Black To Play");
    EXPECT_EQ(form->GaugeWhite->Value(), 0);
    EXPECT_EQ(form->GaugeBlack->Value(), 0);
    EXPECT_TRUE(form->ShapeWhite->isVisible());
    EXPECT_FALSE(form->ShapeBlack->isVisible());

    EXPECT_TRUE(form->ButtonStart->isEnabled());
    EXPECT_TRUE(form->ButtonStart->hasFocus());
    EXPECT_FALSE(form->ButtonStop->isEnabled());
    EXPECT_FALSE(form->Button4->isEnabled());
    EXPECT_FALSE(form->Button5->isEnabled());
    EXPECT_FALSE(form->ButtonPlay->isEnabled());
    EXPECT_FALSE(form->Timer1->IsEnabled());

    EXPECT_EQ(form->SpinEdit1->Value(), 20);
    EXPECT_EQ(form->SpinEdit3->Value(), 0);
    EXPECT_EQ(form->SpinEdit40Moves->Value(), 10);
    EXPECT_EQ(form->SpinEditMoves->Value(), 40);
    EXPECT_FALSE(form->CheckBox40Moves->isChecked());
    EXPECT_FALSE(form->SpinEdit40Moves->isEnabled());
    EXPECT_FALSE(form->SpinEditMoves->isEnabled());
}

TEST_F(StartUp, EnterPressesStart) {
    Type(Qt::Key_Return);
    EXPECT_FALSE(form->Engine().Flags().Stopped);
    EXPECT_EQ(SideToMove(), White) << "Enter on a button does not switch";
}

struct Placement {
    const char* name;
    QRect geometry; // within the parent, at the design size
    const char* parent;
};

const Placement placements[] = {
    {"Panel1", {0, 0, 815, 456}, "ClientArea"},
    {"GroupBox1", {8, 8, 329, 49}, "Panel1"},
    {"SpinEdit1", {120, 16, 49, 26}, "GroupBox1"},
    {"SpinEdit3", {264, 16, 57, 26}, "GroupBox1"},
    {"GroupBox2", {344, 8, 457, 49}, "Panel1"},
    {"SpinEdit40Moves", {128, 16, 49, 26}, "GroupBox2"},
    {"SpinEditMoves", {616, 24, 49, 26}, "ClientArea"},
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
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), p.geometry);
        EXPECT_EQ(control->parentWidget()->objectName(), p.parent);
    }
    for (const char* name : {"Label6", "Label7", "Label1", "Label4", "PanelBlack", "PanelWhite",
                             "GaugeBlack", "GaugeWhite", "ShapeBlack", "ShapeWhite"}) {
        EXPECT_NE(form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_NE(form->findChild<TickTimer*>(QStringLiteral("Timer1")), nullptr);
}

TEST_F(StartUp, CaptionsAndRangesAreTheDesignOnes) {
    EXPECT_EQ(form->GroupBox1->title(), "First X moves");
    EXPECT_EQ(form->GroupBox2->title(), "After X moves");
    EXPECT_EQ(form->Label6->text(), "Start Time (mn) :");
    EXPECT_EQ(form->Label7->text(), "Per move (s) :");
    EXPECT_EQ(form->Label1->text(), "Added time (mn) : ");
    EXPECT_EQ(form->Label4->text(), "After (moves) :");
    EXPECT_EQ(form->CheckBox40Moves->text(), "Use this option");
    EXPECT_EQ(form->ButtonStart->text(), "Start");
    EXPECT_EQ(form->ButtonStop->text(), "Stop");
    EXPECT_EQ(form->Button4->text(), "Pause");
    EXPECT_EQ(form->Button5->text(), "Continue");

    struct Range {
        SpinEdit* field;
        std::int32_t minimum, maximum, step;
    };
    for (const Range& r :
         {Range{form->SpinEdit1, 1, 600, 1}, Range{form->SpinEdit3, 0, 300, 1},
          Range{form->SpinEdit40Moves, 0, 300, 1}, Range{form->SpinEditMoves, 10, 100, 10}}) {
        SCOPED_TRACE(r.field->objectName().toStdString());
        EXPECT_EQ(r.field->Minimum(), r.minimum);
        EXPECT_EQ(r.field->Maximum(), r.maximum);
        EXPECT_EQ(r.field->Step(), r.step);
    }
    EXPECT_EQ(form->Timer1->Interval(), std::chrono::milliseconds(100));
    EXPECT_EQ(form->LabelTimeWhite->font().pixelSize(), 96);
    EXPECT_TRUE(form->LabelTimeWhite->font().bold());
    EXPECT_FALSE(form->Labelmoves->font().bold());
    EXPECT_EQ(form->GaugeBlack->font().pixelSize(), 32);
    EXPECT_EQ(form->font().pixelSize(), 13);
}

TEST_F(StartUp, CheckBoxEnablesTheAddedTimeFields) {
    form->CheckBox40Moves->click();
    EXPECT_TRUE(form->SpinEdit40Moves->isEnabled());
    EXPECT_TRUE(form->SpinEditMoves->isEnabled());
    form->CheckBox40Moves->click();
    EXPECT_FALSE(form->SpinEdit40Moves->isEnabled());
    EXPECT_FALSE(form->SpinEditMoves->isEnabled());
}

} // namespace
} // namespace tikora::testing
