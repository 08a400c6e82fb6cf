/*
 * Turns text into signed 32-bit numbers and back, keeping no state between calls. Leading spaces
 * are skipped first, then the prefix alone picks the hexadecimal or the decimal reader, and
 * neither falls back on the other. Each reader walks its digits once and gives no value at the
 * first character or size that does not fit.
 */
#include "WholeNumber.h"

#include <limits>

namespace tikora {
namespace {

constexpr bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr int HexDigitValue(char c) {
    if (IsDecimalDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Length of the hexadecimal prefix that starts text, or 0 when there is none.
// "0x" is tried before a lone "0", which would otherwise read as decimal.
std::size_t HexPrefixLength(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return 2;
    }
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return 1;
    }
    return 0;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Leading zeros are not counted, so "$0000000001" is 1, while a ninth significant digit is
        // refused before the multiplication below could push the top digit out of 32 bits.
        if (value != 0 || digit != 0) {
            if (++significant > 8) {
                return std::nullopt;
            }
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value); // eight F digits are -1
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A lone sign is no number; a second sign fails in the loop as a non-digit.
    if (text.empty()) {
        return std::nullopt;
    }
    // One past the largest magnitude, so that -2147483648 fits and nothing larger does.
    const std::int64_t limit =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (!IsDecimalDigit(c)) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps magnitude within the limit before the next
        // multiplication, so the 64-bit value cannot overflow however long the text is.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> TextToWholeNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(first);
    // A sign hides a prefix: "-$10" goes to the decimal reader, which refuses it at "$".
    if (const std::size_t prefix = HexPrefixLength(text); prefix > 0) {
        return ParseHex(text.substr(prefix));
    }
    return ParseDecimal(text);
}

std::string WholeNumberText(std::int32_t value) {
    return std::to_string(value);
}

} // namespace tikora
