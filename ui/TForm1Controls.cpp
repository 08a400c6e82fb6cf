// The window's controls at their design values: positions, sizes, captions,
// ranges, fonts and enabled states.
#include "AnchorLayout.h"
#include "ClockPanel.h"
#include "Fonts.h"
#include "TForm1.h"
#include "display/ClockDisplay.h"
#include "timer/TickTimer.h"
#include "ui/controls/Announcer.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/FocusMarkStyle.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/SpinEdit.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tikora {
namespace {

// The window, the client area and Panel1 all start at this size, and the rectangles further down
// are laid out for it: PanelWhite, for instance, ends at 408 + 396 = 804, which leaves 11 pixels
// to the right edge.
constexpr QSize DesignClientSize(815, 456);
// SpinEditMoves ends at 665, 50 of the client area (it stands at 272, 16 of
// GroupBox2, at 344, 8): a client area smaller than that scrolls rather than
// cutting it off.
constexpr QSize MinimumClientSize(665, 50);
// At the design height Labelmoves starts at 456 - 1 - 107 = 348, just under the clock panels,
// which end at 96 + 249 = 345. A taller counter would run into them.
constexpr int MoveCounterHeight = 107;
constexpr int Bevel = 1;

template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The text is set before adjustSize, which measures it; the other way round the label would keep
// the size of an empty one.
Label* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    Label* label = Named(new Label(parent), name);
    label->setText(text);
    label->move(at);
    label->adjustSize();
    return label;
}

// Range, step and design value come from one row, looked up by role, so no limits are repeated
// here. The limits go in before the value, which therefore meets the field's own range and not
// that of a new SpinEdit.
SpinEdit* MakeSpinEdit(QWidget* parent, const char* name, TimeControlRole role, QRect geometry) {
    const TimeControlField& row = FieldOf(role);
    SpinEdit* field = Named(new SpinEdit(parent), name);
    field->SetMinimum(row.minimum);
    field->SetMaximum(row.maximum);
    field->SetStep(row.step);
    field->SetValue(row.designValue);
    field->setGeometry(geometry);
    return field;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, TimeControlRole role,
                        const QString& caption, QRect geometry) {
    QCheckBox* box = Named(new CheckBox(caption, parent), name);
    auto* style = new FocusMarkStyle;
    // setStyle does not take ownership, so the style becomes a child of the box and is deleted
    // with it.
    style->setParent(box);
    box->setStyle(style);
    // The design value is a number for this role too; anything but 0 means checked.
    box->setChecked(DesignValue(role) != 0);
    box->setGeometry(geometry);
    return box;
}

Button* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    Button* button = Named(new Button(caption, parent), name);
    button->setGeometry(geometry);
    return button;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    QGroupBox* box = Named(new GroupBox(caption, parent), name);
    box->setGeometry(geometry);
    return box;
}

} // namespace

// The order matters: the three Create calls place their controls in Panel1 and use panel1Layout_,
// SetFocusOrder needs the buttons and fields to exist, and Announce cannot be called before
// announcer_ is set at the end.
void TForm1::CreateControls() {
    setWindowTitle(tr("Tikora"));
    setFont(WindowFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(DesignClientSize);

    auto* scrollArea = Named(new QScrollArea(this), "ScrollArea");
    scrollArea->setFrameShape(QFrame::NoFrame);
    // A scroll area takes the focus by default and would be a Tab stop that FocusOrder does not
    // list.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    // The client area follows the window's size but stops at its minimum: at 1000 pixels wide it
    // stretches along, at 600 it stays 665 wide and scrolls.
    scrollArea->setWidgetResizable(true);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSizeConstraint(QLayout::SetNoConstraint); // the window has no minimum size
    frame->addWidget(scrollArea);

    auto* clientArea = Named(new QWidget, "ClientArea");
    clientArea->setMinimumSize(MinimumClientSize);
    clientArea->resize(DesignClientSize);
    // clientArea was created without a parent; from here on the scroll area owns it.
    scrollArea->setWidget(clientArea);
    auto* clientLayout = new AnchorLayout(clientArea);

    Panel1 = Named(new BevelPanel(clientArea), "Panel1");
    Panel1->resize(DesignClientSize);
    panel1Layout_ = new AnchorLayout(Panel1);

    CreateTimeControl();
    CreateButtons();
    CreateClockPanels();

    Labelmoves = Named(new Label(Panel1), "Labelmoves");
    Labelmoves->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Labelmoves->setFont(ArialFont(96, false));
    panel1Layout_->AlignBottom(Labelmoves, MoveCounterHeight, Bevel);

    clientLayout->Fill(Panel1);

    Timer1 = Named(new TickTimer(tickClock_, this), "Timer1");
    Timer1->SetInterval(TickTimer::DefaultInterval);
    Timer1->SetEnabled(true);

    SetFocusOrder();
    announcer_ = new Announcer(this);
}

// Positions inside a group box count from that box, not from Panel1. Take care with two names:
// SpinEdit40Moves holds the added time in minutes, SpinEditMoves the number of moves after which
// it is added.
void TForm1::CreateTimeControl() {
    GroupBox1 = MakeGroupBox(Panel1, "GroupBox1", tr("First X moves"), {8, 8, 329, 49});
    Label6 = MakeLabel(GroupBox1, "Label6", tr("Start Time (mn) :"), {16, 16});
    SpinEdit1 = MakeSpinEdit(GroupBox1, "SpinEdit1", TimeControlRole::StartTime, {120, 16, 49, 26});
    Label7 = MakeLabel(GroupBox1, "Label7", tr("Per move (s) :"), {176, 16});
    SpinEdit3 = MakeSpinEdit(GroupBox1, "SpinEdit3", TimeControlRole::Increment, {264, 16, 57, 26});

    GroupBox2 = MakeGroupBox(Panel1, "GroupBox2", tr("After X moves"), {344, 8, 457, 49});
    Label1 = MakeLabel(GroupBox2, "Label1", tr("Added time (mn) : "), {16, 16});
    SpinEdit40Moves =
        MakeSpinEdit(GroupBox2, "SpinEdit40Moves", TimeControlRole::AddedTime, {128, 16, 49, 26});
    Label4 = MakeLabel(GroupBox2, "Label4", tr("After (moves) :"), {184, 16});
    SpinEditMoves = MakeSpinEdit(GroupBox2, "SpinEditMoves", TimeControlRole::AddedTimeMoves,
                                 {272, 16, 49, 26});
    CheckBox40Moves = MakeCheckBox(GroupBox2, "CheckBox40Moves", TimeControlRole::UseAddedTime,
                                   tr("Use this option"), {336, 16, 113, 17});
    SpinEdit1->SetCaption(Label6);
    SpinEdit3->SetCaption(Label7);
    SpinEdit40Moves->SetCaption(Label1);
    SpinEditMoves->SetCaption(Label4);
}

// The buttons share one row, from 64 to 89, between the group boxes, which end at 57, and the
// clock panels, which start at 96.
void TForm1::CreateButtons() {
    ButtonPlay = MakeButton(Panel1, "ButtonPlay", QString(), {32, 64, 97, 25});
    ButtonStart = MakeButton(Panel1, "ButtonStart", tr("Start"), {152, 64, 75, 25});
    ButtonStop = MakeButton(Panel1, "ButtonStop", tr("Stop"), {232, 64, 75, 25});
    ButtonStop->setEnabled(false);
    Button4 = MakeButton(Panel1, "Button4", tr("Pause"), {344, 64, 75, 25});
    Button5 = MakeButton(Panel1, "Button5", tr("Continue"), {424, 64, 75, 25});
    Button5->setEnabled(false);
}

// Each panel is anchored to one side only, so its width comes from Panel1Resize, while the top and
// bottom anchors let the height follow the window. At the design width of 815 that gives (815 - 3
// * 8) / 2 = 395 pixels for each.
void TForm1::CreateClockPanels() {
    PanelBlack = new ClockPanel(Side::Black, engine_, {8, 96, 393, 249}, Panel1);
    panel1Layout_->Anchor(PanelBlack, Edge::Left | Edge::Top | Edge::Bottom);
    PanelWhite = new ClockPanel(Side::White, engine_, {408, 96, 396, 249}, Panel1);
    panel1Layout_->Anchor(PanelWhite, Edge::Top | Edge::Right | Edge::Bottom);
}

// Neither the creation order nor the order on screen: the buttons come before the fields above
// them, and CheckBox40Moves before SpinEditMoves, which stands to its left.
std::vector<QWidget*> TForm1::FocusOrder() const {
    return {ButtonPlay, ButtonStart, ButtonStop,      Button4,         Button5,
            SpinEdit1,  SpinEdit3,   SpinEdit40Moves, CheckBox40Moves, SpinEditMoves};
}

// Each call links one neighbouring pair, so the pairs must be set from first to last for the chain
// to hold; ten controls take nine calls.
void TForm1::SetFocusOrder() {
    const std::vector<QWidget*> order = FocusOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace tikora
