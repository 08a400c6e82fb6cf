// Any bytes as text to convert: an accepted text converts the same way every
// time, and every number's plain decimal text converts back to it.
#include "core/WholeNumber.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckWritten(std::int32_t value) {
    const std::string written = tikora::WholeNumberText(value);
    Check(written == std::to_string(value));
    Check(tikora::TextToWholeNumber(written) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::int32_t> value = tikora::TextToWholeNumber(text)) {
        Check(tikora::TextToWholeNumber(std::string(text)) == value);
        Check(text.find('\t') == std::string_view::npos && text.back() != ' ');
        CheckWritten(*value);
    }
    if (size >= sizeof(std::int32_t)) {
        std::int32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        CheckWritten(value);
    }
    return 0;
}
