// Says a short message to a screen reader without moving the focus or
// drawing anything: a child of the window that assistive technology knows as
// a notification, shown for a moment with the message as its name.
//
// Screen readers speak a notification when it is shown (Orca does so from the
// state change Qt sends as a widget shows). Each message gets a notification
// of its own, so that a reader which keeps the names it has read (as the
// accessibility library under Orca does) never reads an older message. The
// notification is zero pixels wide, takes no focus and no mouse, and goes
// after a moment; a newer message replaces it at once.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tikora {

class Announcer : public QObject {
    Q_OBJECT

public:
    // Notifications are shown on window, which must outlive the announcer.
    explicit Announcer(QWidget* window);
    ~Announcer() override;

    void Announce(const QString& message);

    // The notification now shown, if any (for tests).
    QWidget* Shown() const { return shown_; }

    static constexpr int ShownMs = 3000;

private:
    void Withdraw();

    QWidget* window_;
    QPointer<QWidget> shown_;
    QTimer withdrawal_;
};

} // namespace tikora
