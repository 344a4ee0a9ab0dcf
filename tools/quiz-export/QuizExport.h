#pragma once
// Questions as a learning system imports them, and their two exchange formats:
// Moodle XML and GIFT. The teacher tools map the course's own questions onto this
// model; the writers know what each format can carry and say what it cannot.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quizexport {

enum class TExportType {
    MultipleChoice, // radio buttons (Single) or check boxes
    ShortAnswer,    // a typed text compared with each answer
    Numerical,      // a typed number, tolerance 0
};

struct TExportAnswer {
    // UTF-8. "\r\n", a lone "\r" or a lone "\n" is a line break.
    std::string Text;
    // The grade in percent as the formats write it, one of kMoodleFractions.
    std::string Fraction;
};

struct TExportQuestion {
    std::string Name;
    std::string Text; // UTF-8, line breaks as in TExportAnswer
    TExportType Type = TExportType::MultipleChoice;
    bool Single = true;                 // MultipleChoice: one answer or several
    bool ShuffleAnswers = false;        // MultipleChoice
    bool CaseSensitive = true;          // ShortAnswer
    std::vector<TExportAnswer> Answers; // Numerical: the number in decimal
};

struct TExportCategory {
    std::string Path; // "stmcourse/Задачи/Вариант 1": levels separated by '/'
    std::vector<TExportQuestion> Questions;
};

// Comment lines at the top of the file, then the categories in order.
struct TExportQuiz {
    std::vector<std::string> Header;
    std::vector<TExportCategory> Categories;
};

// The grades Moodle accepts for an answer, in percent.
inline constexpr std::string_view kMoodleFractions[] = {
    "100",      "90",       "83.33333",  "80",        "75",        "70",        "66.66667",
    "60",       "50",       "40",        "33.33333",  "30",        "25",        "20",
    "16.66667", "14.28571", "12.5",      "11.11111",  "10",        "5",         "0",
    "-5",       "-10",      "-11.11111", "-12.5",     "-14.28571", "-16.66667", "-20",
    "-25",      "-30",      "-33.33333", "-40",       "-50",       "-60",       "-66.66667",
    "-70",      "-75",      "-80",       "-83.33333", "-90",       "-100"};

bool IsMoodleFraction(std::string_view fraction);

// The grade of each of `parts` right answers that together give 100 % ("50" for 2,
// "33.33333" for 3); nothing when Moodle has no such grade (parts above 10, 0).
std::optional<std::string> ShareOfHundred(int parts);

// Whether the text starts or ends with a blank, a tab or a line break.
bool HasOuterBlanks(std::string_view text);

// The text with every line break ("\r\n", "\r", "\n") as one "\n".
std::string NormaliseLineBreaks(std::string_view text);

// What a format cannot carry exactly, for the teacher to read before importing.
enum class TExportLoss {
    ControlCharacter, // Moodle XML: a control character XML cannot hold, left out
    OuterBlanks,      // both: blanks at the start or end of a text, which Moodle trims
};

struct TExportNote {
    std::string Question; // the question's name
    TExportLoss Loss = TExportLoss::OuterBlanks;
    std::string Text; // the text concerned
};

struct TExportText {
    std::string Text;
    std::vector<TExportNote> Notes;
};

// UTF-8 Moodle XML: <quiz> with a category question before each category's questions;
// texts in HTML (escaped, line breaks as <br>). A control character that XML cannot
// hold is left out and noted; so are texts with outer blanks, which Moodle's importer
// trims as GIFT importers do. Header lines become comments.
TExportText FormatMoodleXml(const TExportQuiz& quiz);

// GIFT: "$CATEGORY:" blocks and one question per block, the special characters
// ~ = # { } : and the backslash escaped with a backslash, line breaks as \n. Texts
// with outer blanks are noted: importers trim them. Header lines become // comments.
TExportText FormatGift(const TExportQuiz& quiz);

// The text as it stands inside a GIFT question or answer.
std::string EscapeGift(std::string_view text);

} // namespace quizexport
