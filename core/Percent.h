// The one percent rule of every gauge: the window's clocks and the control
// that draws them fill, write and announce the same whole number.
#pragma once

#include <cstdint>

namespace tikora {

// The whole percent of a value within its range, the remainder dropped; 0 for
// an empty range.
constexpr int WholePercent(std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
    const std::int64_t span = maximum - minimum;
    return span <= 0 ? 0 : static_cast<int>((value - minimum) * 100 / span);
}

} // namespace tikora
