// 32-bit two's-complement arithmetic that wraps by definition.
//
// The clock's sums and products are defined to wrap should they ever leave
// the 32-bit range, which the fields' ranges keep far off but do not rule out
// in a game of endless increments. Signed overflow is undefined in C++, so the
// work is done on unsigned values and converted back (modular since C++20).
#pragma once

#include <cstdint>

namespace tikora {

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

} // namespace tikora
