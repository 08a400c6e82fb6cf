// A number still being typed, read by the clock with the focus left in its
// field: the clock uses it as the field's range allows, and the text stays as
// typed until the field is left.
#include "FormFixture.h"
#include "ui/controls/Gauge.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace tikora::testing {
namespace {

class FieldRange : public FormTest {
protected:
    // Selects the field's text and types over it, as a player would.
    SpinEdit* TypeInto(const char* field, const QString& text) {
        auto* spin = Find<SpinEdit>(field);
        spin->setFocus(Qt::TabFocusReason);
        spin->Editor()->selectAll();
        QTest::keyClicks(Focused(), text);
        return spin;
    }
    // A switch by a key typed into the focused field, once the guard is down.
    void SwitchFromTheField() {
        Ticks(SwitchGuardTicks);
        Type(Qt::Key_A); // refused by the field, but it hands the move over
    }
    // Start pressed as a screen reader presses it, so the focus stays put;
    // Qt's accessible button presses by a click it animates.
    void PressStart() {
        QAccessibleInterface* start =
            QAccessible::queryAccessibleInterface(Find<Button>("ButtonStart"));
        ASSERT_NE(start, nullptr);
        ASSERT_NE(start->actionInterface(), nullptr);
        start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->Engine().Flags().Stopped; }));
    }
    void ExpectStillTyped(const SpinEdit* spin, const QString& text) {
        EXPECT_TRUE(spin->hasFocus());
        EXPECT_EQ(spin->Editor()->text(), text) << "the typing is left as it is";
    }
};

struct IncrementCase {
    const char* typed;
    std::int32_t addedTenths;
};

void PrintTo(const IncrementCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class TypedIncrement : public FieldRange, public ::testing::WithParamInterface<IncrementCase> {};

// The first key of the typing hands the move to Black before it reaches the
// field; Black's switch then reads the field as typed.
TEST_P(TypedIncrement, IsAddedWithinItsRange) {
    Start();
    const SpinEdit* perMove = TypeInto("SpinEdit3", QString::fromLatin1(GetParam().typed));
    ASSERT_EQ(SideToMove(), Side::Black);
    SwitchFromTheField();
    EXPECT_EQ(SideToMove(), Side::White);
    EXPECT_EQ(TimeLeft(Side::Black), 12000 - SwitchGuardTicks + GetParam().addedTenths);
    ExpectStillTyped(perMove, QString::fromLatin1(GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedIncrement,
                         ::testing::Values(IncrementCase{"-50", 0}, IncrementCase{"555", 3000},
                                           IncrementCase{"-", 0}, IncrementCase{"25", 250}));

TEST_F(FieldRange, AddedTimeComesAtTheLeastMoveTheFieldAllows) {
    Find<QCheckBox>("CheckBox40Moves")->setChecked(true);
    Start();
    const SpinEdit* afterMoves = TypeInto("SpinEditMoves", QStringLiteral("3"));
    ASSERT_EQ(SideToMove(), Side::Black);
    while (form->Engine().State().MoveCount < 10) {
        EXPECT_LE(TimeLeft(Side::White), 12000)
            << "no added time at move " << form->Engine().State().MoveCount;
        SwitchFromTheField();
    }
    EXPECT_GT(TimeLeft(Side::White), 12000 + 5000)
        << "the 10 minutes at move 10, the least allowed";
    EXPECT_GT(TimeLeft(Side::Black), 12000 + 5000);
    ExpectStillTyped(afterMoves, QStringLiteral("3"));
}

TEST_F(FieldRange, StartTakesTheStartTimeWithinItsRange) {
    const struct {
        const char* typed;
        std::int32_t tenths;
    } cases[] = {{"999", 600 * 600}, {"0", 600}, {"-7", 600}, {"45", 45 * 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const SpinEdit* startTime = TypeInto("SpinEdit1", QString::fromLatin1(c.typed));
        PressStart();
        EXPECT_EQ(TimeLeft(Side::White), c.tenths);
        EXPECT_EQ(TimeLeft(Side::Black), c.tenths);
        ExpectStillTyped(startTime, QString::fromLatin1(c.typed));
        Click(Find<Button>("ButtonStop"));
    }
}

// 15 minutes left of a start time that reads 600 minutes, not 999: 975
// thousandths used, where 999 would show 985.
TEST_F(FieldRange, TheGaugesFollowTheStartTimeWithinItsRange) {
    Start();
    Ticks(3000);
    ASSERT_EQ(Find<Gauge>("GaugeWhite")->Value(), 250);
    const SpinEdit* startTime = TypeInto("SpinEdit1", QStringLiteral("999"));
    Ticks(1);
    EXPECT_EQ(Find<Gauge>("GaugeWhite")->Value(), 975);
    ExpectStillTyped(startTime, QStringLiteral("999"));
}

} // namespace
} // namespace tikora::testing
