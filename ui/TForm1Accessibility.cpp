// What the window tells assistive technology beyond what its controls say of
// themselves: whose each clock is and its time, which clock runs, what the
// keys do while the focus rests on the window itself, and, spoken as they
// happen, each switch, each change of the run state, the added time and low
// time, and on demand the keys and both times.
//
// The names and descriptions that hold a time are computed when asked and
// never announced as changed: a reader asks for them when the player wants
// them, and a running clock sends nothing between one move and the next.
#include "TForm1.h"
#include "Translations.h"
#include "display/AccessibleTexts.h"
#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/Announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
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
        if (kind == QAccessible::Description && FocusOnWindow(form)) {
            return Translated(WindowKeysDescription(form.Engine().State()));
        }
        return QAccessibleWidget::text(kind);
    }
};

// Qt announces every call as a change; only a real change is news.
void Rename(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

} // namespace

void TForm1::InstallWindowAccessibility() {
    InstallAccessibleFactory<TForm1, WindowAccessible>();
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

void TForm1::AnnounceSwitch(const SwitchOutcome& outcome) {
    if (const std::optional<Phrase> message = SwitchOutcomeAnnouncement(engine_.State(), outcome)) {
        Announce(*message);
    }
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
