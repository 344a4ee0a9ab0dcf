#include "stmcourse/engine/Candidate.h"

#include <gtest/gtest.h>

#include <string>

namespace stm {
namespace {

std::string Repeat(std::string_view unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += unit;
    }
    return text;
}

TEST(EntryRules, CharactersByFieldAndLength) {
    struct TCase {
        const char* Field;
        const TEntryRule& Rule;
        std::string Current;
        char32_t Typed;
        bool Accepted;
    };
    const TEntryRule& s = SurnameRule();
    const TEntryRule& g = GroupRule();
    const TEntryRule& qv = QuestionsVariantRule();
    const TEntryRule& tv = TasksVariantRule();
    const std::string letters17 = Repeat("Ж", 17);
    const std::string letters18 = Repeat("Ж", 18);
    const TCase cases[] = {
        {"surname", s, "", U'А', true},
        {"surname", s, "", U'я', true},
        {"surname", s, "", U'Q', true},
        {"surname", s, "", U'z', true},
        {"surname", s, "", U'Ё', false},
        {"surname", s, "", U'ё', false},
        {"surname", s, "Ив", U' ', false},
        {"surname", s, "Ив", U'-', false},
        {"surname", s, "Ив", U'\'', false},
        {"surname", s, "Ив", U'.', false},
        {"surname", s, "Ив", U',', false},
        {"surname", s, "Ив", U'7', false},
        {"surname", s, "Ив", U'\t', false},
        {"surname", s, "Ив", U'№', false},
        {"surname", s, "Ив", U'ä', false},
        {"surname", s, letters17, U'ж', true},
        {"surname", s, letters18, U'ж', false},
        {"surname", s, letters18, U'\b', true},
        {"surname", s, letters18, U'\r', true},
        {"surname", s, letters18 + "Ж", U'ж', true}, // only exactly 18 stops letters
        {"surname", s, ",", U'\b', false},
        {"surname", s, "Ив,", U'а', true},
        {"group", g, "", U'Т', true},
        {"group", g, "ТС", U'3', true},
        {"group", g, "ТС3", U'0', true},
        {"group", g, "ТС31", U'1', false},
        {"group", g, "ТС31", U'\b', true},
        {"group", g, "ТС", U'-', false},
        {"group", g, "ТС", U'Ё', false},
        {"group", g, ",", U'\r', false},
        {"questions variant", qv, "", U'1', true},
        {"questions variant", qv, "", U'8', true},
        {"questions variant", qv, "", U'0', false},
        {"questions variant", qv, "", U'9', false},
        {"questions variant", qv, "", U'а', false},
        {"questions variant", qv, "5", U'5', false},
        {"questions variant", qv, "5", U'\b', true},
        {"tasks variant", tv, "", U'1', true},
        {"tasks variant", tv, "", U'2', true},
        {"tasks variant", tv, "", U'3', false},
        {"tasks variant", tv, "2", U'1', false},
        {"tasks variant", tv, "2", U'\r', true},
        {"tasks variant", tv, ",", U'1', false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(AcceptEntryChar(c.Rule, c.Current, c.Typed), c.Accepted)
            << c.Field << " '" << c.Current << "' + U+" << std::hex << std::uint32_t(c.Typed);
    }
}

TEST(EntryRules, InsertedTextGoesInAsIfTyped) {
    struct TCase {
        const char* What;
        const TEntryRule& Rule;
        std::string Before, Selected, After, Inserted, Accepted;
    };
    const TEntryRule& s = SurnameRule();
    const TEntryRule& g = GroupRule();
    const std::string letters18 = Repeat("Ж", 18);
    const TCase cases[] = {
        {"a 37-letter surname keeps 18", s, "", "", "", Repeat("Щ", 37), Repeat("Щ", 18)},
        {"refused characters are dropped", s, "", "", "", "Иванов-Петров 2-й", "ИвановПетровй"},
        {"up to the length left", s, Repeat("Ж", 15), "", "", "Ивановa", "Ива"},
        {"line breaks, tabs, Backspace and Enter insert nothing", s, "", "", "", "Ив\nан\tо\bв\r",
         "Иванов"},
        {"over a selection in a full field: nothing, as typing", s, "", letters18, "", "Ли", ""},
        {"the selection counts until it is replaced", g, "ТК", "1", "", "25", "25"},
        {"in the middle of the text", g, "Т", "", "11", "КС", "К"},
        {"a variant takes one digit", QuestionsVariantRule(), "", "", "", "12", "1"},
        {"no variant above 8", QuestionsVariantRule(), "", "", "", "9x", ""},
        {"a field holding a comma takes nothing", g, ",", "", "", "ТК", ""},
        {"a pasted comma is refused like a typed one", g, "", "", "", ",", ""},
        {"malformed UTF-8 is no letter", s, "", "", "", "Ив\xff\xfeан", "Иван"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(AcceptedEntryText(c.Rule, c.Before, c.Selected, c.After, c.Inserted), c.Accepted)
            << c.What;
    }
}

TEST(EntryRules, StartNeedsAllThreeTexts) {
    TCandidate candidate{"Иванов", "ТС31", "3"};
    EXPECT_FALSE(TryStartAssessment(candidate, "", "ТС32", "1"));
    EXPECT_FALSE(TryStartAssessment(candidate, "Петров", "", "1"));
    EXPECT_FALSE(TryStartAssessment(candidate, "Петров", "ТС32", ""));
    EXPECT_EQ(candidate.Surname, "Иванов");
    EXPECT_EQ(candidate.VariantText, "3");
    EXPECT_TRUE(TryStartAssessment(candidate, "Петров", "ТС32", "x"));
    EXPECT_EQ(candidate.Surname, "Петров");
    EXPECT_EQ(candidate.Group, "ТС32");
    EXPECT_EQ(candidate.VariantText, "x");
}

} // namespace
} // namespace stm
