#include "tools/quiz-export/QuizExport.h"

#include <algorithm>
#include <array>

namespace quizexport {

bool IsMoodleFraction(std::string_view fraction) {
    return std::find(std::begin(kMoodleFractions), std::end(kMoodleFractions), fraction) !=
           std::end(kMoodleFractions);
}

std::optional<std::string> ShareOfHundred(int parts) {
    static constexpr std::array<std::string_view, 10> kShares = {
        "100", "50", "33.33333", "25", "20", "16.66667", "14.28571", "12.5", "11.11111", "10"};
    if (parts < 1 || parts > static_cast<int>(kShares.size())) {
        return std::nullopt;
    }
    return std::string(kShares[static_cast<std::size_t>(parts - 1)]);
}

bool HasOuterBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    return !text.empty() && (blank(text.front()) || blank(text.back()));
}

std::string NormaliseLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
    }
    return out;
}

} // namespace quizexport
