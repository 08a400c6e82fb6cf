/*
 * Checks the gauge at two levels: the numbers it reports for a value, and the exact pixels and
 * repaints that result. The fixture fixes size, font and range, so the picture tests can state bar
 * widths in pixels. Each picture case sets a value, grabs the widget as an image and checks frame,
 * bar and text colours against the expected fill width.
 */
#include "ui/controls/Gauge.h"

#include "PaintCounter.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace tikora {
namespace {

constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Red = 0xffff0000;
// Red with each colour channel inverted: text is black over the white part and cyan over the bar.
constexpr QRgb Cyan = 0xff00ffff;

// A gauge as the window sets it up: 377 x 65, 0..1000, "Arial" 32 pixels.
class GaugeTest : public ::testing::Test {
protected:
    GaugeTest() {
        gauge.resize(377, 65);
        QFont font("Arial");
        font.setPixelSize(32);
        gauge.setFont(font);
        gauge.SetRange(0, 1000);
    }

    // RGB32 keeps alpha at 0xff, so pixels compare equal to the opaque constants above.
    QImage Picture() { return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    Gauge gauge;
};

TEST_F(GaugeTest, PercentIsWholeAndValueStaysInRange) {
    // The percentage is cut, not rounded: 999 of 1000 gives 99. Values outside the range are
    // clamped first, so -5 reads back as 0 and 2000 as 1000.
    const struct {
        int set;
        int value;
        int percent;
    } cases[] = {{0, 0, 0},      {9, 9, 0},         {250, 250, 25}, {259, 259, 25},
                 {999, 999, 99}, {1000, 1000, 100}, {-5, 0, 0},     {2000, 1000, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        gauge.SetValue(c.set);
        EXPECT_EQ(gauge.Value(), c.value);
        EXPECT_EQ(gauge.Percent(), c.percent);
    }
}

TEST_F(GaugeTest, EmptyRangeShowsZeroPercent) {
    // A range of no width would make the percentage a division by zero; 0 is expected instead.
    gauge.SetRange(5, 5);
    gauge.SetValue(5);
    EXPECT_EQ(gauge.Percent(), 0);
}

struct PictureCase {
    int value;
    // Follows the whole percent, not the raw value: 259 shows 25 %, and 375 * 25 / 100 cut down is
    // 93, where the raw value would give 97.
    int filledWidth; // of the 375-pixel inner width
    bool textOverWhite;
    bool textOverRed;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << "value " << c.value;
}

class GaugePicture : public GaugeTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(GaugePicture, FrameBarAndInvertedText) {
    const PictureCase& c = GetParam();
    gauge.SetValue(c.value);
    const QImage image = Picture();
    ASSERT_EQ(image.size(), QSize(377, 65));

    for (int x = 0; x < 377; ++x) {
        ASSERT_EQ(image.pixel(x, 0), Black) << x;
        ASSERT_EQ(image.pixel(x, 64), Black) << x;
    }
    for (int y = 0; y < 65; ++y) {
        ASSERT_EQ(image.pixel(0, y), Black) << y;
        ASSERT_EQ(image.pixel(376, y), Black) << y;
    }
    // The top inner row lies above the text.
    for (int x = 1; x < 376; ++x) {
        // Inner columns start at 1, so a width of 93 fills columns 1 to 93.
        ASSERT_EQ(image.pixel(x, 1), x <= c.filledWidth ? Red : White) << x;
    }

    int blackInside = 0;
    int cyanInside = 0;
    int otherColours = 0;
    for (int y = 1; y < 64; ++y) {
        for (int x = 1; x < 376; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != Black && pixel != White && pixel != Red && pixel != Cyan) {
                ++otherColours;
            }
            const bool overRed = x <= c.filledWidth;
            if (pixel == Black) {
                EXPECT_FALSE(overRed) << x << "," << y;
                ++blackInside;
            }
            if (pixel == Cyan) {
                EXPECT_TRUE(overRed) << x << "," << y;
                ++cyanInside;
            }
        }
    }
    // Any blended shade counts here, so the text must be drawn without antialiasing.
    EXPECT_EQ(otherColours, 0);
    EXPECT_EQ(blackInside > 50, c.textOverWhite);
    EXPECT_EQ(cyanInside > 50, c.textOverRed);
}

INSTANTIATE_TEST_SUITE_P(Table, GaugePicture,
                         ::testing::Values(PictureCase{0, 0, true, false},
                                           PictureCase{259, 93, true, false},
                                           PictureCase{500, 187, true, true},
                                           PictureCase{1000, 375, false, true}));

TEST_F(GaugeTest, RepaintsOnlyWhenThePercentageChanges) {
    gauge.SetValue(250);
    gauge.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
    PaintCounter counter(&gauge);
    // Discards the paints that showing the window caused.
    counter.PaintsSinceLast();

    gauge.SetValue(259);
    EXPECT_EQ(counter.PaintsSinceLast(), 0);
    gauge.SetValue(260);
    EXPECT_EQ(counter.PaintsSinceLast(), 1);
    gauge.SetRange(0, 1000);
    EXPECT_EQ(counter.PaintsSinceLast(), 0);
    // The value stays 260, but of 2000 that is 13 % instead of 26 %, hence one repaint.
    gauge.SetRange(0, 2000);
    EXPECT_EQ(counter.PaintsSinceLast(), 1);
}

} // namespace
} // namespace tikora
