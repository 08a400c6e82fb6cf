/*
 * Renders three small widgets off screen with grab() and compares single pixels with the colours
 * expected, so the checks rest on what is drawn and not on properties. Shape and BevelPanel are
 * checked for their edge and inside pixels, and Label against the red of its parent, which shows
 * through wherever the label draws nothing. The repaint tests need a window that is really
 * exposed. They empty a PaintCounter first and then count the paints that one setter call causes.
 */
#include "PaintCounter.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace tikora {
namespace {

// RGB32 has no transparency, so pixel() gives a fully opaque value that can be compared directly
// with qRgb() and QColor::rgb().
QImage Picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel on the edge of the image is `edge`, every other one `inside`.
void ExpectOutlined(const QImage& image, QRgb edge, QRgb inside) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool onEdge =
                x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
            // A failed ASSERT ends this helper at the first wrong pixel, but the test that called
            // it goes on.
            ASSERT_EQ(image.pixel(x, y), onEdge ? edge : inside) << x << "," << y;
        }
    }
}

TEST(ShapeTest, FilledRectangleWithBlackOutline) {
    Shape shape;
    shape.resize(37, 12);
    EXPECT_EQ(shape.BrushColor(), QColor(Qt::white));
    ExpectOutlined(Picture(shape), qRgb(0, 0, 0), qRgb(255, 255, 255));
    shape.SetBrushColor(Qt::black);
    ExpectOutlined(Picture(shape), qRgb(0, 0, 0), qRgb(0, 0, 0));
}

TEST(ShapeTest, RepaintsOnlyWhenTheColourChanges) {
    Shape shape;
    shape.resize(37, 12);
    shape.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shape));
    PaintCounter counter(&shape);
    // Drops the paints that showing the window caused, so that the next count holds only those of
    // the setter.
    counter.PaintsSinceLast();
    // White is already the colour of a new Shape, so this call changes nothing.
    shape.SetBrushColor(Qt::white);
    EXPECT_EQ(counter.PaintsSinceLast(), 0);
    shape.SetBrushColor(Qt::black);
    EXPECT_EQ(counter.PaintsSinceLast(), 1);
}

TEST(BevelPanelTest, RaisedOnePixelBevelOnButtonFace) {
    BevelPanel panel;
    panel.resize(40, 30);
    const QImage image = Picture(panel);
    const QPalette& palette = panel.palette();
    EXPECT_EQ(image.pixel(0, 0), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(20, 0), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(0, 15), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(39, 29), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(20, 29), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(39, 15), palette.color(QPalette::Dark).rgb());
    // Button colour one pixel in from the corner shows that the bevel is a single pixel wide.
    EXPECT_EQ(image.pixel(1, 1), palette.color(QPalette::Button).rgb());
    EXPECT_EQ(image.pixel(20, 15), palette.color(QPalette::Button).rgb());
}

class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(BevelPanelTest, PressesStopAtThePanel) {
    PressCounter parent;
    auto* panel = new BevelPanel(&parent);
    panel->setGeometry(10, 10, 40, 30);
    parent.resize(80, 60);
    // The point is in the panel's own coordinates, (30, 25) in the parent. Qt hands a press that a
    // widget ignores on to its parent, so a count of zero means the panel took it.
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    EXPECT_EQ(parent.presses, 0);
}

// A red parent, so that what the label leaves untouched shows red.
class LabelTest : public ::testing::Test {
protected:
    // The parent owns the label and, being a fixture member, deletes it after each test.
    Label* AddLabel(int width, const QString& text) {
        auto* label = new Label(&parent);
        label->setGeometry(0, 0, width, 40);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setText(text);
        return label;
    }

    void SetUp() override {
        parent.resize(400, 40);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::red);
        parent.setPalette(palette);
    }

    QWidget parent;
};

TEST_F(LabelTest, TransparentAndCutOnBothSidesWhenCentred) {
    const QString text = "WWWWWWWWWWWW";
    Label* wide = AddLabel(400, text);
    const QImage full = Picture(parent);
    // Hidden so that the second picture shows the narrow label alone.
    wide->hide();
    Label* narrow = AddLabel(60, text);
    // Centres both labels on x = 200: the wide one spans 0 to 400, the narrow one 170 to 230. The
    // narrow picture must then equal the wide one inside that span and be plain red outside it.
    narrow->move(170, 0);
    const QImage cut = Picture(parent);

    EXPECT_EQ(full.pixel(0, 39), qRgb(255, 0, 0));
    EXPECT_EQ(full.pixel(399, 0), qRgb(255, 0, 0));
    int ink = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 400; ++x) {
            const bool inBox = x >= 170 && x < 230;
            ASSERT_EQ(cut.pixel(x, y), inBox ? full.pixel(x, y) : qRgb(255, 0, 0)) << x << "," << y;
            if (inBox && full.pixel(x, y) != qRgb(255, 0, 0)) {
                ++ink;
            }
        }
    }
    // Two blank pictures would match as well, so some text must have been drawn in the box.
    EXPECT_GT(ink, 50);
}

TEST_F(LabelTest, TextSitsAtTheTop) {
    Label* label = AddLabel(400, "00:20:00");
    label->setGeometry(0, 0, 400, 40);
    const QImage image = Picture(parent);
    // Rows are scanned downwards, so the last one stored is the lowest with ink. It stays -1 when
    // nothing is drawn, which the first check below catches.
    int lowestInk = -1;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (image.pixel(x, y) != qRgb(255, 0, 0)) {
                lowestInk = y;
            }
        }
    }
    EXPECT_GE(lowestInk, 0);
    EXPECT_LT(lowestInk, label->fontMetrics().height());
}

TEST_F(LabelTest, SameTextDoesNotRepaint) {
    Label* label = AddLabel(400, "00:20:00");
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    PaintCounter counter(label);
    counter.PaintsSinceLast();
    label->setText("00:20:00");
    EXPECT_EQ(counter.PaintsSinceLast(), 0);
    label->setText("00:19:59");
    EXPECT_EQ(counter.PaintsSinceLast(), 1);
}

} // namespace
} // namespace tikora
