// What the window tells assistive technology beyond what its controls say of
// themselves: whose each clock is and its time, which clock runs, what the
// keys do while the focus rests on the window itself, and, spoken as they
// happen, each switch, each change of the run state, the added time and low
// time, and on demand the keys and both times.
//
// The names and descriptions that hold a time are computed when asked and
// never announced as changed: a reader asks for them when the player wants
// them, and a running clock sends nothing between one move and the next.
#include "ClockParts.h"
#include "TForm1.h"
#include "Translations.h"
#include "display/AccessibleTexts.h"
#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/Announcer.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Shape.h"
#include "ui/controls/SpinEdit.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <optional>

namespace tikora {
namespace {

bool FocusOnWindow(const TForm1& form) {
    return QApplication::focusWidget() == &form;
}

// The clock's one window is a frame to assistive technology, not the
// unnamed filler Qt makes of a plain top-level widget. While the focus rests
// on it, its description starts with both times as they stand.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(TForm1* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        const auto& form = *static_cast<const TForm1*>(object());
        if (kind == QAccessible::Description && FocusOnWindow(form))
            return Translated(WindowKeysDescription(form.Engine().State()));
        return QAccessibleWidget::text(kind);
    }
};

// A read-out or a clock panel, named afresh each time it is asked.
class ClockPartAccessible : public QAccessibleWidget {
public:
    ClockPartAccessible(QWidget* part, QAccessible::Role role)
        : QAccessibleWidget(part, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            const auto* form = qobject_cast<const TForm1*>(widget()->window());
            const QString name = form != nullptr ? form->ClockPartName(widget()) : QString();
            if (!name.isNull())
                return name;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* ClockPartFactory(const QString& key, QObject* object) {
    auto* part = qobject_cast<QWidget*>(object);
    if (part == nullptr)
        return nullptr;
    if (key == QLatin1String(ReadOut::staticMetaObject.className()))
        return new ClockPartAccessible(part, QAccessible::StaticText);
    if (key == QLatin1String(ClockPanel::staticMetaObject.className()))
        return new ClockPartAccessible(part, QAccessible::Grouping);
    return nullptr;
}

// Qt announces every call as a change; only a real change is news.
void Rename(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

void TForm1::InstallWindowAccessibility() {
    InstallAccessibleFactory<TForm1, WindowAccessible>();
    static const bool installed = [] {
        QAccessible::installFactory(ClockPartFactory);
        return true;
    }();
    (void)installed;
}

// The gauges are read when asked: a game announces nothing between moves.
void TForm1::NameClockPanelParts(std::uint16_t side, Gauge* gauge, Shape* turnBlock) {
    gauge->setAccessibleName(Translated(GaugeName(side)));
    gauge->SetAnnouncesChanges(false);
    turnBlock->setAccessibleName(Translated(TurnBlockName(side)));
}

// A label with no name of its own announces each new text as a new name.
// The read-outs' names come from ClockPartName; this one only keeps them
// quiet.
void TForm1::NameReadOuts() {
    LabelTimeWhite->setAccessibleName(Translated(SideName(White)));
    LabelTimeBlack->setAccessibleName(Translated(SideName(Black)));
}

QString TForm1::ClockPartName(const QWidget* part) const {
    const ClockState& state = engine_.State();
    const RunState run = RunStateOf(engine_.Flags());
    for (const std::uint16_t side : {White, Black}) {
        if (part == (side == White ? LabelTimeWhite : LabelTimeBlack))
            return Translated(ReadOutName(side, state.TimeLeft[side]));
        if (part == (side == White ? PanelWhite : PanelBlack))
            return Translated(PanelName(side, state, run));
    }
    return {};
}

// An empty name lets the window go by its title.
void TForm1::ShowWindowKeys() {
    Rename(this, FocusOnWindow(*this)
                     ? Translated(WindowKeysName(engine_.State(), RunStateOf(engine_.Flags())))
                     : QString());
}

void TForm1::Announce(const Phrase& message) {
    announcer_->Announce(Translated(message));
}

// A switch that passed nothing (the guard was up, or no clock ran) says
// nothing.
void TForm1::AnnounceSwitch(const SwitchOutcome& outcome) {
    if (!outcome.Passed) {
        return;
    }
    const ClockState& state = engine_.State();
    Announce(outcome.AddedTime > 0 ? AddedTimeAnnouncement(state, outcome.AddedTime)
                                   : SwitchAnnouncement(state));
}

void TForm1::AnnounceRunChange(RunChange change) {
    Announce(RunChangeAnnouncement(change, engine_.State()));
}

void TForm1::AnnounceBothTimes() {
    Announce(TimesAnnouncement(engine_.State()));
}

void TForm1::AnnounceKeys() {
    Announce(KeysHelp());
}

// Heard, never shown: the read-out already shows the time.
void TForm1::WarnOfLowTime() {
    if (RunStateOf(engine_.Flags()) != RunState::Running) {
        return;
    }
    const ClockState& state = engine_.State();
    if (const std::optional<std::int32_t> threshold = lowTime_.Check(state)) {
        Announce(LowTimeAnnouncement(state.SideToMove, *threshold));
    }
}

} // namespace tikora
