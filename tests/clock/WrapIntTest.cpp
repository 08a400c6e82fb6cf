/*
 * Checks that 32-bit sums and products past the signed range come out modulo 2^32, where the plain
 * operators would be undefined behaviour.
 */
#include "clock/WrapInt.h"

#include <gtest/gtest.h>
#include <limits>

namespace tikora {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

TEST(WrapInt, AddsWithinRangeAsUsual) {
    EXPECT_EQ(WrapAdd(12000, -50), 11950);
}

TEST(WrapInt, AddWrapsAtBothEnds) {
    EXPECT_EQ(WrapAdd(Max, 1), Min);
    EXPECT_EQ(WrapAdd(Min, -1), Max);
}

TEST(WrapInt, MultiplyWrapsModulo2To32) {
    EXPECT_EQ(WrapMul(Max, 10), -10);   // 21474836470 - 5 * 2^32
    EXPECT_EQ(WrapMul(Max, 600), -600); // 1288490188200 - 300 * 2^32
    // The true product, 2147483648, is one above Max and wraps back to Min.
    EXPECT_EQ(WrapMul(Min, -1), Min);
    EXPECT_EQ(WrapMul(-7, 600), -4200);
}

} // namespace
} // namespace tikora
