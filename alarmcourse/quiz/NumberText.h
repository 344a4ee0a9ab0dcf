#pragma once
// The whole number a student types into a number field.

#include <cstdint>
#include <optional>
#include <string_view>

namespace quiz {

// Leading blanks, an optional sign, then decimal digits or hexadecimal digits after
// "$", "x" or "0x" (x in either case); nothing may follow and the value must fit a
// signed 32-bit integer. Anything else gives nullopt.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

} // namespace quiz
