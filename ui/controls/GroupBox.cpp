/*
 * Replaces the base class painting entirely: the frame starts half a caption line down, then a
 * strip of that line is blanked and the title written there. The constructor also sets up the
 * accessible object that reports the title as the group's name.
 */
#include "ui/controls/GroupBox.h"

#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/AdoptedAccessible.h"

#include <QPainter>

namespace tikora {
namespace {

constexpr int CaptionLeft = 8;
constexpr int CaptionPadding = 2;

// A grouping named by its caption, as Qt's own group box is, whose children
// include the controls it adopted.
class GroupBoxAccessible : public AdoptingAccessible {
public:
    explicit GroupBoxAccessible(GroupBox* box)
        : AdoptingAccessible(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the widget wins; the title only stands in for a missing one.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const GroupBox*>(object())->title();
        return AdoptingAccessible::text(kind);
    }
};

} // namespace

GroupBox::GroupBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent) {
    InstallAccessibleFactory<GroupBox, GroupBoxAccessible>();
}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    const QRect frame(0, frameTop, width() - 1, height() - frameTop - 1);

    // An etched line: dark, with a light one a pixel down and right.
    painter.setPen(palette().color(QPalette::Light));
    // drawRect with a one-pixel pen covers one pixel more than the given size, hence the
    // reductions. In a box 100 wide the light line spans x 1 to 99 and the dark one 0 to 98.
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QString caption = title();
    if (caption.isEmpty()) {
        return;
    }
    const QRect captionRect(CaptionLeft, 0, metrics.horizontalAdvance(caption) + 2 * CaptionPadding,
                            metrics.height());
    // Wipes the frame behind the caption, so it must follow both drawRect calls.
    painter.fillRect(captionRect, palette().color(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter, caption);
}

} // namespace tikora
