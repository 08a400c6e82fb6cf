// Any bytes as text to convert, checked against a second reading of the same
// rule built on std::from_chars, so a fault in the conversion cannot hide
// behind itself; and every number's plain decimal text converts back to it.
#include "core/WholeNumber.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The whole of digits, and nothing else, as an unsigned number in base.
std::optional<std::uint64_t> Digits(std::string_view digits, int base) {
    std::uint64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (digits.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> Decimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.starts_with('+') || text.starts_with('-')) {
        return std::nullopt; // from_chars would not take it for unsigned, but be plain
    }
    const std::optional<std::uint64_t> magnitude = Digits(text, 10);
    if (!magnitude || *magnitude > (negative ? 2147483648u : 2147483647u)) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -std::int64_t(*magnitude) : std::int64_t(*magnitude);
    return std::int32_t(value);
}

std::optional<std::int32_t> Hexadecimal(std::string_view text) {
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            const std::optional<std::uint64_t> value = Digits(text.substr(prefix.size()), 16);
            if (!value || *value > 0xFFFFFFFFu) {
                return std::nullopt;
            }
            return std::int32_t(std::uint32_t(*value)); // eight F digits are -1
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> Reference(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (const std::optional<std::int32_t> value = Hexadecimal(text)) {
        return value;
    }
    return Decimal(text);
}

void CheckWritten(std::int32_t value) {
    const std::string written = tikora::WholeNumberText(value);
    Check(written == std::to_string(value));
    Check(tikora::TextToWholeNumber(written) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(tikora::TextToWholeNumber(text) == Reference(text));
    if (size >= sizeof(std::int32_t)) {
        std::int32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        CheckWritten(value);
    }
    return 0;
}
