#include "ui/controls/BevelPanel.h"

#include "ui/controls/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace tikora {
namespace {

// A panel groups the controls on it; Qt would call a frame a window's frame.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(BevelPanel* panel)
        : QAccessibleWidget(panel, QAccessible::Grouping) {}
};

} // namespace

BevelPanel::BevelPanel(QWidget* parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    InstallAccessibleFactory<BevelPanel, PanelAccessible>();
}

void BevelPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void BevelPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace tikora
