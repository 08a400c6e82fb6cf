// The cost of the running clock window: CPU time per minute and resident
// memory while a game runs, and the time from process start to the first
// painted frame. Each figure comes from a fresh child process on the
// offscreen platform, for the real window TForm1 and for the floor: a bare Qt
// window redrawing one large label every tick. Prints figures and ratios only.
#include "Figures.h"
#include "ProcessStats.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

namespace tikora::bench {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;
using Clock = std::chrono::steady_clock;

// Counts the paint events of every widget in one window and notes when the
// first frame is done: the event loop's next turn after the first paint.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window)
        : window_(window) {
        qApp->installEventFilter(this);
    }

    int Paints() const { return paints_; }
    bool FrameDone() const { return frameDone_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_ &&
            paints_++ == 0) {
            QTimer::singleShot(0, this, [this] { frameDone_ = true; });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget& window_;
    int paints_ = 0;
    bool frameDone_ = false;
};

// The floor: one window, one label in the clock's read-out font, and a plain
// timer that rewrites it every tick, and redraws it every tick or only when
// its text changes, as the clock window's read-outs do.
class BareLabelWindow : public QWidget {
public:
    explicit BareLabelWindow(bool redrawEveryTick)
        : redrawEveryTick_(redrawEveryTick) {
        resize(815, 456);
        label_ = new QLabel(QStringLiteral("00:20:00"), this);
        label_->setObjectName(QStringLiteral("LabelTimeWhite"));
        label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(96);
        font.setBold(true);
        label_->setFont(font);
        label_->setGeometry(408, 96, 396, 111);
        timer_.setInterval(100ms);
        QObject::connect(&timer_, &QTimer::timeout, this, &BareLabelWindow::Tick);
    }
    void Start() { timer_.start(); }

private:
    void Tick() {
        tenths_ = tenths_ > 0 ? tenths_ - 1 : 12000;
        const int seconds = tenths_ / 10;
        label_->setText(
            QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60));
        if (redrawEveryTick_) {
            label_->update(); // the text itself changes only once a second
        }
    }

    const bool redrawEveryTick_;

    QLabel* label_ = nullptr;
    QTimer timer_;
    int tenths_ = 12000;
};

struct Window {
    std::unique_ptr<QWidget> Widget;
    std::function<void()> Start;
};

Window MakeWindow(const QString& kind, const QTemporaryDir& settingsDir) {
    if (kind == QLatin1String("floor") || kind == QLatin1String("floor-text")) {
        auto bare = std::make_unique<BareLabelWindow>(kind == QLatin1String("floor"));
        BareLabelWindow* raw = bare.get();
        return {std::move(bare), [raw] { raw->Start(); }};
    }
    auto form =
        std::make_unique<TForm1>(settingsDir.filePath(QStringLiteral("Varnel.ini")), nullptr);
    TForm1* raw = form.get();
    return {std::move(form), [raw] { raw->findChild<QPushButton*>("ButtonStart")->click(); }};
}

void RunFor(nanoseconds length) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(length),
                       Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// One measurement in this process: prints "frame ..." once the first frame is
// painted, then, if asked, "run ..." after a game of the given length.
int RunChild(const QString& kind, std::chrono::seconds length, Clock::time_point mainEntered) {
    const QTemporaryDir settingsDir;
    Window window = MakeWindow(kind, settingsDir);
    PaintWatch watch(*window.Widget);
    window.Widget->show();
    while (!watch.FrameDone()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const nanoseconds toFrame = Clock::now() - mainEntered;
    std::printf("frame main_ns=%lld\n", static_cast<long long>(toFrame.count()));
    std::fflush(stdout);
    if (length.count() == 0) {
        return 0;
    }
    window.Start();
    const int paintsBefore = watch.Paints();
    const nanoseconds cpuBefore = ProcessCpuTime();
    const Clock::time_point wallBefore = Clock::now();
    RunFor(length);
    const nanoseconds cpu = ProcessCpuTime() - cpuBefore;
    const nanoseconds wall = Clock::now() - wallBefore;
    std::printf("run cpu_ns=%lld wall_ns=%lld paints=%d rss_kib=%lld\n",
                static_cast<long long>(cpu.count()), static_cast<long long>(wall.count()),
                watch.Paints() - paintsBefore, static_cast<long long>(ResidentKiB().value_or(-1)));
    std::fflush(stdout);
    return 0;
}

// The "key=value" fields of the child's line that starts with prefix.
using Fields = QMap<QString, double>;

struct ChildResult {
    Fields Frame;
    Fields Run;
    nanoseconds StartToFrame{0}; // as the parent saw it: from launching the process
};

Fields ParseFields(const QString& line) {
    Fields fields;
    for (const QString& item : line.split(' ', Qt::SkipEmptyParts)) {
        const auto parts = item.split('=');
        if (parts.size() == 2) {
            fields[parts[0]] = parts[1].toDouble();
        }
    }
    return fields;
}

ChildResult Launch(const QString& kind, std::chrono::seconds length) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A private runtime folder, so Qt does not warn on every start that it has none.
    const QTemporaryDir runtimeDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    }
    child.setProcessEnvironment(environment);
    const QStringList arguments{"--child", kind, "--seconds", QString::number(length.count())};
    ChildResult result;
    const Clock::time_point launched = Clock::now();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    const int limit = static_cast<int>(length.count() * 1000 + 120'000);
    while (child.state() != QProcess::NotRunning || child.canReadLine()) {
        if (!child.canReadLine() && !child.waitForReadyRead(limit)) {
            break;
        }
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line.startsWith(QLatin1String("frame"))) {
                result.StartToFrame = Clock::now() - launched;
                result.Frame = ParseFields(line);
            } else if (line.startsWith(QLatin1String("run"))) {
                result.Run = ParseFields(line);
            }
        }
    }
    child.waitForFinished(limit);
    return result;
}

double CpuMsPerMinute(const Fields& run) {
    return run.value("wall_ns") > 0 ? run.value("cpu_ns") / run.value("wall_ns") * 60'000.0 : 0.0;
}

double Ratio(double a, double b) {
    return b > 0 ? a / b : 0.0;
}

void PrintCost(const char* name, const Fields& run) {
    std::printf("  %-30s CPU %8.1f ms per minute  widget paints %5.0f  VmRSS %6.1f MiB\n", name,
                CpuMsPerMinute(run), run.value("paints"), run.value("rss_kib") / 1024.0);
}

void PrintCostRatio(const char* floorName, const Fields& form, const Fields& floor) {
    std::printf("  TForm1 / bare label redrawn %-10s CPU %.2f  VmRSS %.2f\n", floorName,
                Ratio(CpuMsPerMinute(form), CpuMsPerMinute(floor)),
                Ratio(form.value("rss_kib"), floor.value("rss_kib")));
}

void PrintRunningCost(std::chrono::seconds length) {
    const Fields form = Launch("window", length).Run;
    const Fields everyTick = Launch("floor", length).Run;
    const Fields onChange = Launch("floor-text", length).Run;
    std::printf("5. running game, %lld s each, offscreen platform, one process each\n",
                static_cast<long long>(length.count()));
    PrintCost("TForm1", form);
    PrintCost("bare label, redrawn every tick", everyTick);
    PrintCost("bare label, redrawn on change", onChange);
    PrintCostRatio("every tick", form, everyTick);
    PrintCostRatio("on change", form, onChange);
    std::fflush(stdout);
}

void PrintStartup(int runs) {
    std::printf("6. process start to first painted frame, %d runs each\n", runs);
    std::vector<double> medians;
    for (const char* kind : {"window", "floor"}) {
        std::vector<nanoseconds> fromLaunch;
        std::vector<nanoseconds> fromMain;
        for (int i = 0; i < runs; ++i) {
            const ChildResult result = Launch(kind, std::chrono::seconds{0});
            fromLaunch.push_back(result.StartToFrame);
            fromMain.push_back(
                nanoseconds{static_cast<std::int64_t>(result.Frame.value("main_ns"))});
        }
        const std::string name = kind == std::string("window") ? "TForm1" : "bare label";
        const Spread launch = SpreadMs(fromLaunch);
        PrintSpread(name + ", from launching the process", launch);
        PrintSpread(name + ", from entering main()", SpreadMs(fromMain));
        medians.push_back(launch.Median);
    }
    std::printf("  TForm1/bare label, median from launch: %.2f\n", Ratio(medians[0], medians[1]));
    std::fflush(stdout);
}

} // namespace
} // namespace tikora::bench

int main(int argc, char* argv[]) {
    using namespace tikora::bench;
    const Clock::time_point mainEntered = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tikora"));

    QCommandLineParser parser;
    parser.setApplicationDescription("CPU, memory and start-up time of the running clock window.");
    parser.addHelpOption();
    const QCommandLineOption secondsOption("seconds", "Length of each running game (default 60).",
                                           "seconds", "60");
    const QCommandLineOption runsOption(
        "startup-runs", "Start-ups measured per window (default 10).", "runs", "10");
    const QCommandLineOption childOption("child", "Internal: measure one window in this process.",
                                         "kind");
    parser.addOptions({secondsOption, runsOption, childOption});
    parser.process(app);
    const std::chrono::seconds length{std::max(0, parser.value(secondsOption).toInt())};
    if (parser.isSet(childOption)) {
        return RunChild(parser.value(childOption), length, mainEntered);
    }
    PrintRunningCost(std::max(length, std::chrono::seconds{1}));
    PrintStartup(std::max(1, parser.value(runsOption).toInt()));
    return 0;
}
