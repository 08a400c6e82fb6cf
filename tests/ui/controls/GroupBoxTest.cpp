#include "ui/controls/GroupBox.h"

#include <QImage>
#include <gtest/gtest.h>

namespace tikora {
namespace {

// The frame's top line runs through the middle of the caption's line and
// stops where the caption stands, so controls 16 pixels down are inside it.
TEST(GroupBoxTest, FrameRunsThroughTheCaptionsMiddle) {
    GroupBox box(QStringLiteral("First X moves"));
    box.resize(329, 49);
    const QImage picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int frameTop = box.fontMetrics().height() / 2;
    ASSERT_LT(frameTop, 16);
    const QRgb line = box.palette().color(QPalette::Mid).rgb();
    EXPECT_EQ(picture.pixel(2, frameTop), line);
    EXPECT_EQ(picture.pixel(300, frameTop), line);
    EXPECT_EQ(picture.pixel(0, 30), line) << "the left side";
    EXPECT_EQ(picture.pixel(2, 48 - 1), line) << "the bottom";
    for (int x = 9; x < 8 + box.fontMetrics().horizontalAdvance(box.title()); ++x) {
        ASSERT_NE(picture.pixel(x, frameTop), line) << "the caption breaks the line at " << x;
    }
}

} // namespace
} // namespace tikora
