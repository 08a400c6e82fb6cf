#include "ui/Endings.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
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
// work is done there, where any work is safe.
int signalPipeInput = -1;

void OnEndingSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipeInput, &byte, 1);
    errno = saved;
}

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal ignored from the start stays ignored: the clock was started to
// outlive its terminal (nohup), or in the background of a shell, out of the
// reach of Ctrl+C.
void Handle(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

// Runs `then` in the event loop for each ending signal, for as long as it lives.
class SignalPipe : public QObject {
public:
    SignalPipe(QObject* parent, std::function<void()> then)
        : QObject(parent) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
            return; // the signals keep their default, ending the program unsaved
        }
        output_ = ends[0];
        signalPipeInput = ends[1];
        auto* notifier = new QSocketNotifier(output_, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, then = std::move(then)] {
            char bytes[64];
            while (::read(output_, bytes, sizeof bytes) > 0) {
            }
            then();
        });
        Handle(OnEndingSignal);
    }
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;
    ~SignalPipe() override {
        if (output_ >= 0) {
            Handle(SIG_DFL);
            ::close(std::exchange(signalPipeInput, -1));
            ::close(output_);
        }
    }

private:
    int output_ = -1;
};

#endif

// Closes the window once asked to, answering every box in the way. A close
// can itself open a box: a time-out the timer slept through is shown before
// the close is handled, and the close is dropped once the box is answered.
// That box is answered from within its own event loop, and the close made
// again at once: the time-out stopped the clocks, so the second one meets
// none. The work is done before Close returns, which the end of a Windows
// session needs: the program is ended as soon as it has been told.
class Ending : public QObject {
public:
    explicit Ending(QWidget& window)
        : QObject(&window)
        , window_(window)
        , destroyed_(window, [this] { Later(); }) {
#ifdef Q_OS_UNIX
        new SignalPipe(this, [this] { Close(); });
#endif
    }

    void Close() {
        AnswerBoxes();
        if (closing_ || !window_.isVisible()) {
            return;
        }
        closing_ = true;
        Later(); // for a box the close opens
        for (int tries = 0; tries < 2 && window_.isVisible(); ++tries) {
            window_.close();
        }
        closing_ = false;
        if (window_.isVisible()) {
            Later(RetryAfter); // a box that would not go
        }
    }

private:
    static constexpr std::chrono::milliseconds RetryAfter{100};

    void Later(std::chrono::milliseconds delay = {}) {
        QTimer::singleShot(delay, this, &Ending::Close);
    }

    static void AnswerBoxes() {
        while (QWidget* box = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(box)) {
                dialog->reject();
            } else {
                box->close();
            }
            if (QApplication::activeModalWidget() == box) {
                return; // it will not go; the close waits for it
            }
        }
    }

    QWidget& window_;
    bool closing_ = false;
    WindowDestroyed destroyed_;
};

} // namespace

void CloseOnEveryEnding(QWidget& window) {
    auto* ending = new Ending(window);
    // The event loop ends, and the window still stands: on Windows, the end
    // of the session (WM_ENDSESSION, which Qt turns into a quit). Asking
    // earlier, at commitDataRequest, would close the clock for a shutdown
    // that is then cancelled, or for a mere checkpoint of an X session.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, ending, &Ending::Close,
                     Qt::DirectConnection);
}

} // namespace tikora
