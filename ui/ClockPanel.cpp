/*
 * Builds and updates one side's clock panel along two separate paths. What is seen is pushed in:
 * Show copies a SideView into the read-out, block and gauge. What assistive technology hears is
 * pulled: the accessible classes pass a request for a name to the panel, which reads the engine at
 * that moment. The constructor makes the layout before the parts, since each part is registered
 * with it as it is created.
 */
#include "ClockPanel.h"

#include "AnchorLayout.h"
#include "Fonts.h"
#include "Translations.h"
#include "clock/ClockEngine.h"
#include "display/AccessibleTexts.h"
#include "display/ClockDisplay.h"
#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Shape.h"

#include <QAccessibleWidget>

namespace tikora {
namespace {

constexpr int ReadOutHeight = 111;
// The read-out's share of the panel's height, above the gauge and block.
constexpr int ReadOutShare = 110;
constexpr int Bevel = 1;

QString PartName(const char* part, Side side) {
    return QLatin1String(part) +
           (side == Side::White ? QLatin1String("White") : QLatin1String("Black"));
}

// Named afresh each time it is asked.
class ClockPanelAccessible : public QAccessibleWidget {
public:
    explicit ClockPanelAccessible(ClockPanel* panel)
        : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            // The cast needs no check, as the constructor takes nothing but a ClockPanel.
            return static_cast<const ClockPanel*>(widget())->NameNow();
        }
        return QAccessibleWidget::text(kind);
    }
};

// Named afresh each time it is asked, by the panel it lies on.
class ReadOutAccessible : public QAccessibleWidget {
public:
    explicit ReadOutAccessible(ReadOut* readOut)
        : QAccessibleWidget(readOut, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        // Looked up at each request; a read-out whose parent is not a ClockPanel falls back to the
        // base class's text.
        const auto* panel = qobject_cast<const ClockPanel*>(widget()->parentWidget());
        if (kind == QAccessible::Name && panel != nullptr) {
            return panel->ReadOutNameNow();
        }
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

ClockPanel::ClockPanel(Side side, const ClockEngine& clock, QRect geometry, QWidget* parent)
    : BevelPanel(parent)
    , side_(side)
    , clock_(clock) {
    InstallAccessibleFactory<ClockPanel, ClockPanelAccessible>();
    InstallAccessibleFactory<ReadOut, ReadOutAccessible>();
    setObjectName(PartName("Panel", side));
    // Must come before the parts are anchored, as their distances are taken against the panel's
    // size at that moment.
    setGeometry(geometry);
    layout_ = new AnchorLayout(this);
    const int innerWidth = geometry.width() - 16;
    CreateReadOut();
    CreateGauge(innerWidth);
    CreateTurnBlock(innerWidth);
}

// A label with no name of its own announces each new text as a new name;
// this name only keeps the read-out quiet, as ReadOutNameNow is what a
// reader hears.
void ClockPanel::CreateReadOut() {
    readOut_ = new ReadOut(this);
    readOut_->setObjectName(PartName("LabelTime", side_));
    readOut_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    readOut_->setFont(ArialFont(96, true));
    readOut_->SetKeepGlyphs(true);
    readOut_->setText(QStringLiteral("99:99:99"));
    readOut_->setAccessibleName(Translated(SideName(side_)));
    layout_->AlignTop(readOut_, ReadOutHeight, Bevel);
}

void ClockPanel::CreateGauge(int innerWidth) {
    gauge_ = new Gauge(this);
    gauge_->setObjectName(PartName("Gauge", side_));
    gauge_->SetRange(0, GaugeMax); // its value comes with the first Show
    gauge_->setFont(ArialFont(32, false));
    gauge_->setGeometry(8, 104, innerWidth, 65);
    gauge_->setAccessibleName(Translated(GaugeName(side_)));
    gauge_->SetAnnouncesChanges(false);
    layout_->Anchor(gauge_, Edge::Left | Edge::Top | Edge::Right);
}

// The design shows Black's block, until the first Show.
void ClockPanel::CreateTurnBlock(int innerWidth) {
    turnBlock_ = new tikora::Shape(this);
    turnBlock_->setObjectName(PartName("Shape", side_));
    turnBlock_->SetBrushColor(side_ == Side::White ? Qt::white : Qt::black);
    turnBlock_->setGeometry(8, 167, innerWidth, 62);
    turnBlock_->setAccessibleName(Translated(TurnBlockName(side_)));
    if (side_ == Side::White) {
        turnBlock_->setVisible(false);
    }
    // Without Top the block keeps its height and follows the panel's bottom edge, while the gauge
    // keeps its distance to the top.
    layout_->Anchor(turnBlock_, Edge::Left | Edge::Right | Edge::Bottom);
}

void ClockPanel::Show(const SideView& view) {
    readOut_->setText(QString::fromStdString(view.Time));
    turnBlock_->setVisible(view.TurnBlockVisible);
    gauge_->SetValue(view.Gauge);
}

// With the gauge's top at 104, a height of 230 gives each part (230 - 110) / 2 = 60: the gauge
// spans 104 to 164 and the block 164 to 224. A height of 231 also gives 60, the odd pixel being
// dropped, and a height of 100 gives -5.
void ClockPanel::ShareHeight(int height) {
    const int half = (height - ReadOutShare) / 2;
    // Asked of the layout, not of the widgets: those show a negative size as zero, and SetGeometry
    // would then take the zero width as the new distance to the right edge.
    const QRect gauge = layout_->Geometry(gauge_);
    const QRect block = layout_->Geometry(turnBlock_);
    layout_->SetGeometry(gauge_, {gauge.x(), gauge.y(), gauge.width(), half});
    layout_->SetGeometry(turnBlock_, {block.x(), gauge.y() + half, block.width(), half});
}

QString ClockPanel::NameNow() const {
    return Translated(PanelName(side_, clock_.State(), RunStateOf(clock_.Flags())));
}

QString ClockPanel::ReadOutNameNow() const {
    return Translated(ReadOutName(side_, clock_.State().TimeLeft[side_]));
}

} // namespace tikora
