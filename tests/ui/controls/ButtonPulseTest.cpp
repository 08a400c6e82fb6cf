// Qt's native Windows style draws a focused default button with a pulse that
// never ends; the clock's button draws the pulse's first frame and stops it.
// Run under Windows (or Wine) with the style plugin on the plugin path.
#include "ui/controls/Button.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tikora {
namespace {

int RunningPulses(const QPushButton& button) {
    int running = 0;
    const auto animations = button.findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly);
    for (const QAbstractAnimation* animation : animations) {
        if (animation->inherits("QWindowsVistaPulse") &&
            animation->state() == QAbstractAnimation::Running) {
            ++running;
        }
    }
    return running;
}

// An active window in the native style: a plain auto-default QPushButton, the
// clock's Button beside it at the same size, and a field to take the focus.
class ButtonPulseTest : public ::testing::Test {
protected:
    void SetUp() override {
        style.reset(QStyleFactory::create(QStringLiteral("windowsvista")));
        ASSERT_NE(style, nullptr) << "Qt's windowsvista style plugin is not on the plugin path";
        plain = new QPushButton(QStringLiteral("Start"), &window);
        plain->setAutoDefault(true);
        plain->setGeometry(10, 10, 75, 25);
        button = new Button(QStringLiteral("Start"), &window);
        button->setGeometry(10, 40, 75, 25);
        field = new QLineEdit(&window);
        field->setGeometry(10, 70, 75, 25);
        for (QWidget* widget : {static_cast<QWidget*>(&window), static_cast<QWidget*>(plain),
                                static_cast<QWidget*>(button), static_cast<QWidget*>(field)}) {
            widget->setStyle(style.get());
        }
        window.resize(100, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The button's picture as the window paints it now: grab() paints it.
    static QImage Picture(QPushButton* button) { return button->grab().toImage(); }

    std::unique_ptr<QStyle> style;
    QWidget window;
    QPushButton* plain = nullptr;
    Button* button = nullptr;
    QLineEdit* field = nullptr;
};

TEST_F(ButtonPulseTest, FocusedDefaultButtonKeepsTheDefaultLookWithoutPulsing) {
    field->setFocus(Qt::TabFocusReason);
    const QImage unfocused = Picture(button);

    // Qt's own button: its first paint as the default draws the pulse's first
    // frame and leaves the pulse running, here as on Windows.
    plain->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(plain->isDefault());
    const QImage qtDefault = Picture(plain);
    ASSERT_EQ(RunningPulses(*plain), 1) << "the style draws no pulse here, so nothing is proven";

    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->isDefault());
    const QImage first = Picture(button);
    EXPECT_EQ(RunningPulses(*button), 0);
    EXPECT_EQ(first, qtDefault) << "the default look is the style's own";
    EXPECT_NE(first, unfocused) << "the focused button is drawn as the default";

    // Painted again, before and after the stopped pulse is deleted: the same
    // picture, and nothing runs.
    EXPECT_EQ(Picture(button), first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Picture(button), first);
    EXPECT_EQ(RunningPulses(*button), 0);
}

// A message box, shown and painted in the native style, with its default
// button's pulse running unless the box's buttons are kept still.
int RunningPulsesOfABox(QStyle* style, bool keptStill) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Timer"), QStringLiteral("Time's Out !"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setStyle(style);
    const auto buttons = box.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        button->setStyle(style);
    }
    if (keptStill) {
        KeepButtonsStill(box);
    }
    box.show();
    box.activateWindow();
    if (!QTest::qWaitForWindowActive(&box)) {
        return -1;
    }
    box.defaultButton()->repaint();
    QCoreApplication::processEvents();
    return RunningPulses(*box.defaultButton());
}

TEST_F(ButtonPulseTest, AMessageBoxsDefaultButtonStaysStillToo) {
    ASSERT_EQ(RunningPulsesOfABox(style.get(), false), 1)
        << "the style draws no pulse in a box here, so nothing is proven";
    EXPECT_EQ(RunningPulsesOfABox(style.get(), true), 0);
}

} // namespace
} // namespace tikora
