// A freshly created main window, shown and active, with its settings file in
// a temporary folder of its own, and helpers to drive it as a player would.
#pragma once

#include "../../timer/FakeClock.h"
#include "FindControl.h"
#include "ModalBoxes.h"
#include "timer/TickTimer.h"
#include "ui/TForm1.h"
#include "ui/controls/Button.h"
#include "ui/controls/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace tikora::testing {

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override {
        form.reset();
        boxes.Verify();
    }

    void Open() {
        QApplication::setApplicationName(
            QStringLiteral("Tikora")); // as the program's start-up does
        form = std::make_unique<TForm1>(SettingsPath(), *tickClock, nullptr);
        // Shown once its creation has ended, as the program shows it: after
        // the boxes that complain about its settings file are answered.
        if (!form->IsCreated()) {
            QSignalSpy created(form.get(), &TForm1::Created);
            ASSERT_TRUE(created.wait(60'000));
        }
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QString SettingsPath() const { return folder.filePath(QStringLiteral("Varnel.ini")); }

    // Resizes the window as a window manager would and lets every resize
    // and layout it causes run.
    void ResizeTo(QSize size) {
        form->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Ticks arrive only while the timer is on, as they would from the real one.
    void Ticks(int n) {
        for (int i = 0; i < n && Find<TickTimer>("Timer1")->IsEnabled(); ++i) {
            emit Find<TickTimer>("Timer1")->Timeout(1);
        }
    }
    // The widget that receives keys: the focused one, or the window itself.
    QWidget* Focused() const {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : form.get();
    }
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }
    template <typename Control> Control* Find(const char* name) const {
        return FindIn<Control>(*form, name);
    }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void Start() { Click(Find<Button>("ButtonStart")); }
    // Both clocks get `minutes` at the move `afterMoves`.
    void UseAddedTime(std::int32_t minutes, std::int32_t afterMoves) {
        Find<QCheckBox>("CheckBox40Moves")->setChecked(true);
        Find<SpinEdit>("SpinEditMoves")->SetValue(afterMoves);
        Find<SpinEdit>("SpinEdit40Moves")->SetValue(minutes);
    }
    Side SideToMove() const { return form->Engine().State().SideToMove; }
    std::int32_t TimeLeft(Side side) const { return form->Engine().State().TimeLeft[side]; }
    // Lets the window lose and regain activation, as after another window.
    void Reactivate() {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.hide();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QTemporaryDir folder;
    // The window's tick source runs on a clock that stands still, so the only
    // ticks are the ones a test gives, however slow the machine. A test of
    // what the running timer does puts the real clock here before Open().
    FakeClock stillClock;
    const MonotonicClock* tickClock = &stillClock;
    ModalBoxes boxes; // every box the window opens, from its creation on
    std::unique_ptr<TForm1> form;
};

} // namespace tikora::testing
