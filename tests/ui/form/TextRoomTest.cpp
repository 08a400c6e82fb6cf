// Every text of the window and of its boxes has room in its control, measured
// in the font that the control draws it with: a label, caption or box text
// sized in one font and drawn in a wider one would be cut.
#include "FormFixture.h"
#include "ui/controls/Label.h"

#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <string>

namespace tikora::testing {
namespace {

using TextRoom = FormTest;

int Advance(const QWidget* control, const QString& text) {
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

std::string Named(const QWidget* control, const QString& text) {
    return control->objectName().toStdString() + ": \"" + text.toStdString() + '"';
}

// A label's whole text lies within its width; a label that wraps gets as
// many lines as its height holds.
void ExpectRoom(const QLabel* label) {
    const QRect room = label->contentsRect();
    if (!label->wordWrap()) {
        EXPECT_LE(Advance(label, label->text()), room.width()) << Named(label, label->text());
        return;
    }
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.width(), room.width()) << Named(label, label->text());
    EXPECT_LE(needed.height(), room.height()) << Named(label, label->text());
}

// A push button's caption between the style's margins; a check box's
// beside its indicator.
void ExpectRoom(const QAbstractButton* button) {
    if (button->text().isEmpty()) {
        return;
    }
    const QStyle* style = button->style();
    const int beside =
        qobject_cast<const QCheckBox*>(button)
            ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button)
            : 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    EXPECT_LE(beside + Advance(button, button->text()), button->width())
        << Named(button, button->text());
}

void ExpectEveryCaptionHasRoom(const QWidget* form) {
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        ExpectRoom(label);
    }
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        ExpectRoom(button);
    }
    // The group box draws its caption on its frame, from 8 pixels in, with 2 on either side.
    for (const QGroupBox* box : form->findChildren<QGroupBox*>()) {
        EXPECT_LE(8 + Advance(box, box->title()) + 4, box->width())
            << box->objectName().toStdString();
    }
}

TEST_F(TextRoom, EveryCaptionOfTheWindowInEachOfItsStates) {
    ExpectEveryCaptionHasRoom(form.get()); // stopped, as it opens
    Start();
    Ticks(1);
    ExpectEveryCaptionHasRoom(form.get()); // "Black To Play"
    Type(Qt::Key_A);
    Ticks(1);
    ExpectEveryCaptionHasRoom(form.get()); // "White To Play"
}

// The box's text label, while the box stands.
std::function<void(QMessageBox*)> ExpectTextRoom() {
    return [](QMessageBox* box) {
        const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->text().isEmpty());
        ExpectRoom(text);
        EXPECT_LE(text->geometry().right(), box->contentsRect().right());
    };
}

TEST_F(TextRoom, TheTimeOutBox) {
    Find<SpinEdit>("SpinEdit1")->SetValue(1);
    Start();
    Ticks(600); // White's clock reads 00:00:00: the next tick times out
    boxes.Expect({QStringLiteral("Timer"), {}, QMessageBox::Ok, ExpectTextRoom()});
    Ticks(1);
    ASSERT_TRUE(boxes.WaitUntilAnswered());
    EXPECT_EQ(boxes.Seen().size(), 1u);
}

// The file's values that are no numbers, as the box shows them: a word, and
// runs of escapes as long as a box may show, with no space to wrap at.
class ErrorBoxTextRoom : public FormTest, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(ErrorBoxTextRoom, TheErrorBox) {
    form.reset();
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Default]\nBasetime=" + GetParam() + "\n");
    file.close();
    boxes.Expect({QStringLiteral("Tikora"), {}, QMessageBox::Ok, ExpectTextRoom()});
    Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Seen().size() == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Values, ErrorBoxTextRoom,
                         ::testing::Values(QByteArray("abc"), QByteArray(40, '\0'),
                                           QByteArray("\xe2\x80\xae").repeated(40)));

} // namespace
} // namespace tikora::testing
