/*
 * Turns each message into a short-lived, invisible child widget of a status bar, whose accessible
 * name is the message. Announce shows the widget, raises a UI Automation notification on the bar
 * with the same text, and leaves a timer to delete the widget. The accessible interfaces are found
 * through factories, which the constructor installs before the bar is shown.
 */
#include "ui/controls/Announcer.h"

#include "ui/controls/AccessibleFactory.h"
#include "ui/controls/UiAutomationNotice.h"

#include <QAccessibleWidget>
#include <QTimer>

namespace tikora {

// A widget that draws nothing, has no size and takes neither the focus nor
// the mouse.
class Unseen : public QWidget {
    Q_OBJECT

public:
    Unseen(const QString& name, QWidget* parent)
        : QWidget(parent) {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

// The status bar that holds the notifications.
class AnnouncementBar : public Unseen {
    Q_OBJECT

public:
    explicit AnnouncementBar(QWidget* parent)
        : Unseen(QStringLiteral("Announcements"), parent) {}
};

// Read as a notification of its message.
class Notification : public Unseen {
    Q_OBJECT

public:
    Notification(const QString& message, QWidget* parent)
        : Unseen(QStringLiteral("Notification"), parent)
        , message_(message) {}

    const QString& Message() const { return message_; }

private:
    // Fixed at construction, so a reader that asks late still gets the words that were announced.
    const QString message_;
};

namespace {

class AnnouncementBarAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementBarAccessible(AnnouncementBar* bar)
        : QAccessibleWidget(bar, QAccessible::StatusBar) {}
};

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            // The cast holds because InterfaceOf creates this interface only after a qobject_cast
            // to Notification.
            return static_cast<const Notification*>(object())->Message();
        }
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

Announcer::Announcer(QWidget* window)
    : QObject(window)
    , statusBar_(new AnnouncementBar(window)) {
    InstallAccessibleFactory<AnnouncementBar, AnnouncementBarAccessible>();
    InstallAccessibleFactory<Notification, NotificationAccessible>();
    statusBar_->show();
}

void Announcer::Announce(const QString& message) {
    auto* notification = new Notification(message, statusBar_);
    notification->show();
    RaiseUiAutomationNotification(*statusBar_, message);
    // With the notification as context, the timer is dropped if the window deletes it first.
    // Messages at 0 and 1 seconds overlap: they go at 3 and 4.
    QTimer::singleShot(ShownMs, notification, &QObject::deleteLater);
}

// Children are listed in the order they were added, so the last is the newest.
QWidget* Announcer::Shown() const {
    const auto shown = statusBar_->findChildren<Notification*>(Qt::FindDirectChildrenOnly);
    return shown.isEmpty() ? nullptr : shown.back();
}

} // namespace tikora

#include "Announcer.moc"
