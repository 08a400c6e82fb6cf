// The cost of the running clock window: CPU time per minute and resident
// memory while a game runs, and the time from process start to the first
// painted frame. Each figure comes from a fresh child process on the
// offscreen platform, for the real window TForm1 started as the program
// starts it, for TForm1 with one of its savings undone, and for the floors:
// a bare Qt window redrawing one large label every tick, on change, or from a
// timer that wakes once a second, and for start-up the clock window's controls
// made of Qt's stock widgets. Prints figures and ratios only.
#include "Figures.h"
#include "ProcessStats.h"
#include "app/StartUp.h"
#include "timer/TickTimer.h"
#include "ui/TForm1.h"
#include "ui/controls/Label.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace tikora::bench {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;
using Clock = std::chrono::steady_clock;

// Counts the paint events of every widget in one window and notes when the
// first frame is done. Made after the window is shown, so its first-frame
// task runs before the program's own (the window icon) on that turn.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window)
        : window_(window) {
        qApp->installEventFilter(this);
        OnFirstFrame(window, [this] { frameDone_ = Clock::now(); });
    }

    int Paints() const { return paints_; }
    bool FrameDone() const { return frameDone_.has_value(); }
    Clock::time_point FrameDoneAt() const { return *frameDone_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_) {
            ++paints_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget& window_;
    int paints_ = 0;
    std::optional<Clock::time_point> frameDone_;
};

// The floor: one window, one label in the clock's read-out font, and a plain
// timer that rewrites it every tick, and redraws it every tick or only when
// its text changes, as the clock window's read-outs do.
class BareLabelWindow : public QWidget {
public:
    // A tick of 100 ms counts one tenth; a tick of a second, ten.
    BareLabelWindow(bool redrawEveryTick, std::chrono::milliseconds tick)
        : redrawEveryTick_(redrawEveryTick)
        , tenthsPerTick_(static_cast<int>(tick / 100ms)) {
        resize(815, 456);
        label_ = new QLabel(QStringLiteral("00:20:00"), this);
        label_->setObjectName(QStringLiteral("LabelTimeWhite"));
        label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(96);
        font.setBold(true);
        label_->setFont(font);
        label_->setGeometry(408, 96, 396, 111);
        timer_.setInterval(tick);
        QObject::connect(&timer_, &QTimer::timeout, this, &BareLabelWindow::Tick);
    }
    void Start() { timer_.start(); }

private:
    void Tick() {
        tenths_ = tenths_ > 0 ? tenths_ - tenthsPerTick_ : 12000;
        const int seconds = tenths_ / 10;
        label_->setText(
            QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60));
        if (redrawEveryTick_) {
            label_->update(); // the text itself changes only once a second
        }
    }

    const bool redrawEveryTick_;
    const int tenthsPerTick_;

    QLabel* label_ = nullptr;
    QTimer timer_;
    int tenths_ = 12000;
};

// A second floor: the clock window's kinds of controls, with its captions,
// places and font sizes, made of Qt's stock widgets and fonts asked for by
// their designed families, as a plain Qt program would write it. Against it,
// TForm1's start-up shows what its own code adds to Qt's work for such a
// window.
class StockControlsWindow : public QWidget {
public:
    StockControlsWindow() {
        resize(815, 456);
        setFont(Font("MS Sans Serif", 13, false));
        auto* panel = Add<QFrame>(this, {0, 0, 815, 456});
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        AddTimeControl(panel);
        AddButton(panel, "Black To Play", {32, 64, 97, 25});
        AddButton(panel, "Start", {152, 64, 75, 25});
        AddButton(panel, "Stop", {232, 64, 75, 25})->setEnabled(false);
        AddButton(panel, "Pause", {344, 64, 75, 25});
        AddButton(panel, "Continue", {424, 64, 75, 25})->setEnabled(false);
        AddClockPanel(panel, {8, 96, 393, 249});
        AddClockPanel(panel, {408, 96, 396, 249});
        auto* moves = AddLabel(panel, "0 move", {1, 348, 813, 107});
        moves->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        moves->setFont(Font("Arial", 96, false));
        AddSpinBox(this, {616, 24, 49, 26});
    }

private:
    static QFont Font(const char* family, int pixelSize, bool bold) {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        return font;
    }

    template <typename Control> static Control* Add(QWidget* parent, QRect geometry) {
        auto* control = new Control(parent);
        control->setGeometry(geometry);
        return control;
    }

    static QLabel* AddLabel(QWidget* parent, const char* text, QRect geometry) {
        auto* label = Add<QLabel>(parent, geometry);
        label->setText(QString::fromLatin1(text));
        return label;
    }

    static QPushButton* AddButton(QWidget* parent, const char* caption, QRect geometry) {
        auto* button = Add<QPushButton>(parent, geometry);
        button->setText(QString::fromLatin1(caption));
        return button;
    }

    static void AddSpinBox(QWidget* parent, QRect geometry) {
        Add<QSpinBox>(parent, geometry)->setValue(20);
    }

    static QGroupBox* AddGroupBox(QWidget* parent, const char* caption, QRect geometry) {
        auto* box = Add<QGroupBox>(parent, geometry);
        box->setTitle(QString::fromLatin1(caption));
        return box;
    }

    static void AddTimeControl(QWidget* panel) {
        QGroupBox* first = AddGroupBox(panel, "First X moves", {8, 8, 329, 49});
        AddLabel(first, "Start Time (mn) :", {16, 16, 100, 13});
        AddSpinBox(first, {120, 16, 49, 26});
        AddLabel(first, "Per move (s) :", {176, 16, 84, 13});
        AddSpinBox(first, {264, 16, 57, 26});
        QGroupBox* after = AddGroupBox(panel, "After X moves", {344, 8, 457, 49});
        AddLabel(after, "Added time (mn) : ", {16, 16, 108, 13});
        AddSpinBox(after, {128, 16, 49, 26});
        AddLabel(after, "After (moves) :", {184, 16, 88, 13});
        auto* option = Add<QCheckBox>(after, {336, 16, 113, 17});
        option->setText(QStringLiteral("Use this option"));
    }

    static void AddClockPanel(QWidget* parent, QRect geometry) {
        auto* panel = Add<QFrame>(parent, geometry);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        const int inner = geometry.width() - 16;
        auto* time = AddLabel(panel, "00:20:00", {1, 1, geometry.width() - 2, 111});
        time->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        time->setFont(Font("Arial", 96, true));
        auto* gauge = Add<QProgressBar>(panel, {8, 104, inner, 65});
        gauge->setRange(0, 1000);
        gauge->setValue(1000);
        gauge->setFont(Font("Arial", 32, false));
        Add<QFrame>(panel, {8, 167, inner, 62})->setFrameShape(QFrame::Box);
    }
};

struct Window {
    std::unique_ptr<QWidget> Widget;
    std::function<void()> Show;
    std::function<void()> Start;
    std::function<std::int64_t()> TimerWakeUps = [] { return std::int64_t{-1}; };
};

const QString IconPath = QStringLiteral(":/icons/io.github.tikora.Tikora-128.png");
// The icon the window was given before its first frame, in the older start-up.
const QString LargeIconPath = QStringLiteral(":/icons/io.github.tikora.Tikora.png");

bool IsFloor(const QString& kind) {
    return kind.startsWith(QLatin1String("floor"));
}

Window MakeFloor(const QString& kind) {
    if (kind == QLatin1String("floor-controls")) {
        auto stock = std::make_unique<StockControlsWindow>();
        StockControlsWindow* raw = stock.get();
        return {std::move(stock), [raw] { raw->show(); }, [] {}};
    }
    const bool everyTick = kind == QLatin1String("floor");
    auto bare = std::make_unique<BareLabelWindow>(
        everyTick, kind == QLatin1String("floor-1hz") ? 1000ms : 100ms);
    BareLabelWindow* raw = bare.get();
    return {std::move(bare), [raw] { raw->show(); }, [raw] { raw->Start(); }};
}

// "window" starts TForm1 as the program does; the other kinds undo one saving:
// "window-uncached" the read-outs' glyph pictures, "window-every-tick" the sleeping wake-up,
// "window-icon-first" the icon set after the first frame.
Window MakeWindow(const QString& kind, const QTemporaryDir& settingsDir) {
    if (IsFloor(kind)) {
        return MakeFloor(kind);
    }
    if (kind == QLatin1String("window-icon-first")) {
        QApplication::setWindowIcon(QIcon(LargeIconPath));
    }
    auto form =
        std::make_unique<TForm1>(settingsDir.filePath(QStringLiteral("Varnel.ini")), nullptr);
    TForm1* raw = form.get();
    if (kind == QLatin1String("window-uncached")) {
        for (Label* readOut :
             {raw->findChild<Label*>("LabelTimeWhite"), raw->findChild<Label*>("LabelTimeBlack")}) {
            readOut->SetKeepGlyphs(false);
        }
    }
    if (kind == QLatin1String("window-every-tick")) {
        raw->findChild<TickTimer*>("Timer1")->SetWakePlan({});
    }
    Window window{std::move(form), [raw] { ShowOnceCreated(*raw, IconPath); },
                  [raw] { raw->findChild<QPushButton*>("ButtonStart")->click(); }};
    if (kind == QLatin1String("window-icon-first")) {
        window.Show = [raw] { raw->show(); };
    }
    window.TimerWakeUps = [raw] { return raw->findChild<TickTimer*>("Timer1")->WakeUps(); };
    return window;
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
    // Shows first, so that the watch's filter, installed last, sees the first
    // paint first and marks the frame done before work that waits for it.
    window.Show();
    PaintWatch watch(*window.Widget);
    while (!watch.FrameDone()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const nanoseconds toFrame = watch.FrameDoneAt() - mainEntered;
    // The steady clock is the system's monotonic one, shared by every process,
    // so the parent can measure from its own launch time to this instant.
    std::printf("frame main_ns=%lld at_ns=%lld\n", static_cast<long long>(toFrame.count()),
                static_cast<long long>(watch.FrameDoneAt().time_since_epoch().count()));
    std::fflush(stdout);
    if (length.count() == 0) {
        return 0;
    }
    RunFor(1s); // the icon and whatever else follows the first frame
    window.Start();
    const int paintsBefore = watch.Paints();
    const std::int64_t timerWakeUpsBefore = window.TimerWakeUps();
    const std::int64_t wakeUpsBefore = WakeUps().value_or(0);
    const nanoseconds cpuBefore = ProcessCpuTime();
    const Clock::time_point wallBefore = Clock::now();
    RunFor(length);
    const nanoseconds cpu = ProcessCpuTime() - cpuBefore;
    const nanoseconds wall = Clock::now() - wallBefore;
    const std::int64_t wakeUps = WakeUps().value_or(0) - wakeUpsBefore;
    const std::int64_t timerWakeUps = window.TimerWakeUps() - timerWakeUpsBefore;
    std::printf("run cpu_ns=%lld wall_ns=%lld paints=%d rss_kib=%lld wakeups=%lld "
                "timer_wakeups=%lld\n",
                static_cast<long long>(cpu.count()), static_cast<long long>(wall.count()),
                watch.Paints() - paintsBefore, static_cast<long long>(ResidentKiB().value_or(-1)),
                static_cast<long long>(wakeUps), static_cast<long long>(timerWakeUps));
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
                result.Frame = ParseFields(line);
                const Clock::time_point frameDone{
                    nanoseconds{static_cast<std::int64_t>(result.Frame.value("at_ns"))}};
                result.StartToFrame = frameDone - launched;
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

double PerSecond(const Fields& run, const char* field) {
    return run.value("wall_ns") > 0 ? run.value(field) / run.value("wall_ns") * 1e9 : 0.0;
}

void PrintCost(const char* name, const Fields& run) {
    std::printf("  %-34s CPU %7.1f ms/min  paints %5.0f  VmRSS %5.1f MiB  wake-ups %5.2f/s\n", name,
                CpuMsPerMinute(run), run.value("paints"), run.value("rss_kib") / 1024.0,
                PerSecond(run, "wakeups"));
}

void PrintRatio(const char* name, const Fields& run, const Fields& floor) {
    std::printf("  TForm1 / %-32s CPU %.2f  VmRSS %.2f  wake-ups %.2f\n", name,
                Ratio(CpuMsPerMinute(run), CpuMsPerMinute(floor)),
                Ratio(run.value("rss_kib"), floor.value("rss_kib")),
                Ratio(run.value("wakeups"), floor.value("wakeups")));
}

void PrintRunningCost(std::chrono::seconds length) {
    const Fields form = Launch("window", length).Run;
    const Fields uncached = Launch("window-uncached", length).Run;
    const Fields everyTick = Launch("window-every-tick", length).Run;
    const Fields floorEveryTick = Launch("floor", length).Run;
    const Fields floorOnChange = Launch("floor-text", length).Run;
    const Fields floorOnceASecond = Launch("floor-1hz", length).Run;
    std::printf("5. running game, %lld s each, offscreen platform, one process each\n",
                static_cast<long long>(length.count()));
    PrintCost("TForm1", form);
    PrintCost("TForm1, glyphs rendered each paint", uncached);
    PrintCost("TForm1, waking at every tick", everyTick);
    PrintCost("bare label, redrawn every tick", floorEveryTick);
    PrintCost("bare label, redrawn on change", floorOnChange);
    PrintCost("bare label, 1 s timer", floorOnceASecond);
    std::printf("  TForm1's own tick source woke %.2f times per second\n",
                PerSecond(form, "timer_wakeups"));
    PrintRatio("TForm1, glyphs rendered each paint", form, uncached);
    PrintRatio("TForm1, waking at every tick", form, everyTick);
    PrintRatio("bare label, every tick", form, floorEveryTick);
    PrintRatio("bare label, on change", form, floorOnChange);
    PrintRatio("bare label, 1 s timer", form, floorOnceASecond);
    std::fflush(stdout);
}

// The median of a[i] / b[i].
double MedianRatio(const std::vector<nanoseconds>& a, const std::vector<nanoseconds>& b) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ratios.push_back(
            Ratio(static_cast<double>(a[i].count()), static_cast<double>(b[i].count())));
    }
    if (ratios.empty()) {
        return 0.0;
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

void PrintStartup(int runs) {
    std::printf("6. process start to first painted frame, %d runs each, taken in turn\n", runs);
    const std::vector<std::pair<const char*, std::string>> kinds{
        {"window", "TForm1"},
        {"window-icon-first", "TForm1, icon before the frame"},
        {"floor", "bare label"},
        {"floor-controls", "stock controls"}};
    // One start-up of each kind in turn, so that a change in the machine's
    // load during the run weighs on every kind alike.
    std::vector<std::vector<nanoseconds>> fromLaunch(kinds.size());
    std::vector<std::vector<nanoseconds>> fromMain(kinds.size());
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const ChildResult result = Launch(kinds[k].first, std::chrono::seconds{0});
            fromLaunch[k].push_back(result.StartToFrame);
            fromMain[k].push_back(
                nanoseconds{static_cast<std::int64_t>(result.Frame.value("main_ns"))});
        }
    }
    std::vector<double> medians;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const Spread launch = SpreadMs(fromLaunch[k]);
        const Spread main = SpreadMs(fromMain[k]);
        PrintSpread(kinds[k].second + ", from launch", launch);
        PrintSpread(kinds[k].second + ", from main()", main);
        medians.push_back(launch.Median);
        medians.push_back(main.Median);
    }
    std::printf("  TForm1 / bare label, median from launch %.2f, from main() %.2f\n",
                Ratio(medians[0], medians[4]), Ratio(medians[1], medians[5]));
    // Start-ups of one round follow each other within a fraction of a second,
    // so their ratio changes less with the machine's load than the medians do.
    std::printf("  TForm1 / bare label within each round, median from launch %.2f, from main() "
                "%.2f\n",
                MedianRatio(fromLaunch[0], fromLaunch[2]), MedianRatio(fromMain[0], fromMain[2]));
    std::printf("  TForm1 / stock controls, median from launch %.2f, from main() %.2f; within "
                "each round %.2f, %.2f\n",
                Ratio(medians[0], medians[6]), Ratio(medians[1], medians[7]),
                MedianRatio(fromLaunch[0], fromLaunch[3]), MedianRatio(fromMain[0], fromMain[3]));
    std::printf("  stock controls / bare label, median from launch %.2f, from main() %.2f\n",
                Ratio(medians[6], medians[4]), Ratio(medians[7], medians[5]));
    std::printf("  TForm1 / TForm1 with the icon first, median from launch %.2f, from main() "
                "%.2f\n",
                Ratio(medians[0], medians[2]), Ratio(medians[1], medians[3]));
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
