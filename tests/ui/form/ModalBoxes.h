// Watches for modal message boxes while it lives: records every box that
// opens (title, text, icon, buttons) and closes it, so a box can neither hang
// a test nor pass unseen.
//
// A test says which boxes it expects; any other box, and any expected box
// that never opened, fails the test at Verify() (the form fixture's
// tear-down) with its title. An
// expected box may be left open for a while, the event loop and the window's
// timer running, as a person reading it would; it is then answered with the
// button the expectation names. A box opens and its opener goes on at once:
// a test lets the event loop run until the boxes are read and answered.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace tikora::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool expected = false;
};

struct ExpectedBox {
    QString title;
    std::chrono::milliseconds openFor{0};
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // Looks at the program while the box stands; gets the box.
    std::function<void(QMessageBox*)> whenOpen;
};

class ModalBoxes {
public:
    ModalBoxes() {
        timer_.setInterval(PollInterval);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // The next box of this title that opens is one the test expects.
    void Expect(ExpectedBox box) { expected_.push_back({std::move(box), false}); }

    // Boxes of this title may open, and may be gone before they are seen
    // (answered by the program itself at once); either way is fine.
    void Allow(const QString& title) { allowed_.push_back(title); }

    const std::vector<SeenBox>& Seen() const { return seen_; }

    // Runs the event loop until every box expected has opened and no box
    // stands any more: whether that came within `atMost`.
    [[nodiscard]] bool WaitUntilAnswered(std::chrono::milliseconds atMost = Patience) {
        return QTest::qWaitFor(
            [this] {
                return QApplication::activeModalWidget() == nullptr &&
                       std::all_of(expected_.begin(), expected_.end(),
                                   [](const Expectation& e) { return e.met; });
            },
            static_cast<int>(atMost.count()));
    }

    // Fails the test for every box that opened without being expected, and
    // for every expected box that did not open.
    void Verify() const {
        for (const SeenBox& box : seen_) {
            if (!box.expected && !allowed_.contains(box.title)) {
                ADD_FAILURE() << "a box nobody expected: \"" << box.title.toStdString() << "\": \""
                              << box.text.toStdString() << '"';
            }
        }
        for (const Expectation& expectation : expected_) {
            if (!expectation.met) {
                ADD_FAILURE() << "an expected box never opened: \""
                              << expectation.box.title.toStdString() << '"';
            }
        }
    }

private:
    static constexpr std::chrono::milliseconds PollInterval{5};
    // Longer than any box a test holds open, on a loaded machine.
    static constexpr std::chrono::milliseconds Patience{60'000};

    struct Expectation {
        ExpectedBox box;
        bool met = false;
    };

    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        if (box != open_) {
            Record(box);
        }
        if (openSince_.elapsed() >= openFor_.count()) {
            Answer(box);
        }
    }

    void Record(QMessageBox* box) {
        open_ = box;
        openSince_.start();
        SeenBox seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->standardButton(box->defaultButton())};
        openFor_ = std::chrono::milliseconds(0);
        answer_ = QMessageBox::Ok;
        for (Expectation& expectation : expected_) {
            if (!expectation.met && expectation.box.title == seen.title) {
                expectation.met = seen.expected = true;
                openFor_ = expectation.box.openFor;
                answer_ = expectation.box.answer;
                if (expectation.box.whenOpen) {
                    expectation.box.whenOpen(box);
                }
                break;
            }
        }
        seen_.push_back(seen);
    }

    void Answer(QMessageBox* box) {
        QAbstractButton* button = box->button(answer_);
        if (button == nullptr) {
            button = box->defaultButton();
        }
        if (button != nullptr) {
            button->click();
        } else {
            box->close();
        }
    }

    QTimer timer_;
    std::vector<Expectation> expected_;
    QStringList allowed_;
    std::vector<SeenBox> seen_;
    QPointer<QMessageBox> open_;
    QElapsedTimer openSince_;
    std::chrono::milliseconds openFor_{0};
    QMessageBox::StandardButton answer_ = QMessageBox::Ok;
};

} // namespace tikora::testing
