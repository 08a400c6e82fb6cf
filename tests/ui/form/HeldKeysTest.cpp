// Which presses are new presses of their key: a table of key events as the
// platforms send them, and what HeldKeys makes of each press.
#include "ui/HeldKeys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace tikora::testing {
namespace {

struct KeyStep {
    QEvent::Type type;
    quint32 scanCode; // 0: none, as events made by a program carry
    Qt::Key key;
    bool autoRepeat; // as Qt marks it
    bool newPress;   // what Press answers; ignored for releases
};

struct HeldCase {
    const char* name;
    std::vector<KeyStep> steps;
};

void PrintTo(const HeldCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr QEvent::Type Down = QEvent::KeyPress;
constexpr QEvent::Type Up = QEvent::KeyRelease;
constexpr quint32 A = 38;
constexpr quint32 B = 56;

class HeldKeysTable : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldKeysTable, TellsNewPressesFromHeldKeys) {
    HeldKeys held;
    int index = 0;
    for (const KeyStep& step : GetParam().steps) {
        SCOPED_TRACE(index++);
        const QKeyEvent event(step.type, step.key, Qt::NoModifier, step.scanCode, 0, 0,
                              QStringLiteral("x"), step.autoRepeat);
        if (step.type == Down) {
            EXPECT_EQ(held.Press(event), step.newPress);
        } else {
            held.Release(event);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeldKeysTable,
    ::testing::Values(
        HeldCase{"PressAndRelease",
                 {{Down, A, Qt::Key_A, false, true},
                  {Up, A, Qt::Key_A, false, false},
                  {Down, A, Qt::Key_A, false, true}}},
        // X11's detectable auto-repeat: presses and one release at the end.
        HeldCase{"RepeatedPressesWithoutRelease",
                 {{Down, A, Qt::Key_A, false, true},
                  {Down, A, Qt::Key_A, false, false},
                  {Down, A, Qt::Key_A, false, false},
                  {Up, A, Qt::Key_A, false, false},
                  {Down, A, Qt::Key_A, false, true}}},
        // Qt's X11 guess when it works, and Wayland's client-side repeat:
        // release and press, both marked.
        HeldCase{"MarkedRepeats",
                 {{Down, A, Qt::Key_A, false, true},
                  {Up, A, Qt::Key_A, true, false},
                  {Down, A, Qt::Key_A, true, false},
                  {Up, A, Qt::Key_A, false, false},
                  {Down, A, Qt::Key_A, false, true}}},
        HeldCase{"AMarkedPressOfAKeyNotHeld", {{Down, A, Qt::Key_A, true, false}}},
        HeldCase{"OtherKeysWhileOneIsHeld",
                 {{Down, A, Qt::Key_A, false, true},
                  {Down, B, Qt::Key_B, false, true},
                  {Down, A, Qt::Key_A, false, false},
                  {Up, B, Qt::Key_B, false, false},
                  {Down, B, Qt::Key_B, false, true}}},
        // A key's Qt key changes with Shift; its scan code does not.
        HeldCase{"OneKeyWhateverItTypes",
                 {{Down, A, Qt::Key_A, false, true}, {Down, A, Qt::Key_Q, false, false}}},
        HeldCase{"NoScanCodeTellsByQtKey",
                 {{Down, 0, Qt::Key_A, false, true},
                  {Down, 0, Qt::Key_B, false, true},
                  {Down, 0, Qt::Key_A, false, false},
                  {Up, 0, Qt::Key_A, false, false},
                  {Down, 0, Qt::Key_A, false, true}}},
        HeldCase{"AReleaseOfAKeyNeverPressedHere",
                 {{Up, A, Qt::Key_A, false, false}, {Down, A, Qt::Key_A, false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeldKeys, ClearForgetsEveryKey) {
    HeldKeys held;
    const QKeyEvent a(Down, Qt::Key_A, Qt::NoModifier, A, 0, 0, QStringLiteral("a"));
    ASSERT_TRUE(held.Press(a));
    held.Clear();
    EXPECT_TRUE(held.Press(a));
}

} // namespace
} // namespace tikora::testing
