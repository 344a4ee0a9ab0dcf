#pragma once
// The roll-up as the teacher reads it: a text table with each group's figures and
// a bar chart of its scores, CSV for a spreadsheet, or one self-contained HTML page.
// All texts are Russian; numbers use the decimal comma.

#include "tools/alarmcourse-results/ClassResults.h"
#include "tools/alarmcourse-results/QuestionStats.h"

#include <string>
#include <vector>

namespace quiz::results {

// The moment an attempt was finished, from its file's name: "24.12.2026" and
// "11:09:25" as shown ("—" when the name gives none), "2026-12-24" and "09:15:00" for
// a spreadsheet (empty when unknown).
enum class TMomentPart { Date, Time, IsoDate, IsoTime };
std::string MomentText(const TResultEntry& entry, TMomentPart part);
// "7 из 10"
std::string ScoreText(int score);
// "" for a student's only attempt, else "1 из 2" ... "2 из 2, учтена".
std::string AttemptText(const TResultEntry& entry);
// 7.25 -> "7,3" (one decimal), whole values without one when wholeBare: 7 -> "7".
std::string DecimalText(double value, bool wholeBare);
// value with `decimals` digits after `point`: (0.333, 2, ',') -> "0,33".
std::string FixedText(double value, int decimals, char point);
// A question's text on one line: its line breaks as blanks, cut after maxChars
// characters with "…" (0: not cut).
std::string QuestionLine(int question, std::size_t maxChars);
// "«MS-REI»": option `option` of bank question `question`, cut after maxChars.
std::string OptionLine(int question, int option, std::size_t maxChars);

// The table of every attempt (with each file's account where the files tell them),
// then the figures of each group, the checks of the accounts, the questions of the
// class and of each group, then the files that are no result files ("Файлы не
// распознаны") and the records of answers not counted, with their reasons.
std::string FormatTable(const TClassResults& results, const std::vector<TGroupSummary>& groups,
                        const std::vector<TQuestionTable>& questions);

// The per-question tables as text: a line per question, the hardest first.
std::string FormatQuestionTables(const std::vector<TQuestionTable>& questions);

// "Файлы не распознаны (N):" and a line per file, "Записи ответов не учтены (N):"
// likewise; empty when every file was read.
std::string FormatSkipped(const TClassResults& results);

// CSV that a spreadsheet opens right: UTF-8 with a byte-order mark, CR LF line ends,
// a header row, fields quoted as RFC 4180 has it with the separator given (';', a
// Russian spreadsheet's list separator, by default; then numbers have a decimal
// comma). A text that a spreadsheet would take for a formula (starting with = + - @)
// gets a leading apostrophe.
struct TCsvStyle {
    char Separator = ';';
    char DecimalPoint() const { return Separator == ';' ? ',' : '.'; }
};

// One row per attempt: group, surname, first name, date (2026-12-24), time
// (11:09:25), score, the attempt's number and the student's count of attempts,
// whether it is the counted one, the key the student is known by, the account that
// owns the file (empty where the files do not tell: all of one account), the file.
std::string FormatCsv(const TClassResults& results, const TCsvStyle& style = {});

// One row per question of each table: group (empty for the class), the bank's
// number, kind, seen, right, facility, discrimination, whether too few saw it, how
// often each option 1..6 was chosen, the right options, the question's text.
std::string FormatQuestionsCsv(const std::vector<TQuestionTable>& questions,
                               const TCsvStyle& style = {});

// What the page says about itself: its title, when it was made, the paths read.
struct TPageInfo {
    std::string Title = "Результаты заключительного теста";
    std::string Made; // "02.01.2027 22:15"; empty: not said
    std::vector<std::string> Paths;
};

// One page that needs nothing else: what was read and when, per group its figures
// and an inline SVG histogram of the scores, the checks of the accounts, a bar per
// question by its facility (the class, then each group), then the table of attempts,
// the files not read and the records not counted.
std::string FormatHtml(const TClassResults& results, const std::vector<TGroupSummary>& groups,
                       const std::vector<TQuestionTable>& questions, const TPageInfo& page = {});

} // namespace quiz::results
