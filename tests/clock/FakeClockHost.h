// A stand-in for the window: fields the test sets, and a log of what the
// engine asked the window to do, in order.
#pragma once

#include "clock/ClockHost.h"

#include <map>
#include <string>
#include <vector>

namespace tikora::testing {

class FakeClockHost : public ClockHost {
public:
    std::int32_t startTime = 20;
    std::int32_t increment = 0;
    std::int32_t addedTime = 10;
    std::int32_t addedTimeMoves = 40;
    bool useAddedTime = false;

    std::vector<std::string> log;
    std::map<RunMember, bool> enabled;
    int paints = 0;
    int timeOuts = 0;

    std::int32_t StartTimeMinutes() const override { return startTime; }
    std::int32_t IncrementSeconds() const override { return increment; }
    std::int32_t AddedTimeMinutes() const override { return addedTime; }
    std::int32_t AddedTimeMoves() const override { return addedTimeMoves; }
    bool UseAddedTime() const override { return useAddedTime; }

    void doPaint() override {
        ++paints;
        log.push_back("paint");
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
