// Answers the next modal message box that opens and records what it showed,
// so a test can go through a box that would otherwise wait for a person.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

namespace tikora::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class ModalBoxes {
public:
    // Closes every box that opens while this lives, pressing `answer`.
    explicit ModalBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : answer_(answer) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        timer_.start();
    }

    const std::vector<SeenBox>& Seen() const { return seen_; }

private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        QAbstractButton* fallback = box->defaultButton();
        seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->standardButton(fallback)});
        QAbstractButton* button = box->button(answer_);
        if (button == nullptr) {
            button = fallback;
        }
        if (button != nullptr) {
            button->click();
        } else {
            box->close();
        }
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
    std::vector<SeenBox> seen_;
};

} // namespace tikora::testing
