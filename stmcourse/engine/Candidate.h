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

// The start rule: with all three texts non-empty the candidate becomes them and the
// start may go on (true); otherwise nothing changes (false).
bool TryStartAssessment(TCandidate& candidate, std::string_view surname, std::string_view group,
                        std::string_view variantText);

} // namespace stm
