// The one conversion between text and whole numbers, shared by the settings
// file and the spin fields, so that both accept exactly the same forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tikora {

// Accepts, after leading spaces (not tabs): an optional sign and decimal
// digits in the signed 32-bit range; or "$", "x", "X", "0x" or "0X" and one to
// eight significant hexadecimal digits, taken as signed 32-bit ("$FFFFFFFF"
// is -1). Anything else, trailing blanks included, is no whole number.
std::optional<std::int32_t> TextToWholeNumber(std::string_view text);

// Plain decimal: a minus sign for negatives, no plus sign, no leading zeros.
std::string WholeNumberText(std::int32_t value);

} // namespace tikora
