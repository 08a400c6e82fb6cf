// A signal that ends the program, sent to the test's own process while the
// window waits on a box: the box is answered, the window closes and the time
// control is saved, as the window's close saves it; the same while the
// window is being made. And the event loop's end.
#include "app/Endings.h"

#include "../settings/TestFiles.h"
#include "../ui/form/FormFixture.h"
#include "app/StartUp.h"
#include "ui/MessageBoxes.h"

#include <QElapsedTimer>
#include <QTimer>
#include <csignal>

namespace tikora::testing {
namespace {

using namespace std::chrono_literals;

class Endings : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        CloseOnEveryEnding(*form);
        Find<SpinEdit>("SpinEdit3")->SetValue(7);
    }

    // Waits until the window has closed; the box a person would read stands
    // for a minute unless the ending answers it.
    void ExpectClosedAndSaved(std::int32_t startTime) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 20000));
        const QByteArray saved = ReadAll(SettingsPath());
        EXPECT_TRUE(saved.contains(AsCreated("Basetime=" + QByteArray::number(startTime) + "\n")))
            << saved.toStdString();
        EXPECT_TRUE(saved.contains(AsCreated("Movetime=7\n"))) << saved.toStdString();
    }
};

#ifdef Q_OS_UNIX // Windows has no such signals for a windowed program
TEST_F(Endings, ASignalAnswersTheBoxAndClosesTheWindow) {
    boxes.Expect({QStringLiteral("Tikora"), 60s, QMessageBox::Ok,
                  [](QMessageBox*) { std::raise(SIGTERM); }});
    OpenErrorBox(form.get(), QStringLiteral("a box that stands"));
    ExpectClosedAndSaved(20);
}

// The time-out box stands, as a person reads it, when the signal comes.
TEST_F(Endings, ASignalAnswersTheTimeOutBoxAndClosesTheWindow) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    boxes.Expect(
        {QStringLiteral("Timer"), 60s, QMessageBox::Ok, [](QMessageBox*) { std::raise(SIGTERM); }});
    Ticks(601);
    ExpectClosedAndSaved(1);
    EXPECT_EQ(boxes.Seen().size(), 1u);
}

// A signal that comes as the window is made, before the event loop runs, is
// held until the loop runs: then it closes the window and ends the loop.
TEST_F(Endings, ASignalAsTheWindowIsMadeClosesItAndEndsTheEventLoop) {
    form.reset();
    form = std::make_unique<TForm1>(SettingsPath(), *tickClock, nullptr);
    Find<SpinEdit>("SpinEdit3")->SetValue(7);
    CloseOnEveryEnding(*form);
    ShowOnceCreated(*form, QString());
    std::raise(SIGTERM);
    bool stuck = false;
    QTimer::singleShot(60s, qApp, [&stuck] {
        stuck = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(stuck) << "the ending did not end the event loop";
    ExpectClosedAndSaved(20);
}

// The close itself shows the time-out the timer slept through, and is dropped
// once that box is answered, as input after a time-out is; the ending then
// closes again.
TEST_F(Endings, ASignalClosesEvenWhenTheCloseFindsATimeOut) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    Ticks(600);
    stillClock.Advance(200ms); // the time-out is due, not yet delivered
    boxes.Allow(QStringLiteral("Timer"));
    std::raise(SIGTERM);
    ExpectClosedAndSaved(1);
    EXPECT_EQ(TimeLeft(Side::White), 0) << "the close met the time-out first";
    EXPECT_TRUE(form->Engine().Flags().Stopped);
}

// The window's creation shows a box for each value of the file that is no
// number, before the window; a signal while the first stands answers it and
// the next, and the window, once made, closes and saves what it holds.
TEST_F(Endings, ASignalWhileTheWindowIsMadeAnswersItsBoxesAndThenClosesIt) {
    form.reset();
    WriteAll(SettingsPath(), "[Default]\nBasetime=abc\nAddtime=x\nMovetime=7\n");
    boxes.Expect({QStringLiteral("Tikora"), 60s, QMessageBox::Ok,
                  [](QMessageBox*) { std::raise(SIGTERM); }});
    boxes.Allow(QStringLiteral("Tikora")); // the second, answered at once
    QElapsedTimer made;
    made.start();
    form = std::make_unique<TForm1>(SettingsPath(), *tickClock, nullptr);
    CloseOnEveryEnding(*form);
    ShowOnceCreated(*form, QString());
    // Not shown yet: what tells the close is the save.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ReadAll(SettingsPath()).contains(AsCreated("Basetime=20\n")); }, 20000));
    EXPECT_LT(made.elapsed(), 20000) << "the boxes stood until a person would have answered";
    ExpectClosedAndSaved(20);
}

// Another signal before the first is met changes nothing.
TEST_F(Endings, ASecondSignalIsHeldToo) {
    boxes.Expect({QStringLiteral("Tikora"), 60s, QMessageBox::Ok, [](QMessageBox*) {
                      std::raise(SIGTERM);
                      std::raise(SIGINT); // would end the test program
                  }});
    OpenErrorBox(form.get(), QStringLiteral("a box that stands"));
    ExpectClosedAndSaved(20);
}

#endif

// The event loop ends with the window still open, as Qt ends it at the end
// of a Windows session (WM_ENDSESSION), and the program is gone right after.
TEST_F(Endings, TheEventLoopEndingWithTheWindowOpenClosesItFirst) {
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QApplication::exec();
    EXPECT_FALSE(form->isVisible()) << "closed before the loop's end returned";
    ExpectClosedAndSaved(20);
}

} // namespace
} // namespace tikora::testing
