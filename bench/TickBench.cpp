// Counts the ticks of our TickTimer and of a plain QTimer running side by
// side in one event loop, against the whole intervals that truly elapsed:
// idle, with every core busy, and with the event loop blocked. Prints figures
// and ratios only; it passes or fails nothing.
#include "Figures.h"
#include "TickProbe.h"
#include "timer/TickTimer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace tikora::bench {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr milliseconds Interval{100};

// Holds up the event loop, as a slow handler or a stopped process would.
void BlockEventLoop(milliseconds length) {
    std::this_thread::sleep_for(length);
}

// One spinning thread per core for as long as it lives.
class BusyCores {
public:
    BusyCores() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            threads_.emplace_back([](std::stop_token stop) {
                volatile std::uint64_t spins = 0;
                while (!stop.stop_requested()) {
                    spins = spins + 1;
                }
            });
        }
    }
    std::size_t Count() const { return threads_.size(); }

private:
    std::vector<std::jthread> threads_;
};

struct Outcome {
    TickProbe Exact{Interval};
    TickProbe Plain{Interval};
    TickProbe::Clock::time_point End;
};

// Installs what disturbs one run; the timers it makes live on the context.
using Disturbance = std::function<void(QObject& context)>;

Outcome RunBoth(seconds duration, const Disturbance& disturb) {
    Outcome outcome;
    QObject context;
    TickTimer exact;
    exact.SetInterval(Interval);
    QTimer plain; // the naive design: count its timeouts
    plain.setInterval(Interval);
    QObject::connect(&exact, &TickTimer::Timeout,
                     [&](std::int64_t ticks) { outcome.Exact.Delivered(ticks); });
    QObject::connect(&plain, &QTimer::timeout, [&] { outcome.Plain.Delivered(); });

    QEventLoop loop;
    // Ends halfway through an interval, so neither source is caught on a boundary.
    QTimer::singleShot(duration + Interval / 2, Qt::PreciseTimer, &context, [&] {
        outcome.End = TickProbe::Clock::now();
        exact.SetEnabled(false);
        plain.stop();
        loop.quit();
    });
    outcome.Exact.Started();
    exact.SetEnabled(true);
    outcome.Plain.Started();
    plain.start();
    disturb(context);
    loop.exec();
    return outcome;
}

void PrintCounts(const char* source, const TickProbe& probe, TickProbe::Clock::time_point end) {
    const std::int64_t ticks = probe.Ticks();
    const std::int64_t intervals = probe.WholeIntervalsUntil(end);
    std::printf("  %-10s ticks %6lld  intervals %6lld  drift %+5lld  ticks/intervals %.4f\n",
                source, static_cast<long long>(ticks), static_cast<long long>(intervals),
                static_cast<long long>(ticks - intervals),
                intervals > 0 ? static_cast<double>(ticks) / static_cast<double>(intervals) : 0.0);
}

void PrintRun(const std::string& name, const Outcome& outcome, bool jitter) {
    std::printf("%s\n", name.c_str());
    PrintCounts("TickTimer", outcome.Exact, outcome.End);
    PrintCounts("QTimer", outcome.Plain, outcome.End);
    const auto exactTicks = static_cast<double>(outcome.Exact.Ticks());
    std::printf("  QTimer/TickTimer ticks %.4f\n",
                exactTicks > 0 ? static_cast<double>(outcome.Plain.Ticks()) / exactTicks : 0.0);
    if (jitter) {
        PrintSpread("TickTimer gap between ticks", SpreadMs(outcome.Exact.Gaps()));
        PrintSpread("TickTimer lateness after due", SpreadMs(outcome.Exact.Lateness()));
        PrintSpread("QTimer gap between ticks", SpreadMs(outcome.Plain.Gaps()));
        PrintSpread("QTimer lateness after due", SpreadMs(outcome.Plain.Lateness()));
    }
    std::fflush(stdout);
}

void NoDisturbance(QObject&) {}

// The loop is blocked for 350 ms every 2 s, starting a quarter second in so
// that no block overlaps the end of a run of whole seconds.
void PeriodicBlocks(QObject& context) {
    auto* every = new QTimer(&context);
    every->setTimerType(Qt::PreciseTimer);
    every->setInterval(2s);
    QObject::connect(every, &QTimer::timeout, [] { BlockEventLoop(350ms); });
    QTimer::singleShot(250ms, Qt::PreciseTimer, every, [every] {
        every->start();
        BlockEventLoop(350ms);
    });
}

void OneLongBlock(QObject& context) {
    QTimer::singleShot(1250ms, Qt::PreciseTimer, &context, [] { BlockEventLoop(3s); });
}

// Longer than a wake-up ever sleeps, as a debugger or SIGSTOP holds it.
constexpr seconds StallLength{25};

void OneStall(QObject& context) {
    QTimer::singleShot(1250ms, Qt::PreciseTimer, &context, [] { BlockEventLoop(StallLength); });
}

struct Options {
    seconds Duration{60};
    QString Only;
};

Options ParseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Tick counts of TickTimer and a plain QTimer, side by side.");
    parser.addHelpOption();
    const QCommandLineOption secondsOption("seconds", "Length of each run (default 60).", "seconds",
                                           "60");
    const QCommandLineOption onlyOption(
        "only", "Run one case: idle, busy, blocks, long-block or stall.", "case");
    parser.addOption(secondsOption);
    parser.addOption(onlyOption);
    parser.process(app);
    Options options;
    options.Duration = seconds{std::max(1, parser.value(secondsOption).toInt())};
    options.Only = parser.value(onlyOption);
    return options;
}

} // namespace
} // namespace tikora::bench

int main(int argc, char* argv[]) {
    using namespace tikora::bench;
    QCoreApplication app(argc, argv);
    const Options options = ParseOptions(app);
    const auto wanted = [&](const char* name) {
        return options.Only.isEmpty() || options.Only == QLatin1String(name);
    };
    const auto runLabel = [](const char* what, seconds length) {
        return std::string(what) + ", " + std::to_string(length.count()) + " s";
    };
    std::printf("interval %lld ms, %u hardware threads\n", static_cast<long long>(Interval.count()),
                std::thread::hardware_concurrency());

    if (wanted("idle")) {
        PrintRun(runLabel("1. idle", options.Duration), RunBoth(options.Duration, NoDisturbance),
                 true);
    }
    if (wanted("busy")) {
        const BusyCores busy;
        const std::string label = runLabel("2. every core busy", options.Duration) + " (" +
                                  std::to_string(busy.Count()) + " spinning threads)";
        PrintRun(label, RunBoth(options.Duration, NoDisturbance), true);
    }
    if (wanted("blocks")) {
        PrintRun(runLabel("3a. loop blocked 350 ms every 2 s", options.Duration),
                 RunBoth(options.Duration, PeriodicBlocks), true);
    }
    if (wanted("long-block")) {
        const seconds length = std::max(options.Duration, seconds{5});
        PrintRun(runLabel("3b. loop blocked once for 3 s", length), RunBoth(length, OneLongBlock),
                 false);
    }
    if (wanted("stall")) {
        const seconds length = std::max(options.Duration, StallLength + 5s);
        PrintRun(runLabel("3c. loop blocked once for 25 s", length), RunBoth(length, OneStall),
                 false);
    }
    return 0;
}
