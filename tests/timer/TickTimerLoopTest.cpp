// The tick source on the real clock and a running event loop. Nothing here
// asserts how long anything takes: only that ticks come and then stop.
#include "timer/TickTimer.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace tikora {
namespace {

using namespace std::chrono_literals;

TEST(TickTimerLoopTest, TicksArriveWhileEnabledAndStopWhenDisabled) {
    TickTimer timer;
    timer.SetInterval(5ms);
    QSignalSpy spy(&timer, &TickTimer::Timeout);
    timer.SetEnabled(true);
    while (spy.count() < 3) {
        ASSERT_TRUE(spy.wait(60'000));
    }
    timer.SetEnabled(false);
    const auto delivered = spy.count();
    QTest::qWait(50);
    EXPECT_EQ(spy.count(), delivered);
}

} // namespace
} // namespace tikora
