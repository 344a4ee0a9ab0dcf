// Fuzz target of the number field's conversion: any text converts exactly as the rule
// says (checked against a reading of its own) and a converted number reads back.

#include "alarmcourse/quiz/NumberText.h"
#include "common/fuzz/FuzzSupport.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace {

// Leading blanks, an optional sign, decimal digits or hexadecimal ones after "$", "x" or
// "0x" (x in either case), nothing after them, within the signed 32-bit range.
std::optional<std::int32_t> ReadByTheRule(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(first);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Past ten significant digits no text is a 32-bit value, whatever the digits are.
    const std::size_t significant = std::min(text.find_first_not_of('0'), text.size() - 1);
    const std::string_view digits = text.substr(significant);
    std::uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (digits.size() > 10 || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<std::int32_t> number = quiz::ParseWholeNumber(text);
    FUZZ_CHECK(number == ReadByTheRule(text));
    if (number) {
        FUZZ_CHECK(quiz::ParseWholeNumber(std::to_string(*number)) == number);
    }
    return 0;
}
