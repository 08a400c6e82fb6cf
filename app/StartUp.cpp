#include "StartUp.h"

#include "ui/ScreenFit.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tikora {
namespace {

// Waits for the first paint of any widget of the window (the window itself
// is not painted where its children cover it), then runs its task on the
// event loop's next turn, when the whole frame is painted and flushed.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then)
        : QObject(&window)
        , window_(window)
        , then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    const QWidget& window_;
    const std::function<void()> then_;
};

} // namespace

void OnFirstFrame(QWidget& window, std::function<void()> then) {
    new AfterFirstPaint(window, std::move(then));
}

void ShowWithIconAfterFirstFrame(QWidget& window, const QString& iconPath) {
    OnFirstFrame(window, [&window, iconPath] {
        KeepFramedWindowOnScreen(window);
        QApplication::setWindowIcon(QIcon(iconPath));
    });
    FitBeforeShowing(window);
    window.show();
}

void ShowOnceCreated(TForm1& window, const QString& iconPath) {
    if (window.IsCreated()) {
        ShowWithIconAfterFirstFrame(window, iconPath);
        return;
    }
    QObject::connect(&window, &TForm1::Created, &window,
                     [&window, iconPath] { ShowWithIconAfterFirstFrame(window, iconPath); });
}

} // namespace tikora
