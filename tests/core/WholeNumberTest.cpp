/*
 * Pins down which texts are read as a 32-bit whole number, which are refused with nullopt, and how
 * a number is written. Two tables feed the reading tests, and the last test joins both directions:
 * what is written must read back as the same number.
 */
#include "core/WholeNumber.h"

#include <gtest/gtest.h>
#include <limits>

namespace tikora {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

struct Accepted {
    const char* text;
    std::int32_t value;
};

// GoogleTest finds this by argument-dependent lookup and shows the text in place of the struct's
// raw bytes.
void PrintTo(const Accepted& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TextToWholeNumberAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(TextToWholeNumberAccepts, Form) {
    EXPECT_EQ(TextToWholeNumber(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// Hexadecimal digits fill the 32 bits as a pattern, so $80000000 is Min and $FFFFFFFF is -1.
// Leading zeros do not count towards the size.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextToWholeNumberAccepts,
    ::testing::Values(Accepted{"0", 0}, Accepted{"20", 20}, Accepted{"+25", 25}, Accepted{"-5", -5},
                      Accepted{"-0", 0}, Accepted{"007", 7}, Accepted{"   45", 45},
                      Accepted{" -3", -3}, Accepted{"2147483647", Max},
                      Accepted{"-2147483648", Min}, Accepted{"00000000002147483647", Max},
                      Accepted{"$1E", 30}, Accepted{"x1e", 30}, Accepted{"X1E", 30},
                      Accepted{"0x1E", 30}, Accepted{"0X1e", 30}, Accepted{"  $10", 16},
                      Accepted{"$7FFFFFFF", Max}, Accepted{"$80000000", Min},
                      Accepted{"$FFFFFFFF", -1}, Accepted{"0xffffffff", -1},
                      Accepted{"$000000001", 1}, Accepted{"$0", 0}, Accepted{"0x00000000000", 0}));

class TextToWholeNumberRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(TextToWholeNumberRejects, Form) {
    EXPECT_EQ(TextToWholeNumber(GetParam()), std::nullopt) << '"' << GetParam() << '"';
}

// Leading spaces are skipped, but a tab, a line break or a blank after the digits is refused. No
// sign may stand before a hexadecimal prefix, and $100000000 needs 33 bits.
INSTANTIATE_TEST_SUITE_P(Forms, TextToWholeNumberRejects,
                         ::testing::Values("", "   ", "+", "-", "$", "x", "0x", "X", "\t5", "5 ",
                                           "5\t", "5a", "- 5", "+-5", "--5", "1.5", "1,5", "1e3",
                                           "2147483648", "-2147483649", "99999999999999999999",
                                           "$100000000", "-$1", "+0x1", "$ 1", "$G", "0x1g",
                                           "0b101", "$1 ", "\n5", "5\n"));

// The length 3 keeps the NUL and the 0 after it in the view. The literal is in two pieces because
// "\00" would be a single octal escape.
TEST(TextToWholeNumber, StopsAtAnEmbeddedNul) {
    EXPECT_EQ(TextToWholeNumber(std::string_view("5\0"
                                                 "0",
                                                 3)),
              std::nullopt);
}

TEST(WholeNumberText, IsPlainDecimal) {
    EXPECT_EQ(WholeNumberText(0), "0");
    EXPECT_EQ(WholeNumberText(600), "600");
    EXPECT_EQ(WholeNumberText(-5), "-5");
    EXPECT_EQ(WholeNumberText(Min), "-2147483648");
    EXPECT_EQ(WholeNumberText(Max), "2147483647");
}

TEST(WholeNumberText, ReadsBackAsTheSameNumber) {
    // Min is here because it has no positive counterpart in 32 bits.
    for (std::int32_t value : {Min, -600, -1, 0, 1, 45, Max}) {
        EXPECT_EQ(TextToWholeNumber(WholeNumberText(value)), value);
    }
}

} // namespace
} // namespace tikora
