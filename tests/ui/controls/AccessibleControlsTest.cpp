// What assistive technology reads of the gauge, the spin field, the
// announcer's notifications and a field inside a group, through
// QAccessible as a screen reader's bridge reads it.
#include "../AccessibleEvents.h"
#include "StepButtons.h"
#include "ui/controls/Announcer.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/SpinEdit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace tikora {
namespace {

using testing::AccessibleEvents;
using testing::AccessibleName;
using testing::AccessibleOf;

// --- Gauge ------------------------------------------------------------------

class GaugeAccessibility : public ::testing::Test {
protected:
    GaugeAccessibility() { gauge.SetRange(0, 1000); }
    QAccessibleValueInterface* Value() { return AccessibleOf(&gauge)->valueInterface(); }

    Gauge gauge;
};

TEST_F(GaugeAccessibility, IsAProgressBarOfTheWholePercentShown) {
    EXPECT_EQ(AccessibleOf(&gauge)->role(), QAccessible::ProgressBar);
    ASSERT_NE(Value(), nullptr);
    EXPECT_EQ(Value()->minimumValue().toInt(), 0);
    EXPECT_EQ(Value()->maximumValue().toInt(), 100);
    const struct {
        int set;
        int percent;
    } cases[] = {{0, 0}, {259, 25}, {999, 99}, {1000, 100}, {2000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        gauge.SetValue(c.set);
        EXPECT_EQ(Value()->currentValue().toInt(), c.percent);
        EXPECT_EQ(AccessibleOf(&gauge)->text(QAccessible::Value),
                  QString::number(c.percent) + u'%');
    }
}

TEST_F(GaugeAccessibility, AReaderCannotSetIt) {
    gauge.SetValue(250);
    Value()->setCurrentValue(90);
    EXPECT_EQ(gauge.Value(), 250);
}

// A change within one percent is not a change of what is shown, nor news.
TEST_F(GaugeAccessibility, TellsEachChangeOfThePercentOnce) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    AccessibleEvents events;
    for (const int value : {250, 255, 259, 260, 1000, 1500, 0}) {
        gauge.SetValue(value);
    }
    EXPECT_EQ(events.ValuesOf(&gauge), (std::vector<int>{25, 26, 100, 0}));
    gauge.SetRange(0, 100); // 0 of 0..100 is still 0 %
    gauge.SetValue(50);
    EXPECT_EQ(events.ValuesOf(&gauge), (std::vector<int>{25, 26, 100, 0, 50}));
}

TEST_F(GaugeAccessibility, AGaugeToldNotToAnnounceIsStillRead) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    AccessibleEvents events;
    gauge.SetAnnouncesChanges(false);
    gauge.SetValue(250);
    EXPECT_TRUE(events.ValuesOf(&gauge).empty());
    EXPECT_EQ(Value()->currentValue().toInt(), 25);
    gauge.SetAnnouncesChanges(true);
    gauge.SetValue(260);
    EXPECT_EQ(events.ValuesOf(&gauge), (std::vector<int>{26}));
}

// --- SpinEdit ---------------------------------------------------------------

// A captioned field in a shown window, as the clock's window lays them out.
class SpinEditAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        caption = new Label(&window);
        caption->setText(QStringLiteral("Start Time (mn) :"));
        spin = new SpinEdit(&window);
        spin->setGeometry(120, 10, 49, 26);
        spin->SetMinimum(1);
        spin->SetMaximum(600);
        spin->SetStep(10);
        spin->SetValue(20);
        spin->SetCaption(caption);
        window.resize(200, 50);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        spin->setFocus(Qt::TabFocusReason);
    }
    // What a reader reads: the control that holds the focus.
    QAccessibleInterface* Focused() { return AccessibleOf(QApplication::focusWidget()); }

    QWidget window;
    Label* caption = nullptr;
    SpinEdit* spin = nullptr;
};

TEST_F(SpinEditAccessibility, TheFocusedControlIsASpinButtonNamedByItsCaption) {
    ASSERT_EQ(QApplication::focusWidget(), spin);
    EXPECT_EQ(Focused()->role(), QAccessible::SpinBox);
    EXPECT_EQ(Focused()->text(QAccessible::Name), "Start Time (mn)");
    EXPECT_EQ(AccessibleName(spin), "Start Time (mn)");
    EXPECT_EQ(caption->buddy(), spin);
    // Named by the caption and not labelled by it too, so that the caption
    // is not read twice.
    EXPECT_TRUE(Focused()->relations(QAccessible::Label).isEmpty());
}

TEST_F(SpinEditAccessibility, CaptionsLoseOnlyTheirClosingColon) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {{"Added time (mn) : ", "Added time (mn)"},
                 {"After (moves) :", "After (moves)"},
                 {"Per move (s):", "Per move (s)"},
                 {"Plain", "Plain"}};
    for (const auto& c : cases) {
        caption->setText(QString::fromLatin1(c.caption));
        spin->SetCaption(caption);
        EXPECT_EQ(Focused()->text(QAccessible::Name), c.name);
    }
}

TEST_F(SpinEditAccessibility, ExposesItsNumberWithRangeAndStep) {
    QAccessibleValueInterface* value = Focused()->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 20);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 600);
    EXPECT_EQ(value->minimumStepSize().toInt(), 10);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(value->currentValue().toInt(), 30);
    value->setCurrentValue(900); // set as the program sets it: clamped
    EXPECT_EQ(spin->Editor()->text(), "600");
}

TEST_F(SpinEditAccessibility, ItsTextCanBeReadAndEditedUnlessDisabled) {
    QAccessibleInterface* field = Focused();
    QAccessibleTextInterface* text = field->textInterface();
    QAccessibleEditableTextInterface* edit = field->editableTextInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), "20");
    edit->insertText(2, QStringLiteral("5"));
    EXPECT_EQ(spin->Value(), 205);
    edit->deleteText(0, 1);
    EXPECT_EQ(spin->Editor()->text(), "05");
    EXPECT_TRUE(field->state().editable);

    spin->setEnabled(false);
    edit->replaceText(0, 2, QStringLiteral("7"));
    field->valueInterface()->setCurrentValue(300);
    EXPECT_EQ(spin->Editor()->text(), "05");
    EXPECT_FALSE(field->state().editable);
}

// The field is one object to a reader: its line edit and the step buttons
// the style draws are no children of it.
TEST_F(SpinEditAccessibility, IsReadAsOneObject) {
    EXPECT_EQ(Focused()->childCount(), 0);
    EXPECT_EQ(AccessibleOf(spin->Editor())->parent()->object(), spin);
}

TEST_F(SpinEditAccessibility, TellsEveryChangeOfItsNumber) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    AccessibleEvents events;
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Backspace);
    ClickStepButton(spin, -1);
    EXPECT_EQ(events.ValuesOf(spin), (std::vector<int>{30, 3, 1}));
}

// The selection that entering by Tab makes is the line edit's own, which is
// no text object to a reader: a reader hears nothing of it.
TEST_F(SpinEditAccessibility, ItsSelectionOnEntryIsNotTold) {
    if (!AccessibleEvents::Available()) {
        GTEST_SKIP() << "no platform accessibility";
    }
    spin->clearFocus();
    AccessibleEvents events;
    spin->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(spin->Editor()->selectedText(), "20");
    EXPECT_EQ(events.Of(spin, QAccessible::Focus).size(), 1U);
    EXPECT_TRUE(events.Of(spin, QAccessible::TextSelectionChanged).empty());
    EXPECT_EQ(AccessibleOf(spin->Editor())->textInterface(), nullptr);
}

// --- Announcer --------------------------------------------------------------

// Each message is a notification of its own, inside a status bar on the
// window, with no size and no focus; an older one stays for its moment, so
// that a reader that asks late still finds its message.
TEST(AnnouncerAccessibility, EachMessageIsANotificationOfItsOwnInAStatusBar) {
    QWidget window;
    window.resize(100, 50);
    window.show();
    Announcer announcer(&window);
    announcer.Announce(QStringLiteral("Black to move"));
    QPointer<QWidget> first = announcer.Shown();
    ASSERT_NE(first, nullptr);
    QWidget* bar = first->parentWidget();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), &window);
    EXPECT_EQ(AccessibleOf(bar)->role(), QAccessible::StatusBar);
    for (QWidget* unseen : {first.data(), bar}) {
        EXPECT_TRUE(unseen->isVisible());
        EXPECT_TRUE(unseen->size().isEmpty());
        EXPECT_EQ(unseen->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(AccessibleOf(first)->role(), QAccessible::Notification);
    EXPECT_EQ(AccessibleName(first), "Black to move");
    announcer.Announce(QStringLiteral("Paused"));
    EXPECT_EQ(AccessibleName(announcer.Shown()), "Paused");
    ASSERT_NE(first, nullptr) << "the older notification stays for its moment";
    EXPECT_EQ(AccessibleName(first), "Black to move") << "with its own message";
}

// --- A field inside a group -------------------------------------------------

// A field is read inside the group it stands in, once, and named by its
// caption alone: the group that holds it labels it no more than its caption
// does.
TEST(GroupedFieldAccessibility, AFieldInAGroupIsReadInsideItOnce) {
    GroupBox group(QStringLiteral("After X moves"));
    auto* caption = new Label(&group);
    caption->setText(QStringLiteral("After (moves) :"));
    auto* field = new SpinEdit(&group);
    field->SetCaption(caption);
    QAccessibleInterface* groupIface = AccessibleOf(&group);
    QAccessibleInterface* fieldIface = AccessibleOf(field);
    EXPECT_EQ(groupIface->role(), QAccessible::Grouping);
    EXPECT_EQ(groupIface->text(QAccessible::Name), "After X moves");
    ASSERT_EQ(groupIface->childCount(), 2);
    EXPECT_EQ(groupIface->child(0)->object(), caption);
    EXPECT_EQ(groupIface->child(1)->object(), field);
    EXPECT_EQ(groupIface->indexOfChild(fieldIface), 1);
    EXPECT_EQ(fieldIface->parent()->object(), &group);
    EXPECT_EQ(fieldIface->text(QAccessible::Name), "After (moves)");
    EXPECT_TRUE(fieldIface->relations(QAccessible::Label).isEmpty());
    delete field;
    EXPECT_EQ(groupIface->childCount(), 1) << "a field that is gone is no child";
}

} // namespace
} // namespace tikora
