#include "ui/StartUp.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tikora {
namespace {

// Waits for the first paint of any widget of the window (the window itself
// is not painted where its children cover it), then sets the icon on the
// event loop's next turn, when the whole frame is painted and flushed.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, QString iconPath)
        : QObject(&window)
        , window_(window)
        , iconPath_(std::move(iconPath)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(QIcon(iconPath_));
                deleteLater();
            });
        }
        return false;
    }

private:
    const QWidget& window_;
    const QString iconPath_;
};

} // namespace

void ShowWithIconAfterFirstFrame(QWidget& window, const QString& iconPath) {
    new AfterFirstPaint(window, iconPath);
    window.show();
}

} // namespace tikora
