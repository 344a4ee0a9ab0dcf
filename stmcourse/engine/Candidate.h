#pragma once
// The student as entered on an entry tab, and the rules of the entry fields: which
// typed characters each field lets in and how long its text may grow.

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

namespace stm {

// The texts as typed, unchanged; the run turns VariantText into a number.
struct TCandidate {
    std::string Surname;
    std::string Group;
    std::string VariantText;
};

struct TEntryRule {
    std::bitset<256> AcceptedChars; // by Windows-1251 code
    std::size_t MaxLength = 0;      // in characters
};

const TEntryRule& SurnameRule();
const TEntryRule& GroupRule();
const TEntryRule& QuestionsVariantRule();
const TEntryRule& TasksVariantRule();

inline constexpr char32_t kBackspaceChar = U'\b';
inline constexpr char32_t kEnterChar = U'\r';

// Whether a field holding currentText (UTF-8) lets the typed character in. The length
// counted is that of the whole text before insertion, whatever part is selected.
bool AcceptEntryChar(const TEntryRule& rule, std::string_view currentText, char32_t typed);

// Text that reaches a field without being typed (pasted, dropped, committed by an input
// method) goes in as if typed character by character over the selection: the part of
// `inserted` that the rule lets in, in order. The field holds before + selected + after;
// the selection is replaced once a character is let in. Backspace and Enter insert
// nothing, so they are left out too.
std::string AcceptedEntryText(const TEntryRule& rule, std::string_view before,
                              std::string_view selected, std::string_view after,
                              std::string_view inserted);

// The start rule: with all three texts non-empty the candidate becomes them and the
// start may go on (true); otherwise nothing changes (false).
bool TryStartAssessment(TCandidate& candidate, std::string_view surname, std::string_view group,
                        std::string_view variantText);

} // namespace stm
