// The focus order, and where the focus goes when its control is disabled or
// the window becomes active again.
#include "FormFixture.h"

#include <algorithm>

namespace tikora::testing {
namespace {

class Focus : public FormTest {
protected:
    // The controls that hold the focus after each of `presses` presses of key.
    std::vector<QString> TabRound(Qt::Key key, int presses) {
        std::vector<QString> names;
        for (int i = 0; i < presses; ++i) {
            Type(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* focused = QApplication::focusWidget();
            // A spin field's line edit holds the focus for the field.
            const std::vector<QWidget*> order = form->FocusOrder();
            while (focused != nullptr &&
                   std::find(order.begin(), order.end(), focused) == order.end()) {
                focused = focused->parentWidget();
            }
            names.push_back(focused != nullptr ? focused->objectName() : QString());
        }
        return names;
    }
};

TEST_F(Focus, TabFollowsTheOrderSkipsDisabledControlsAndWraps) {
    Find<QCheckBox>("CheckBox40Moves")->setChecked(true);
    Find<Button>("ButtonStart")->setFocus();
    const std::vector<QString> expected{"SpinEdit1",       "SpinEdit3",     "SpinEdit40Moves",
                                        "CheckBox40Moves", "SpinEditMoves", "ButtonStart",
                                        "SpinEdit1"};
    EXPECT_EQ(TabRound(Qt::Key_Tab, 7), expected);
}

TEST_F(Focus, ShiftTabGoesBackRound) {
    Start();
    Find<Button>("ButtonPlay")->setFocus();
    const std::vector<QString> expected{"CheckBox40Moves", "SpinEdit3",  "SpinEdit1",
                                        "Button4",         "ButtonStop", "ButtonPlay"};
    EXPECT_EQ(TabRound(Qt::Key_Backtab, 6), expected);
}

TEST_F(Focus, ADisabledFocusedButtonLeavesTheFocusOnTheWindow) {
    Start();
    Find<Button>("Button4")->setFocus();
    Type(Qt::Key_Return); // Pause disables itself
    EXPECT_TRUE(form->Engine().Flags().Paused);
    EXPECT_EQ(QApplication::focusWidget(), form.get());
    EXPECT_FALSE(Find<Button>("Button5")->hasFocus())
        << "Qt's own rule would move on to a next control";
}

TEST_F(Focus, ReactivatedWhilePausedTheFocusGoesToStopAndEnterStops) {
    Start();
    Find<Button>("Button4")->setFocus();
    Type(Qt::Key_Space);
    ASSERT_TRUE(form->Engine().Flags().Paused);
    Reactivate();
    EXPECT_TRUE(Find<Button>("ButtonStop")->hasFocus());
    Type(Qt::Key_Return);
    EXPECT_TRUE(form->Engine().Flags().Stopped);
}

TEST_F(Focus, ReactivatedDuringAGameTheFocusGoesToTheSwitchButton) {
    Start(); // Start disables itself, so the focus rests on the window
    Reactivate();
    EXPECT_TRUE(Find<Button>("ButtonPlay")->hasFocus());
}

TEST_F(Focus, AFocusedControlKeepsItWhenTheWindowIsReactivated) {
    Find<SpinEdit>("SpinEdit3")->setFocus();
    Reactivate();
    EXPECT_TRUE(Find<SpinEdit>("SpinEdit3")->hasFocus());
}

} // namespace
} // namespace tikora::testing
