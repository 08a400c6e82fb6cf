// The clock's one window: every control, and the binding of each user event
// to the clock engine.
//
// TForm1 creates its controls at their design values, lets the settings file
// fill the time control, and from then on only wires: key presses, clicks
// and ticks go to the engine, and doPaint writes the engine's state into the
// controls. It answers the engine's and the settings file's questions about
// the time-control fields, read afresh each time.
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
#include "settings/SettingsFields.h"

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
class Gauge;
class Label;
class MonotonicClock;
class Shape;
class SpinEdit;
class TickTimer;

class TForm1 : public QWidget, public ClockHost, public SettingsFields {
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
    // The accessible name of a read-out or a clock panel as the clock stands
    // now; null for any other control.
    QString ClockPartName(const QWidget* part) const;

    // ClockHost
    std::int32_t StartTimeMinutes() const override;
    std::int32_t IncrementSeconds() const override;
    std::int32_t AddedTimeMinutes() const override;
    std::int32_t AddedTimeMoves() const override;
    bool UseAddedTime() const override;
    void doPaint() override;
    void SetMemberEnabled(RunMember member, bool enabled) override;
    void ShowTimeOut() override;

    // SettingsFields
    std::int32_t FieldValue(TimeControlRole field) const override;
    void SetFieldValue(TimeControlRole field, std::int32_t value) override;
    void SetUseAddedTime(bool checked) override;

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
    void CreateClockPanel(BevelPanel*& panel, Label*& time, Gauge*& gauge, Shape*& shape,
                          AnchorLayout*& layout, const char* side, QRect geometry, QColor color);
    void SetFocusOrder();
    void ConnectHandlers();

    static void InstallWindowAccessibility();
    static void NameClockPanelParts(std::uint16_t side, Gauge* gauge, Shape* turnBlock);
    void NameReadOuts();
    void GroupFieldsAccessibly();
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
    // One of the four number fields; asked for the check box's role, it ends
    // the program with a message, as a call that cannot be right.
    SpinEdit* Field(TimeControlRole field) const;
    QPushButton* RunButton(RunMember member) const;

    const QString settingsPath_;
    const MonotonicClock& tickClock_;
    ClockEngine engine_{*this};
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

    QWidget* clientArea_ = nullptr;
    AnchorLayout* panel1Layout_ = nullptr;
    AnchorLayout* blackLayout_ = nullptr;
    AnchorLayout* whiteLayout_ = nullptr;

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
    BevelPanel* PanelBlack = nullptr;
    Label* LabelTimeBlack = nullptr;
    Gauge* GaugeBlack = nullptr;
    Shape* ShapeBlack = nullptr;
    BevelPanel* PanelWhite = nullptr;
    Label* LabelTimeWhite = nullptr;
    Gauge* GaugeWhite = nullptr;
    Shape* ShapeWhite = nullptr;
    Label* Labelmoves = nullptr;
    TickTimer* Timer1 = nullptr;
    Announcer* announcer_ = nullptr;
};

} // namespace tikora
