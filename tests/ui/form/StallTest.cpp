// The window after the program was held up: its read-out shows the whole
// stall at the first wake-up after it, and a game that ran out meanwhile
// shows its time-out box over a read-out at zero.
#include "FormFixture.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"

#include <chrono>

namespace tikora::testing {
namespace {

using namespace std::chrono_literals;

class Stall : public FormTest {
protected:
    // Nothing runs for `length`, then the wake-up does.
    void StallFor(std::chrono::nanoseconds length) {
        stillClock.Advance(length);
        Find<TickTimer>("Timer1")->DeliverDueTicks();
    }
    QString White() const { return Find<Label>("LabelTimeWhite")->text(); }
};

TEST_F(Stall, ReadOutShowsTheWholeStallAtOnce) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    StallFor(10'100ms);
    EXPECT_EQ(White(), "00:00:49");
    StallFor(20s);
    EXPECT_EQ(White(), "00:00:29");
    EXPECT_EQ(TimeLeft(Side::White), 600 - 301);
    EXPECT_EQ(Find<Gauge>("GaugeWhite")->Percent(), 50);
}

TEST_F(Stall, GameThatRanOutDuringTheStallTimesOutOverAReadOutAtZero) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    StallFor(10s);
    QString behindTheBox;
    boxes.Expect({QStringLiteral("Timer"), {}, QMessageBox::Ok, [&](QMessageBox*) {
                      behindTheBox = White();
                  }});
    StallFor(2min);
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(behindTheBox, "00:00:00");
    EXPECT_EQ(White(), "00:00:00");
    EXPECT_EQ(TimeLeft(Side::Black), 600);
    EXPECT_FALSE(Find<TickTimer>("Timer1")->IsEnabled());
}

} // namespace
} // namespace tikora::testing
