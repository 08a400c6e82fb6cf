// What the window tells assistive technology beyond what its controls say of
// themselves: whose each clock is and its time, which clock runs, and what the
// keys do while the focus rests on the window itself.
#include "TForm1.h"
#include "display/AccessibleTexts.h"
#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace tikora {
namespace {

// The clock's one window is a frame to assistive technology, not the
// unnamed filler Qt makes of a plain top-level widget.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}
};

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Qt announces every call as a change; only a real change is news.
void Rename(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void Redescribe(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

} // namespace

void TForm1::InstallWindowAccessibility() {
    InstallAccessibleFactory<TForm1, WindowAccessible>();
}

void TForm1::NameClockPanelParts(std::uint16_t side, Gauge* gauge, Shape* turnBlock) {
    gauge->setAccessibleName(FromStd(GaugeName(side)));
    turnBlock->setAccessibleName(FromStd(TurnBlockName(side)));
}

void TForm1::ShowAccessibleTexts() {
    const ClockState& state = engine_.State();
    const RunState run = RunStateOf(engine_.Flags());
    Rename(LabelTimeWhite, FromStd(ReadOutName(White, state.TimeLeft[White])));
    Rename(LabelTimeBlack, FromStd(ReadOutName(Black, state.TimeLeft[Black])));
    Rename(PanelWhite, FromStd(PanelName(White, state, run)));
    Rename(PanelBlack, FromStd(PanelName(Black, state, run)));
    ShowWindowKeys();
}

// An empty name lets the window go by its title.
void TForm1::ShowWindowKeys() {
    const bool focusOnWindow = QApplication::focusWidget() == this;
    Rename(this, focusOnWindow ? FromStd(WindowKeysName(engine_.State())) : QString());
    Redescribe(this, focusOnWindow ? FromStd(WindowKeysDescription()) : QString());
}

} // namespace tikora
