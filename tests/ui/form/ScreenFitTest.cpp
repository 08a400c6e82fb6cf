// Where a window goes on a screen too small for it: the sizes and places
// the start-up gives, from the window's size, its frame and the area free
// of panels.
#include "ui/ScreenFit.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tikora {
namespace {

// Checks two calculations on plain numbers, with no window opened. FittedClientSize cuts a client
// size down until it and its frame fit the available area, and FrameInside then moves a frame into
// that area without resizing it. Each has its own table of named cases, and the names become the
// test names.
constexpr QSize Design(815, 456);
// In the order left, top, right, bottom, this takes 2 pixels of width and 25 of height, so a
// client 453 high still fits in 480, where 455 are free.
constexpr QMargins Openbox(1, 20, 1, 5);

struct SizeCase {
    const char* name;
    QSize client;
    QMargins frame;
    // Must hold client and frame together: with UsualFrame the design needs 823 by 483, so 822 by
    // 482 leaves 814 by 455.
    QSize available;
    // Width and height are cut separately, and neither drops below 1 even where the frame alone
    // exceeds the area.
    QSize fitted;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

const SizeCase sizeCases[] = {
    {"RoomEnough", Design, UsualFrame, {1280, 1024}, Design},
    {"ExactlyRoomEnough", Design, UsualFrame, {823, 483}, Design},
    {"OnePixelShortEachWay", Design, UsualFrame, {822, 482}, {814, 455}},
    {"NarrowOnly", Design, UsualFrame, {800, 600}, {792, 456}},
    {"LowOnly", Design, UsualFrame, {1024, 450}, {815, 423}},
    {"BothWays", Design, UsualFrame, {640, 480}, {632, 453}},
    {"ScaledTwiceOnALaptop", Design, UsualFrame, {683, 384}, {675, 357}},
    {"TheFrameItReallyHas", {632, 453}, {1, 72, 1, 5}, {640, 480}, {632, 403}},
    {"AThinFrameLeavesTheSizeAlone", {632, 453}, Openbox, {640, 480}, {632, 453}},
    {"NeverBelowOnePixel", Design, UsualFrame, {5, 20}, {1, 1}},
};

class FittedSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FittedSize, CutsDownOnlyWhatDoesNotFit) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(FittedClientSize(c.client, c.frame, c.available), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(Screens, FittedSize, ::testing::ValuesIn(sizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    QRect frame;
    QRect available;
    // The frame's top left corner after the move. A frame 600 wide in an area 640 wide can start
    // no further right than 640 - 600 = 40.
    QPoint placed;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

// A work area of 640 x 330 below a panel 150 high.
constexpr QRect BelowAPanel(0, 150, 640, 330);

// When a frame is larger than the area, its left and top edges win and the excess runs off the
// right and bottom.
const PlaceCase placeCases[] = {
    {"InsideStaysPut", {20, 160, 600, 300}, BelowAPanel, {20, 160}},
    {"UnderThePanelComesDown", {20, 0, 600, 300}, BelowAPanel, {20, 150}},
    {"OffTheRightComesBack", {100, 160, 600, 300}, BelowAPanel, {40, 160}},
    {"OffTheBottomComesUp", {0, 400, 600, 300}, BelowAPanel, {0, 180}},
    {"OffTheLeftAndTop", {-30, -5, 600, 300}, BelowAPanel, {0, 150}},
    {"TooLargeKeepsItsCornerInside", {50, 200, 700, 400}, BelowAPanel, {0, 150}},
    {"ExactlyFilling", {0, 150, 640, 330}, BelowAPanel, {0, 150}},
    {"OnASecondScreen", {1900, 100, 600, 300}, {1920, 0, 1024, 768}, {1920, 100}},
};

class FramePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FramePlace, MovesByTheLeastDistanceIntoTheArea) {
    const PlaceCase& c = GetParam();
    const QRect placed = FrameInside(c.frame, c.available);
    // Corner and size are checked apart, so a failure tells a wrong move from an unwanted resize.
    EXPECT_EQ(placed.topLeft(), c.placed);
    EXPECT_EQ(placed.size(), c.frame.size()) << "placing never resizes";
}

INSTANTIATE_TEST_SUITE_P(Screens, FramePlace, ::testing::ValuesIn(placeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tikora
