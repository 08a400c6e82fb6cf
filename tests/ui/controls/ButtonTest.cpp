/*
 * Checks when a push button clicks and shows as default, and when a check box reports a change.
 * The button tests share a fixture that shows and activates a window first, because focus needs an
 * active window; each then simulates input and reads a signal spy or the default state. The check
 * box test builds its own window and follows one running count of signals through program, mouse
 * and key changes.
 */
#include "ui/controls/Button.h"

#include "ui/controls/CheckBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace tikora {
namespace {

// A shown, active window with a button and a line edit to move the focus to.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = new Button("Start", &window);
        button->setGeometry(10, 10, 75, 25);
        other = new QLineEdit(&window);
        other->setGeometry(10, 50, 75, 25);
        window.resize(100, 90);
        window.show();
        window.activateWindow();
        // A fatal failure here makes gtest skip the test body, so no focus check runs in an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Owns the button and the line edit as child widgets, so the fixture deletes neither.
    QWidget window;
    Button* button = nullptr;
    QLineEdit* other = nullptr;
};

struct PressCase {
    Qt::Key key;
    bool enabled;
    int clicks;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of PressCase.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << "key 0x" << std::hex << c.key << std::dec << (c.enabled ? " enabled" : " disabled");
}

class ButtonKeys : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonKeys, PressFromTheKeyboard) {
    button->setFocus(Qt::TabFocusReason);
    // Disabling comes after setFocus because a disabled widget does not accept the focus.
    button->setEnabled(GetParam().enabled);
    QSignalSpy clicked(button, &Button::clicked);
    QTest::keyClick(button, GetParam().key);
    EXPECT_EQ(clicked.count(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonKeys,
    ::testing::Values(PressCase{Qt::Key_Return, true, 1}, PressCase{Qt::Key_Enter, true, 1},
                      PressCase{Qt::Key_Space, true, 1}, PressCase{Qt::Key_Return, false, 0},
                      PressCase{Qt::Key_Enter, false, 0}, PressCase{Qt::Key_Space, false, 0},
                      PressCase{Qt::Key_A, true, 0}));

TEST_F(ButtonTest, EnterClicksOnPressSpaceOnRelease) {
    button->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(button, &Button::clicked);
    // Press and release are sent apart to show which half clicks: Return counts at once, Space
    // only when it is let go.
    QTest::keyPress(button, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyRelease(button, Qt::Key_Return);
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(ButtonTest, MouseClicksOnlyWhenEnabled) {
    QSignalSpy clicked(button, &Button::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ButtonTest, ShowsAsDefaultWhileFocused) {
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(button->isDefault());
    button->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(button->isDefault());
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(button->isDefault());
}

TEST(CheckBoxTest, ToggledRunsForUserAndProgramChangesOnly) {
    QWidget window;
    auto* box = new CheckBox("Use this option", &window);
    box->setGeometry(10, 10, 113, 17);
    window.show();
    QSignalSpy toggled(box, &CheckBox::toggled);

    box->setChecked(true);
    // Fatal, because last() on the next line must not be called on an empty spy.
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.last().at(0).toBool());
    box->setChecked(true);
    EXPECT_EQ(toggled.count(), 1);

    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    ASSERT_EQ(toggled.count(), 2);
    EXPECT_FALSE(box->isChecked());

    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(toggled.count(), 3);
    EXPECT_TRUE(box->isChecked());
}

} // namespace
} // namespace tikora
