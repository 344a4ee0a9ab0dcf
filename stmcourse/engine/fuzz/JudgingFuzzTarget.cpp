// Fuzz target of the typed-answer judging and of the variant's integer rule. The input
// is three parts separated by zero bytes: the expected answer as stored in the data file
// (Windows-1251), the typed answer (UTF-8, as the field gives it) and the variant text.
// A typed answer is right exactly when it equals the stored one, character for
// character; a variant text is an integer exactly when the rule says so.

#include "common/cp1251/Cp1251.h"
#include "common/fuzz/FuzzSupport.h"
#include "stmcourse/engine/AssessmentLayout.h"
#include "stmcourse/engine/AssessmentRun.h"

#include <array>
#include <charconv>
#include <climits>
#include <string>

namespace {

using namespace stm;

// An optional sign and one or more decimal digits, nothing else, within the range of int.
std::optional<int> IntegerByTheRule(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Past ten significant digits no text is an int, whatever the digits are.
    const std::size_t significant = std::min(text.find_first_not_of('0'), text.size() - 1);
    const std::string_view digits = text.substr(significant);
    unsigned long long magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (digits.size() > 10 || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    const long long value =
        negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void CheckIntegerRule(std::string_view text) {
    const course::TResult<int> parsed = ParseInteger(text);
    const std::optional<int> expected = IntegerByTheRule(text);
    FUZZ_CHECK(parsed.Ok() == expected.has_value());
    if (expected) {
        FUZZ_CHECK(parsed.Value() == *expected);
    } else {
        FUZZ_CHECK(parsed.ErrorMessage() ==
                   "'" + std::string(text) + "' is not a valid integer value");
    }
}

// The parts before the first and the second zero byte, and the rest.
std::array<std::string_view, 3> Parts(std::string_view input) {
    std::array<std::string_view, 3> parts;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t end = std::min(input.find('\0'), input.size());
        parts[i] = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    parts[2] = input;
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [stored, typed, variantText] = Parts(fuzz::Text(data, size));
    CheckIntegerRule(variantText);
    CheckIntegerRule(typed);

    // Every item of both variants of a tasks file asks for the stored answer.
    constexpr int kVariants = 2;
    const std::string answer(stored.substr(0, kMaxSlotText));
    std::string record(RecordSize(kVariants), '\0');
    for (int v = 1; v <= kVariants; ++v) {
        for (int q = 1; q <= kItemsPerVariant; ++q) {
            const std::size_t kind = AnswerKindOffset(kVariants, v, q);
            record[kind] = 1; // the text "1": a typed answer
            record[kind + 1] = '1';
            const std::size_t option = OptionTextOffset(kVariants, v, q, 1);
            record[option] = static_cast<char>(answer.size());
            record.replace(option + 1, answer.size(), answer);
        }
    }
    fuzz::WriteFile(fuzz::ScratchFolder() / "zadachi.dat", record);

    TAssessmentRun run(TAssessmentKind::akTasks, fuzz::ScratchFolder());
    const course::TStatus started = run.StartRun({"Иванов", "ТК11", std::string(variantText)});
    const std::optional<int> variant = IntegerByTheRule(variantText);
    FUZZ_CHECK(started.Ok() == (variant && *variant >= 1 && *variant <= kVariants));
    if (!started) {
        return 0;
    }
    const bool right = std::string(typed) == course::DecodeCp1251(answer);
    for (int q = 1; q <= kItemsPerVariant; ++q) {
        const std::optional<TVerdict> verdict = run.SubmitAnswer({std::string(typed), 0});
        FUZZ_CHECK(verdict.has_value() && verdict->Correct == right);
    }
    FUZZ_CHECK(run.CorrectTally() == (right ? kItemsPerVariant : 0));
    return 0;
}
