// The tick source that sleeps until the picture changes shows the players
// exactly what one waking at every tick shows, and the engine meets every
// user event in the same state.
//
// The same long game, scripted at fixed times on a clock the test moves, is
// played twice in the real window: once waking at every tick, once on the
// window's own plan. Each wake-up is run at the time it is due, and each
// user event as a real key press or click at its time, so the only
// difference between the two runs is when the tick source chose to wake.
#include "../../timer/FakeClock.h"
#include "FindControl.h"
#include "ModalBoxes.h"
#include "timer/TickTimer.h"
#include "ui/TForm1.h"
#include "ui/controls/Button.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"
#include "ui/controls/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tikora::testing {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

enum class Action { Click, TypeLetter, Key, Close };

struct UserEvent {
    milliseconds at;
    Action action;
    const char* control = nullptr;         // for Action::Click, the control's name
    Qt::Key key = Qt::Key_unknown;         // for Action::Key, typed into the focused control
    SpinEdit* (*field)(TForm1&) = nullptr; // clicked first when set
};

SpinEdit* StartTimeField(TForm1& form) {
    return FindIn<SpinEdit>(form, "SpinEdit1");
}
SpinEdit* IncrementField(TForm1& form) {
    return FindIn<SpinEdit>(form, "SpinEdit3");
}

// Everything the players see, as text.
std::string Picture(const TForm1& form) {
    std::ostringstream out;
    out << FindIn<Label>(form, "LabelTimeBlack")->text().toStdString() << ' '
        << FindIn<Label>(form, "LabelTimeWhite")->text().toStdString() << " | "
        << FindIn<Label>(form, "Labelmoves")->text().toStdString() << " | "
        << FindIn<Button>(form, "ButtonPlay")->text().toStdString() << " | "
        << FindIn<Gauge>(form, "GaugeBlack")->Percent() << "% "
        << FindIn<Gauge>(form, "GaugeWhite")->Percent() << "% | shapes "
        << FindIn<Shape>(form, "ShapeBlack")->isVisible()
        << FindIn<Shape>(form, "ShapeWhite")->isVisible() << " | buttons "
        << FindIn<Button>(form, "ButtonPlay")->isEnabled()
        << FindIn<Button>(form, "ButtonStart")->isEnabled()
        << FindIn<Button>(form, "ButtonStop")->isEnabled()
        << FindIn<Button>(form, "Button4")->isEnabled()
        << FindIn<Button>(form, "Button5")->isEnabled() << " | field "
        << FindIn<SpinEdit>(form, "SpinEdit1")->Editor()->text().toStdString();
    return out.str();
}

std::string EngineState(const TForm1& form) {
    const ClockState& state = form.Engine().State();
    std::ostringstream out;
    out << "left " << state.TimeLeft[Side::White] << ' ' << state.TimeLeft[Side::Black] << " side "
        << static_cast<int>(state.SideToMove) << " moves " << state.MoveCount << " guard "
        << state.SwitchGuard << " stopped " << form.Engine().Flags().Stopped << " paused "
        << form.Engine().Flags().Paused << " timer "
        << FindIn<TickTimer>(form, "Timer1")->IsEnabled();
    return out.str();
}

// A long game: field edits before and during play, moves by key and by
// click at every pace (some within the switch guard), pauses, a click that
// does not switch, a clock run out, a second game stopped, and the close.
std::vector<UserEvent> Script() {
    std::vector<UserEvent> events;
    milliseconds now{0};
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> pace(3, 60); // in 50 ms steps
    const auto at = [&](int steps) {
        now += steps * 50ms;
        return now;
    };
    const auto edit = [&](SpinEdit* (*field)(TForm1&), std::vector<Qt::Key> keys) {
        events.push_back({at(4), Action::Key, nullptr, Qt::Key_End, field});
        for (int i = 0; i < 3; ++i) {
            events.push_back({at(1), Action::Key, nullptr, Qt::Key_Backspace});
        }
        for (Qt::Key key : keys) {
            events.push_back({at(1), Action::Key, nullptr, key});
        }
        events.push_back({at(1), Action::Key, nullptr, Qt::Key_Tab});
    };
    const auto click = [&](int steps, const char* control) {
        events.push_back({at(steps), Action::Click, control});
    };
    const auto typeLetter = [&](int steps) { events.push_back({at(steps), Action::TypeLetter}); };
    edit(StartTimeField, {Qt::Key_1});
    click(10, "ButtonStart");
    for (int move = 1; move <= 120; ++move) {
        if (move % 2 == 0) {
            click(pace(random), "ButtonPlay");
        } else {
            typeLetter(pace(random));
        }
        if (move % 17 == 0) {
            click(pace(random), "Button4");      // Pause
            typeLetter(pace(random));            // a key while paused, no switch
            click(pace(random) + 40, "Button5"); // Continue
        }
        if (move == 30) {
            edit(StartTimeField, {Qt::Key_2}); // the gauges follow at the next tick
        }
        if (move == 50) {
            edit(IncrementField, {Qt::Key_3});
        }
        if (move == 70) {
            click(pace(random), "GaugeWhite"); // does not switch
        }
        if (move == 100) {
            edit(StartTimeField, {Qt::Key_1});
        }
    }
    click(8000, "GaugeWhite"); // long enough for a clock to run out
    click(20, "ButtonStart");
    for (int move = 1; move <= 10; ++move) {
        typeLetter(pace(random));
    }
    click(7, "ButtonStop");
    events.push_back({at(30), Action::Close});
    return events;
}

struct Record {
    std::vector<std::string> atUserEvents; // engine state and picture after each event
    std::vector<std::string> betweenTicks; // the picture every 50 ms, between ticks
    std::size_t timeOuts = 0;
    int wakeUps = 0;
};

class Game {
public:
    explicit Game(bool wakeAtEveryTick)
        : form_(std::make_unique<TForm1>(folder_.filePath(QStringLiteral("Varnel.ini")), clock_,
                                         nullptr)) {
        if (wakeAtEveryTick) {
            FindIn<TickTimer>(*form_, "Timer1")->SetWakePlan({});
        }
        form_->show();
        form_->activateWindow();
        active_ = QTest::qWaitForWindowActive(form_.get());
        origin_ = clock_.Now();
    }

    Record Play(const std::vector<UserEvent>& events) {
        EXPECT_TRUE(active_);
        for (const UserEvent& event : events) {
            // Samples lie half-way between the 50 ms steps on which ticks fall.
            while (sampled_ + 25ms < event.at) {
                sampled_ += 50ms;
                RunUntil(sampled_ - 25ms);
                record_.betweenTicks.push_back(Picture(*form_));
            }
            RunUntil(event.at);
            Handle(event);
            record_.atUserEvents.push_back(EngineState(*form_) + " || " + Picture(*form_));
        }
        record_.timeOuts = boxes_.Seen().size();
        return record_;
    }

private:
    // Runs every wake-up due by `time` at the time it is due.
    void RunUntil(milliseconds time) {
        const nanoseconds until = origin_ + time;
        TickTimer& timer = *FindIn<TickTimer>(*form_, "Timer1");
        while (timer.IsEnabled() && *timer.WakeTime() <= until) {
            clock_.Advance(*timer.WakeTime() - clock_.Now());
            timer.DeliverDueTicks();
            ++record_.wakeUps;
        }
        clock_.Advance(until - clock_.Now());
    }

    void Handle(const UserEvent& event) {
        TForm1& form = *form_;
        // A time-out box a wake-up opened is read and answered first.
        EXPECT_TRUE(boxes_.WaitUntilAnswered());
        switch (event.action) {
        case Action::Click:
            QTest::mouseClick(FindIn<QWidget>(form, event.control), Qt::LeftButton);
            break;
        case Action::TypeLetter:
            QTest::keyClick(Focused(), Qt::Key_A);
            break;
        case Action::Key:
            if (event.field != nullptr) {
                QTest::mouseClick(event.field(form)->Editor(), Qt::LeftButton);
            }
            QTest::keyClick(Focused(), event.key);
            break;
        case Action::Close:
            form.close();
            break;
        }
        // After a time-out box the window takes the focus back.
        EXPECT_TRUE(boxes_.WaitUntilAnswered());
        if (form.isVisible() && !form.isActiveWindow()) {
            form.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        }
    }

    QWidget* Focused() const {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : form_.get();
    }

    QTemporaryDir folder_;
    FakeClock clock_;
    ModalBoxes boxes_;
    std::unique_ptr<TForm1> form_;
    bool active_ = false;
    nanoseconds origin_{0};
    milliseconds sampled_{0};
    Record record_;
};

// The first entry where two records differ, for a readable failure.
void ExpectSame(const std::vector<std::string>& everyTick, const std::vector<std::string>& planned,
                const char* what) {
    ASSERT_EQ(everyTick.size(), planned.size()) << what;
    for (std::size_t i = 0; i < everyTick.size(); ++i) {
        ASSERT_EQ(everyTick[i], planned[i]) << what << " #" << i;
    }
}

TEST(SleepingSchedule, ShowsAndDecidesExactlyAsAWakeUpAtEveryTick) {
    QApplication::setApplicationName(QStringLiteral("Tikora"));
    const std::vector<UserEvent> script = Script();
    const Record everyTick = Game(true).Play(script);
    const Record planned = Game(false).Play(script);

    ExpectSame(everyTick.atUserEvents, planned.atUserEvents, "at user event");
    ExpectSame(everyTick.betweenTicks, planned.betweenTicks, "picture between ticks");
    EXPECT_EQ(everyTick.timeOuts, 1u) << "the game runs a clock out";
    EXPECT_EQ(planned.timeOuts, everyTick.timeOuts);
    // Not a timing: the number of wake-ups the plan needed on the test's clock.
    EXPECT_LT(planned.wakeUps * 3, everyTick.wakeUps);
    std::cout << "wake-ups: every tick " << everyTick.wakeUps << ", planned " << planned.wakeUps
              << '\n';
}

} // namespace
} // namespace tikora::testing
