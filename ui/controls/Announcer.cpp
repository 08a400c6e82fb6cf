#include "ui/controls/Announcer.h"

#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/UiAutomationNotice.h"

#include <QAccessibleWidget>

namespace tikora {

// A widget that draws nothing and is read as a notification of its message.
class Notification : public QWidget {
    Q_OBJECT

public:
    Notification(const QString& message, QWidget* parent)
        : QWidget(parent)
        , message_(message) {
        setObjectName(QStringLiteral("Notification"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }

    const QString& Message() const { return message_; }

private:
    const QString message_;
};

namespace {

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const Notification*>(object())->Message();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

Announcer::Announcer(QWidget* window)
    : QObject(window)
    , window_(window) {
    InstallAccessibleFactory<Notification, NotificationAccessible>();
    withdrawal_.setSingleShot(true);
    withdrawal_.setInterval(ShownMs);
    connect(&withdrawal_, &QTimer::timeout, this, &Announcer::Withdraw);
}

Announcer::~Announcer() {
    Withdraw();
}

void Announcer::Announce(const QString& message) {
    Withdraw();
    shown_ = new Notification(message, window_);
    shown_->show();
    RaiseUiAutomationNotification(*window_, message);
    withdrawal_.start();
}

void Announcer::Withdraw() {
    withdrawal_.stop();
    delete shown_.data();
}

} // namespace tikora

#include "Announcer.moc"
