#include "TForm1.h"

#include "AnchorLayout.h"
#include "ClockPanel.h"
#include "DetectableAutoRepeat.h"
#include "InputMethods.h"
#include "KeyPreview.h"
#include "MessageBoxes.h"
#include "ProgramName.h"
#include "Translations.h"
#include "display/AccessibleTexts.h"
#include "display/ClockDisplay.h"
#include "display/PictureChange.h"
#include "settings/ClockSettings.h"
#include "settings/SettingsPlace.h"
#include "timer/MonotonicClock.h"
#include "timer/TickTimer.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/SpinEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace tikora {
namespace {

// Input that a handler may answer: whatever reaches the engine, the fields
// or the window's closing.
bool IsUserEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : TForm1(SettingsFilePath(), parent) {}

TForm1::TForm1(const QString& settingsPath, QWidget* parent)
    : TForm1(settingsPath, SystemClock(), parent) {}

TForm1::TForm1(const QString& settingsPath, const MonotonicClock& tickClock, QWidget* parent)
    : QWidget(parent)
    , settingsPath_(settingsPath)
    , tickClock_(tickClock) {
    InstallWindowAccessibility();
    CreateControls();
    AcceptInputMethods(*this, FocusOrder());
    RequestDetectableAutoRepeat();
    ConnectHandlers();
    qApp->installEventFilter(this);
    FormCreate();
}

// Children go before the QObject that filters for the application, so the
// filter and the focus watch, which reach into them, go first.
TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// --- Creation ---------------------------------------------------------------

// Ticks go on while a box is read, so the complaints about the file wait
// until the clocks are reset and the timer is off.
void TForm1::FormCreate() {
    const LoadedSettings loaded = LoadSettings(settingsPath_, ReadTimeControl());
    FillTimeControl(loaded.values);
    CheckBox40MovesClick();
    ResetClocks();
    engine_.Stop();
    ApplyRunState();
    ComplainInTurn(loaded.messages);
}

// Each box opens once the one before it is answered; the creation ends with
// the last, unless the window was closed meanwhile.
void TForm1::ComplainInTurn(QStringList messages) {
    if (closed_) {
        return;
    }
    if (messages.isEmpty()) {
        created_ = true;
        emit Created();
        return;
    }
    QMessageBox* box = OpenErrorBox(this, messages.takeFirst());
    connect(box, &QDialog::finished, this, [this, messages] { ComplainInTurn(messages); });
}

// --- Closing ----------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    event->accept();
}

// A failed save shows no box, which would hold up a shutdown: the window
// closes as usual, and standard error says what was not kept and why.
void TForm1::FormClose() {
    if (const IniWriteResult saved = SaveSettings(settingsPath_, ReadTimeControl()); !saved) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(ProgramName(QCoreApplication::arguments())),
                     qPrintable(saved.failure));
    }
}

// --- Keys and focus ---------------------------------------------------------

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (DroppedByTimeOut(watched, *event)) {
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (IsKeyForThisWindow(watched)) {
            PreviewKeyPress(static_cast<const QKeyEvent&>(*event));
        }
        break;
    case QEvent::KeyRelease:
        if (IsInThisWindow(watched)) {
            heldKeys_.Release(static_cast<const QKeyEvent&>(*event));
        }
        break;
    case QEvent::InputMethod:
        if (IsKeyForThisWindow(watched) &&
            CommitSwitches(static_cast<const QInputMethodEvent&>(*event))) {
            FormKeyPress();
        }
        break;
    default:
        break;
    }
    return false; // the key goes on to the focused control
}

// Every press is counted, so that the held keys are known.
void TForm1::PreviewKeyPress(const QKeyEvent& key) {
    const bool newPress = heldKeys_.Press(key);
    if (newPress && KeySwitches(key, PushButtonHasFocus())) {
        FormKeyPress();
    } else if (newPress) {
        AnswerFunctionKey(key);
    }
}

// The ticks the timer slept through come first. When one of them times out,
// the input was made after the time-out and is dropped, as the window system
// drops input to the window the time-out box blocks. A key meets the catch-up
// as its shortcut override, and its press follows while the box stands: that
// press, the next one to reach this window before the box is answered, is
// dropped too.
bool TForm1::DroppedByTimeOut(QObject* receiver, const QEvent& event) {
    if (droppedKey_ && event.type() == QEvent::KeyPress) {
        if (IsInThisWindow(receiver)) {
            const bool same = static_cast<const QKeyEvent&>(event).key() == *droppedKey_;
            droppedKey_.reset();
            if (same) {
                return true;
            }
        }
    }
    if (!IsUserEvent(event.type()) || !CatchUpEndedInTimeOut()) {
        return false;
    }
    if (event.type() == QEvent::ShortcutOverride) {
        droppedKey_ = static_cast<const QKeyEvent&>(event).key();
    }
    return true;
}

// A closed window's game is over: a close made again as the program ends
// meets no time-out.
bool TForm1::CatchUpEndedInTimeOut() {
    if (closed_) {
        return false;
    }
    const int before = timeOutsShown_;
    Timer1->CatchUp();
    return timeOutsShown_ != before;
}

bool TForm1::IsInThisWindow(QObject* receiver) const {
    const auto* widget = qobject_cast<QWidget*>(receiver);
    return widget != nullptr && widget->window() == this;
}

// The application filter sees a key once for each widget it is offered to;
// only the first receiver, the focused widget, counts.
bool TForm1::IsKeyForThisWindow(QObject* receiver) const {
    if (!isActiveWindow()) {
        return false;
    }
    QWidget* focused = QApplication::focusWidget();
    return receiver == (focused != nullptr ? focused : static_cast<QObject*>(window()));
}

// Function keys type no character, so they never hand the move over.
void TForm1::AnswerFunctionKey(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_F1:
        AnnounceKeys();
        break;
    case Qt::Key_F2:
        AnnounceBothTimes();
        break;
    case Qt::Key_F3:
        PauseOrContinue();
        break;
    default:
        break;
    }
}

bool TForm1::PushButtonHasFocus() const {
    return qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr;
}

void TForm1::FormKeyPress() {
    ButtonPlayClick();
}

// A key let go while another window is active releases there.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        heldKeys_.Clear();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QWidget* focused = focusWidget();
        if (focused == nullptr || focused == this) {
            FocusFirstControl();
        }
    }
}

void TForm1::FocusFirstControl() {
    for (QWidget* control : FocusOrder()) {
        if (control->isEnabled() && control->isVisible()) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

// Qt would move the focus on to the next control; here it rests on the
// window, so that typed characters still reach the key preview.
void TForm1::SetControlEnabled(QWidget* control, bool enabled) {
    if (!enabled && control->hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
    control->setEnabled(enabled);
}

// --- Handlers ---------------------------------------------------------------

void TForm1::ConnectHandlers() {
    connect(ButtonPlay, &QPushButton::clicked, this, &TForm1::ButtonPlayClick);
    connect(ButtonStart, &QPushButton::clicked, this, &TForm1::ButtonStartClick);
    connect(ButtonStop, &QPushButton::clicked, this, &TForm1::ButtonStopClick);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(CheckBox40Moves, &QCheckBox::toggled, this, &TForm1::CheckBox40MovesClick);
    connect(Timer1, &TickTimer::Timeout, this, &TForm1::Timer1Timer);
    connect(panel1Layout_, &AnchorLayout::Applied, this, &TForm1::Panel1Resize);
    // The gauges follow the start time at the next tick.
    connect(SpinEdit1, &QSpinBox::valueChanged, Timer1, &TickTimer::Replan);
    Timer1->SetWakePlan([this] { return TicksUntilPictureChanges(); });
    connect(qApp, &QApplication::focusChanged, this, &TForm1::ShowWindowKeys);
}

std::int64_t TForm1::TicksUntilPictureChanges() const {
    return tikora::TicksUntilPictureChanges(engine_.State(), SpinEdit1->Value(), shown_);
}

// A switch shows at the next tick, and is spoken at once.
void TForm1::ButtonPlayClick() {
    const SwitchOutcome outcome = engine_.Switch(ReadTimeControl());
    Timer1->Replan();
    AnnounceSwitch(outcome);
}

// Each change of the run state is spoken before it is made, while the button
// pressed still has the focus: a screen reader says it before the focus that
// the change moves.
void TForm1::ButtonStartClick() {
    AnnounceRunChange(RunChange::Started);
    engine_.Start(ReadTimeControl().StartTime);
    ApplyRunState();
    lowTime_.Reset(engine_.State());
    doPaint();
}

void TForm1::ButtonStopClick() {
    AnnounceRunChange(RunChange::Stopped);
    engine_.Stop();
    ApplyRunState();
}
void TForm1::Button4Click() {
    AnnounceRunChange(RunChange::Paused);
    engine_.SetPaused(true);
    ApplyRunState();
}
void TForm1::Button5Click() {
    AnnounceRunChange(RunChange::Continued);
    engine_.SetPaused(false);
    ApplyRunState();
}

// The pause key's one action, from anywhere in the window.
void TForm1::PauseOrContinue() {
    switch (RunStateOf(engine_.Flags())) {
    case RunState::Running:
        Button4Click();
        break;
    case RunState::Paused:
        Button5Click();
        break;
    case RunState::Stopped:
        AnnounceRunChange(RunChange::Stopped); // nothing to pause: says so
        break;
    }
}

void TForm1::CheckBox40MovesClick() {
    const bool checked = CheckBox40Moves->isChecked();
    SetControlEnabled(SpinEdit40Moves, checked);
    SetControlEnabled(SpinEditMoves, checked);
}

// The ticks the timer slept through, or a stall of the whole program, are
// counted in one step. A time-out stops the clocks, then the box comes, then
// the refresh.
void TForm1::Timer1Timer(std::int64_t ticks) {
    const TicksOutcome outcome = engine_.RunTicks(ticks);
    if (outcome.PaintBeforeTimeOut) {
        doPaint();
    }
    if (outcome.TimedOut) {
        ApplyRunState();
        ShowTimeOut();
    }
    if (outcome.Paint) {
        doPaint();
    }
    WarnOfLowTime();
}

// --- What the engine changed ------------------------------------------------

void TForm1::ResetClocks() {
    engine_.ResetClocks(ReadTimeControl().StartTime);
    doPaint();
}

void TForm1::doPaint() {
    const ClockView view = ComputeClockView(engine_.State(), SpinEdit1->Value());
    PanelWhite->Show(view.Sides[Side::White]);
    PanelBlack->Show(view.Sides[Side::Black]);
    Labelmoves->setText(Translated(view.Moves));
    ButtonPlay->setText(Translated(view.PlayCaption));
    shown_ = view;
    ShowWindowKeys();
    Timer1->Replan();
}

void TForm1::ApplyRunState() {
    for (const RunMember member : AllRunMembers) {
        SetMemberEnabled(member, IsEnabled(member, engine_.Flags()));
    }
    ShowWindowKeys(); // the window's name tells the run state
}

void TForm1::SetMemberEnabled(RunMember member, bool enabled) {
    if (member == RunMember::Timer) {
        Timer1->SetEnabled(enabled);
    } else {
        SetControlEnabled(RunButton(member), enabled);
    }
}

QPushButton* TForm1::RunButton(RunMember member) const {
    switch (member) {
    case RunMember::Start:
        return ButtonStart;
    case RunMember::Stop:
        return ButtonStop;
    case RunMember::Pause:
        return Button4;
    case RunMember::Continue:
        return Button5;
    case RunMember::Switch:
        return ButtonPlay;
    case RunMember::Timer:
        break; // not a button
    }
    return nullptr;
}

void TForm1::ShowTimeOut() {
    ++timeOutsShown_;
    // The side to move is the one whose clock ran out.
    QMessageBox* box =
        OpenTimeOutBox(this, Translated(TimeOutDescription(engine_.State().SideToMove)));
    // A press the box blocked never reaches the window: none is awaited any more.
    connect(box, &QDialog::finished, this, [this] { droppedKey_.reset(); });
}

// --- The time control ------------------------------------------------------

TimeControl TForm1::ReadTimeControl() const {
    return {.StartTime = SpinEdit1->Value(),
            .AddedTime = SpinEdit40Moves->Value(),
            .AddedTimeMoves = SpinEditMoves->Value(),
            .Increment = SpinEdit3->Value(),
            .UseAddedTime = CheckBox40Moves->isChecked()};
}

// Each field brings its value into its range; checking the box runs its
// click handler, as a click would.
void TForm1::FillTimeControl(const TimeControl& values) {
    SpinEdit1->SetValue(values.StartTime);
    SpinEdit40Moves->SetValue(values.AddedTime);
    SpinEditMoves->SetValue(values.AddedTimeMoves);
    SpinEdit3->SetValue(values.Increment);
    CheckBox40Moves->setChecked(values.UseAddedTime);
}

} // namespace tikora
