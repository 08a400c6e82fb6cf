// At a device pixel ratio of 2 the window keeps its layout in logical pixels
// and Qt draws it at twice the pixels. Runs as its own test with
// QT_SCALE_FACTOR=2; at any other ratio it fails, as it would check nothing.
#include "FormFixture.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Label.h"

namespace tikora::testing {
namespace {

using HighDpi = FormTest;

TEST_F(HighDpi, SameLayoutAtTwiceThePixels) {
    ASSERT_EQ(form->devicePixelRatio(), 2) << "runs with QT_SCALE_FACTOR=2";
    EXPECT_EQ(form->size(), QSize(815, 456));
    EXPECT_EQ(Find<BevelPanel>("PanelWhite")->geometry(), QRect(412, 96, 395, 249));
    const QImage picture = form->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1630, 912));

    // The read-out's glyphs are drawn at the full resolution, not scaled up:
    // a scaled-up picture would come in pairs of equal pixels on every row.
    const QImage readOut = Find<Label>("LabelTimeWhite")->grab().toImage();
    bool oddEdge = false;
    for (int y = 0; y < readOut.height() && !oddEdge; ++y) {
        for (int x = 1; x + 1 < readOut.width(); x += 2) {
            if (readOut.pixel(x, y) != readOut.pixel(x + 1, y)) {
                oddEdge = true;
                break;
            }
        }
    }
    EXPECT_TRUE(oddEdge);
}

} // namespace
} // namespace tikora::testing
