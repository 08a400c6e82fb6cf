// The clock's one window: every control, and the binding of each user event
// to the clock engine.
//
// TForm1 creates its controls at their design values, lets the settings file
// fill the time control, and from then on only wires: key presses, clicks
// and ticks go to the engine with the time control read from the fields at
// that moment, and what the engine returns is shown: doPaint writes the
// engine's state into the controls, the run state enables them.
//
// The tick source sleeps until the next tick that changes the picture; every
// tick due before a user event (a key, a click, a close) is delivered before
// the event is handled, so the engine meets each event exactly as a wake-up
// at every tick would have left it.
//
// Assistive technology hears whose each clock is, its time and which one
// runs, read when it asks; while the focus rests on the window itself, the
// window's name says what a key does. Each switch, each change of the run
// state, the added time, low time and, at F1 and F2, the keys and the times
// are spoken as notifications; F3 pauses and continues.
#pragma once

#include "HeldKeys.h"
#include "clock/ClockEngine.h"
#include "display/AccessibleTexts.h"
#include "display/ClockDisplay.h"
#include "display/LowTimeWarnings.h"

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QGroupBox;
class QPushButton;

namespace tikora {

class AnchorLayout;
class Announcer;
class BevelPanel;
class Button;
class ClockPanel;
class Label;
class MonotonicClock;
class SpinEdit;
class TickTimer;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Creates the window and runs its creation sequence, with the settings
    // file where SettingsFilePath finds it.
    explicit TForm1(QWidget* parent = nullptr);
    // The same with the settings file at settingsPath.
    TForm1(const QString& settingsPath, QWidget* parent);
    // The same with the ticks timed by `tickClock`, which must outlive the window.
    TForm1(const QString& settingsPath, const MonotonicClock& tickClock, QWidget* parent);
    ~TForm1() override;

    const ClockEngine& Engine() const { return engine_; }
    // The keyboard focus order, which Tab and Shift+Tab follow round.
    std::vector<QWidget*> FocusOrder() const;

    // Whether the creation sequence has ended: at once, unless the settings
    // file drew complaints; then once each was shown in a box of its own, one
    // after the other, and answered, as Created tells.
    bool IsCreated() const { return created_; }

signals:
    // The creation sequence ended after the constructor returned; not if the
    // window was closed first.
    void Created();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateTimeControl();
    void CreateButtons();
    void CreateClockPanels();
    void SetFocusOrder();
    void ConnectHandlers();

    static void InstallWindowAccessibility();
    void ShowWindowKeys();
    void Announce(const Phrase& message);
    void AnnounceSwitch(const SwitchOutcome& outcome);
    void AnnounceRunChange(RunChange change);
    void AnnounceBothTimes();
    void AnnounceKeys();
    void WarnOfLowTime();

    void FormCreate();
    void ComplainInTurn(QStringList messages);
    void FormClose();
    void FormKeyPress();
    void ButtonPlayClick();
    void ButtonStartClick();
    void ButtonStopClick();
    void Button4Click();
    void Button5Click();
    void CheckBox40MovesClick();
    void Timer1Timer(std::int64_t ticks);
    void PauseOrContinue();
    void Panel1Resize();

    // The five values as the fields hold them now.
    TimeControl ReadTimeControl() const;
    void FillTimeControl(const TimeControl& values);
    void ResetClocks();
    void doPaint();
    // The timer and the five buttons as the run state enables them.
    void ApplyRunState();
    void SetMemberEnabled(RunMember member, bool enabled);
    void ShowTimeOut();

    bool DroppedByTimeOut(QObject* receiver, const QEvent& event);
    bool CatchUpEndedInTimeOut();
    std::int64_t TicksUntilPictureChanges() const;
    void PreviewKeyPress(const QKeyEvent& key);
    bool IsInThisWindow(QObject* receiver) const;
    bool IsKeyForThisWindow(QObject* receiver) const;
    bool PushButtonHasFocus() const;
    void AnswerFunctionKey(const QKeyEvent& key);
    void SetControlEnabled(QWidget* control, bool enabled);
    void FocusFirstControl();
    QPushButton* RunButton(RunMember member) const;

    const QString settingsPath_;
    const MonotonicClock& tickClock_;
    ClockEngine engine_;
    bool closed_ = false;
    bool created_ = false;
    // What the last doPaint showed.
    ClockView shown_;
    int timeOutsShown_ = 0;
    LowTimeWarnings lowTime_;
    // The key whose press still comes, while the box stands, after a catch-up
    // ended in a time-out.
    std::optional<int> droppedKey_;
    HeldKeys heldKeys_;

    AnchorLayout* panel1Layout_ = nullptr;

    // The controls, named as the players know them; each bears its name as
    // its object name, which is how tests find it.
    BevelPanel* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    Label* Label6 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    Label* Label7 = nullptr;
    SpinEdit* SpinEdit3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    Label* Label1 = nullptr;
    SpinEdit* SpinEdit40Moves = nullptr;
    Label* Label4 = nullptr;
    SpinEdit* SpinEditMoves = nullptr;
    QCheckBox* CheckBox40Moves = nullptr;
    Button* ButtonPlay = nullptr;
    Button* ButtonStart = nullptr;
    Button* ButtonStop = nullptr;
    Button* Button4 = nullptr;
    Button* Button5 = nullptr;
    // Each holds its LabelTime, Gauge and Shape, named after the side.
    ClockPanel* PanelBlack = nullptr;
    ClockPanel* PanelWhite = nullptr;
    Label* Labelmoves = nullptr;
    TickTimer* Timer1 = nullptr;
    Announcer* announcer_ = nullptr;
};

} // namespace tikora
