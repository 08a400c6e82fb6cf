#include "Endings.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>
#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tikora {
namespace {

// X11's DestroyNotify event as xcb hands it on: the X protocol's layout.
struct DestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t DestroyNotifyType = 17;
constexpr std::uint8_t SentEventBit = 0x80;

// Another program may destroy the window (xdotool windowclose); Qt then goes
// on as if it still stood, with nothing left to close.
class WindowDestroyed : public QAbstractNativeEventFilter {
public:
    WindowDestroyed(const QWidget& window, std::function<void()> then)
        : window_(window)
        , then_(std::move(then)) {
        qApp->installNativeEventFilter(this); // the base's destructor removes it
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t") {
            const auto& event = *static_cast<const DestroyNotify*>(message);
            if ((event.responseType & ~SentEventBit) == DestroyNotifyType &&
                window_.internalWinId() != 0 && event.window == window_.internalWinId()) {
                then_();
            }
        }
        return false;
    }

private:
    const QWidget& window_;
    const std::function<void()> then_;
};

#ifdef Q_OS_UNIX

// The handler only writes a byte into a pipe, which the event loop reads: the
// work is done there, where any work is safe. The pipe and the handler stay
// for the rest of the process, so that a signal that comes while the window
// closes, or once it has, only adds a byte that nobody needs to read.
int signalPipeInput = -1;
int signalPipeOutput = -1;

void OnEndingSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipeInput, &byte, 1);
    errno = saved;
}

// Each signal whose default would end the program with no core dump. SIGQUIT
// keeps its default: it asks for the core, for a look at what went wrong.
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGUSR1, SIGUSR2, SIGALRM};

// A signal ignored from the start stays ignored: the clock was started to
// outlive its terminal (nohup), or in the background of a shell, out of the
// reach of Ctrl+C.
void HoldSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the signals keep their default, ending the program unsaved
    }
    signalPipeOutput = ends[0];
    signalPipeInput = ends[1];
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

void DrainSignalPipe() {
    char bytes[64];
    while (::read(signalPipeOutput, bytes, sizeof bytes) > 0) {
    }
}

#endif

// Answers every box that stands, then closes the window and ends the event
// loop: a window never shown (its creation's boxes answered, or none opened
// yet) is closed and saved as well, and no last window's close would end it.
//
// A close can itself open a box: a time-out the timer slept through is shown
// before the close is handled, and the close is dropped, as input after a
// time-out is. That box is answered and the close made again: the time-out
// stopped the clocks, so the second close meets none. The work is done
// before Close returns, which the end of a Windows session needs: the
// program is ended as soon as it has been told.
class Ending : public QObject {
public:
    explicit Ending(QWidget& window)
        : QObject(&window)
        , window_(window)
        , destroyed_(window, [this] {
            // Out of the window system's event, which the close would reach into.
            QMetaObject::invokeMethod(this, &Ending::Close, Qt::QueuedConnection);
        }) {
#ifdef Q_OS_UNIX
        if (signalPipeOutput >= 0) {
            auto* notifier = new QSocketNotifier(signalPipeOutput, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] {
                DrainSignalPipe();
                Close();
            });
        }
#endif
        // The event loop ends, and the window still stands: on Windows, the
        // end of the session (WM_ENDSESSION, which Qt turns into a quit).
        // Asking earlier, at commitDataRequest, would close the clock for a
        // shutdown that is then cancelled, or for a mere checkpoint of an X
        // session.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &Ending::Close, Qt::DirectConnection);
        atExit = &window;
    }
    Ending(const Ending&) = delete;
    Ending& operator=(const Ending&) = delete;

    void Close() {
        AnswerBoxes();
        window_.close();
        if (AnswerBoxes()) {
            window_.close(); // the first was dropped for the time-out it met
        }
        QCoreApplication::quit();
    }

    // The program is ending with the window standing and no event loop to
    // come, as Qt ends it when the X server has gone: the window's own close
    // handler, which saves, is run without the window system. Not through
    // the application's event filters, which may open a box that nobody
    // could answer; and only on the window's thread, which the handler needs.
    static void CloseAtExit() {
        if (atExit == nullptr || QThread::currentThread() != atExit->thread()) {
            return;
        }
        QCloseEvent close;
        static_cast<QObject*>(atExit.data())->event(&close);
    }

private:
    static inline QPointer<QWidget> atExit;

    // Whether there was any box to answer.
    static bool AnswerBoxes() {
        bool answered = false;
        while (QWidget* box = QApplication::activeModalWidget()) {
            answered = true;
            if (auto* dialog = qobject_cast<QDialog*>(box)) {
                dialog->reject();
            } else {
                box->close();
            }
            if (QApplication::activeModalWidget() == box) {
                break; // it will not go
            }
        }
        return answered;
    }

    QWidget& window_;
    WindowDestroyed destroyed_;
};

} // namespace

void HoldEndingSignals() {
#ifdef Q_OS_UNIX
    if (signalPipeInput < 0) {
        HoldSignals();
    }
#endif
}

void CloseOnEveryEnding(QWidget& window) {
    HoldEndingSignals();
    new Ending(window);
    // Registered once the window stands, so that it runs before the exit
    // undoes what was made until then.
    static const bool closesAtExit = std::atexit([] { Ending::CloseAtExit(); }) == 0;
    static_cast<void>(closesAtExit);
}

} // namespace tikora
