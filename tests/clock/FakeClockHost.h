// A stand-in for the window: fields the test sets, starting at their design
// values, and a log of what the engine asked the window to do, in order.
#pragma once

#include "clock/ClockHost.h"
#include "core/TimeControl.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tikora::testing {

class FakeClockHost : public ClockHost {
public:
    std::int32_t startTime = DesignValue(TimeControlRole::StartTime);
    std::int32_t increment = DesignValue(TimeControlRole::Increment);
    std::int32_t addedTime = DesignValue(TimeControlRole::AddedTime);
    std::int32_t addedTimeMoves = DesignValue(TimeControlRole::AddedTimeMoves);
    bool useAddedTime = DesignValue(TimeControlRole::UseAddedTime) != 0;

    std::vector<std::string> log;
    std::map<RunMember, bool> enabled;
    int paints = 0;
    int timeOuts = 0;
    std::function<void()> onPaint; // run at each paint, when set

    std::int32_t StartTimeMinutes() const override { return startTime; }
    std::int32_t IncrementSeconds() const override { return increment; }
    std::int32_t AddedTimeMinutes() const override { return addedTime; }
    std::int32_t AddedTimeMoves() const override { return addedTimeMoves; }
    bool UseAddedTime() const override { return useAddedTime; }

    void doPaint() override {
        ++paints;
        log.push_back("paint");
        if (onPaint) {
            onPaint();
        }
    }
    void SetMemberEnabled(RunMember member, bool on) override {
        enabled[member] = on;
        log.push_back("enable");
    }
    void ShowTimeOut() override {
        ++timeOuts;
        log.push_back("timeout");
    }
};

} // namespace tikora::testing
