// Says a short message to a screen reader without moving the focus or
// drawing anything: a notification, shown for a moment with the message as
// its name, inside a status bar that assistive technology knows as such.
//
// Screen readers speak a notification when it is shown (Orca does so from the
// state change Qt sends as a widget shows). Inside a status bar Orca speaks
// the message alone, without the word "notification" before it, which takes
// a voice most of a second. Each message gets a notification of its own,
// so that a reader which keeps the names it has read (as the accessibility
// library under Orca does) never reads an older message; each stays for a
// moment whatever comes after it, so that a reader which asks for its name
// late, behind a newer message, still finds it. Nothing of it has a size,
// takes the focus or the mouse.
#pragma once

#include <QWidget>

namespace tikora {

class Announcer : public QObject {
    Q_OBJECT

public:
    // The status bar is shown on window, which must outlive the announcer.
    explicit Announcer(QWidget* window);

    void Announce(const QString& message);

    // The notification shown last, while it is shown (for tests).
    QWidget* Shown() const;

    static constexpr int ShownMs = 3000;

private:
    QWidget* statusBar_;
};

} // namespace tikora
