#include "stmcourse/engine/Candidate.h"

#include "common/cp1251/Cp1251.h"
#include "common/cp1251/Utf8.h"

namespace stm {

namespace {

void AddRange(std::bitset<256>& set, int first, int last) {
    for (int code = first; code <= last; ++code) {
        set.set(static_cast<std::size_t>(code));
    }
}

TEntryRule MakeRule(std::initializer_list<std::pair<int, int>> ranges, std::size_t maxLength) {
    TEntryRule rule;
    for (const auto& [first, last] : ranges) {
        AddRange(rule.AcceptedChars, first, last);
    }
    AddRange(rule.AcceptedChars, 8, 8);
    AddRange(rule.AcceptedChars, 13, 13);
    rule.MaxLength = maxLength;
    return rule;
}

} // namespace

const TEntryRule& SurnameRule() {
    static const TEntryRule rule = MakeRule({{192, 255}, {65, 90}, {97, 122}}, 18);
    return rule;
}

const TEntryRule& GroupRule() {
    static const TEntryRule rule = MakeRule({{192, 255}, {65, 90}, {97, 122}, {48, 57}}, 4);
    return rule;
}

const TEntryRule& QuestionsVariantRule() {
    static const TEntryRule rule = MakeRule({{49, 56}}, 1);
    return rule;
}

const TEntryRule& TasksVariantRule() {
    static const TEntryRule rule = MakeRule({{49, 50}}, 1);
    return rule;
}

bool AcceptEntryChar(const TEntryRule& rule, std::string_view currentText, char32_t typed) {
    // A field whose whole text is one comma (only pasting can put it there) takes no key.
    if (currentText == ",") {
        return false;
    }
    const auto code = course::UnicodeToCp1251(typed);
    if (!code || !rule.AcceptedChars.test(*code)) {
        return false;
    }
    const bool editKey = typed == kBackspaceChar || typed == kEnterChar;
    return editKey || course::Utf8Length(currentText) != rule.MaxLength;
}

std::string AcceptedEntryText(const TEntryRule& rule, std::string_view before,
                              std::string_view selected, std::string_view after,
                              std::string_view inserted) {
    std::string accepted;
    std::string current = std::string(before).append(selected).append(after);
    for (const char32_t ch : course::Utf8ToUtf32(inserted)) {
        if (ch == kBackspaceChar || ch == kEnterChar || !AcceptEntryChar(rule, current, ch)) {
            continue;
        }
        course::AppendUtf8(accepted, ch);
        current = std::string(before).append(accepted).append(after);
    }
    return accepted;
}

bool TryStartAssessment(TCandidate& candidate, std::string_view surname, std::string_view group,
                        std::string_view variantText) {
    if (surname.empty() || group.empty() || variantText.empty()) {
        return false;
    }
    candidate = TCandidate{std::string(surname), std::string(group), std::string(variantText)};
    return true;
}

} // namespace stm
