// The resize layout: the clock panels share the width, the gauge and block
// share the height under each read-out, and a small window scrolls.
#include "FormFixture.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <QScrollArea>
#include <QScrollBar>

namespace tikora::testing {
namespace {

// Resizes the window under test and compares the rectangles of its panels, gauges, blocks and
// labels with expected pixels. Each size case pairs a client size with the ClockGeometry it must
// give, and LayoutBySize runs them one at a time. The later tests cover a return to the design
// after extreme sizes, scroll bars at and below the minimum, and a read-out cut at both edges.
struct ClockGeometry {
    // A client 815 wide gives panels of (815 - 24) / 2 = 395, the odd pixel dropped, and the white
    // one starts at 815 - 8 - 395 = 412.
    QRect black, white, gauge, shape; // gauges and blocks within their panels
};

struct SizeCase {
    const char* name;
    QSize client;
    // The block's top follows the gauge height before it is cut at zero: for a client 150 high,
    // (150 - 207 - 110) / 2 truncates to -83, and 104 - 83 = 21.
    ClockGeometry expected;
};

// The white panel's gauge and block are as wide as the black one's, so one
// rectangle serves for both sides.
const SizeCase sizeCases[] = {
    {"Design",
     {815, 456},
     {{8, 96, 395, 249}, {412, 96, 395, 249}, {8, 104, 379, 69}, {8, 173, 379, 69}}},
    {"Larger",
     {1015, 556},
     {{8, 96, 495, 349}, {512, 96, 495, 349}, {8, 104, 479, 119}, {8, 223, 479, 119}}},
    {"FullHd",
     {1920, 1080},
     {{8, 96, 948, 873}, {964, 96, 948, 873}, {8, 104, 932, 381}, {8, 485, 932, 381}}},
    {"Odd", {1000, 300}, {{8, 96, 488, 93}, {504, 96, 488, 93}, {8, 104, 472, 0}, {8, 96, 472, 0}}},
    {"LowerThanThePanels",
     {815, 150},
     {{8, 96, 395, 0}, {412, 96, 395, 0}, {8, 104, 379, 0}, {8, 21, 379, 0}}},
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutBySize : public FormTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LayoutBySize, PanelsGaugesAndBlocks) {
    const SizeCase& c = GetParam();
    ResizeTo(c.client);
    // Stops the case if the size was not reached, since the rectangles below hold for that client
    // size alone.
    ASSERT_EQ(Find<BevelPanel>("Panel1")->size(), c.client);
    EXPECT_EQ(Find<BevelPanel>("PanelBlack")->geometry(), c.expected.black);
    EXPECT_EQ(Find<BevelPanel>("PanelWhite")->geometry(), c.expected.white);
    EXPECT_EQ(Find<Gauge>("GaugeBlack")->geometry(), c.expected.gauge);
    EXPECT_EQ(Find<Shape>("ShapeBlack")->geometry(), c.expected.shape);
    EXPECT_EQ(Find<Gauge>("GaugeWhite")->geometry(), c.expected.gauge);
    EXPECT_EQ(Find<Shape>("ShapeWhite")->geometry(), c.expected.shape);
    EXPECT_EQ(Find<Label>("LabelTimeWhite")->geometry(),
              QRect(1, 1, c.expected.white.width() - 2, 111));
    // Measured from the bottom edge: a client 456 high puts the label at 348, ending one pixel
    // short of the edge.
    EXPECT_EQ(Find<Label>("Labelmoves")->geometry(),
              QRect(1, c.client.height() - 108, c.client.width() - 2, 107));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutBySize, ::testing::ValuesIn(sizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, LayoutComesBackToTheDesignAfterAnySequenceOfSizes) {
    // Heights of 120 and 90 squeeze the panels to nothing before the design size returns, so a
    // layout that built on its previous result would drift.
    for (QSize size : {QSize(1920, 1080), QSize(700, 120), QSize(2000, 90), QSize(815, 456)}) {
        ResizeTo(size);
    }
    EXPECT_EQ(Find<BevelPanel>("PanelBlack")->geometry(), QRect(8, 96, 395, 249));
    EXPECT_EQ(Find<BevelPanel>("PanelWhite")->geometry(), QRect(412, 96, 395, 249));
    EXPECT_EQ(Find<Shape>("ShapeWhite")->geometry(), QRect(8, 173, 379, 69));
    const auto* moves = Find<SpinEdit>("SpinEditMoves");
    // Mapped into ClientArea because a widget's own position counts from its direct parent.
    EXPECT_EQ(QRect(moves->mapTo(Find<QWidget>("ClientArea"), QPoint()), moves->size()),
              QRect(616, 24, 49, 26));
}

TEST_F(FormTest, ASmallWindowScrollsAndKeepsPanel1AtLeast665By50) {
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("ScrollArea"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());

    ResizeTo({300, 200});
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(Find<BevelPanel>("Panel1")->width(), 665);
    EXPECT_EQ(Find<BevelPanel>("PanelBlack")->width(), (665 - 24) / 2);

    // The vertical bar takes some of the 700 pixels, yet at least 665 must remain or the
    // horizontal bar would appear too.
    ResizeTo({700, 30});
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(Find<BevelPanel>("Panel1")->height(), 50);

    // Exactly the minimum: one bar appearing would take room and force the other.
    ResizeTo({665, 50});
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

TEST_F(FormTest, ANarrowPanelCutsTheReadOutOnBothSides) {
    ResizeTo({665, 456});
    const QImage picture = Find<Label>("LabelTimeBlack")->grab().toImage();
    // True once a column holds one pixel darker than mid-grey.
    const auto inked = [&](int x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) < 128) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inked(0)) << "the text runs past the left edge";
    EXPECT_TRUE(inked(picture.width() - 1)) << "and past the right edge";
    EXPECT_EQ(Find<Label>("LabelTimeBlack")->font().pixelSize(), 96) << "nothing is scaled";
}

} // namespace
} // namespace tikora::testing
