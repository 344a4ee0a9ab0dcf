#pragma once
// The roll-up as the teacher reads it: a text table with each group's figures and
// a bar chart of its scores, CSV for a spreadsheet, or one self-contained HTML page.
// All texts are Russian; numbers use the decimal comma.

#include "tools/alarmcourse-results/ClassResults.h"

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

// The table of every attempt, then the figures of each group, then the files that
// are no result files ("Файлы не распознаны") with their reasons.
std::string FormatTable(const TClassResults& results, const std::vector<TGroupSummary>& groups);

// "Файлы не распознаны (N):" and a line per file; empty when every file was read.
std::string FormatSkipped(const TClassResults& results);

// RFC 4180 in UTF-8 with a byte-order mark (so spreadsheets take the letters right),
// CR LF line ends, a header row; columns group, surname, first name, date
// (2026-12-24), time (11:09:25), score, file. A text that a spreadsheet would take
// for a formula (starting with = + - @) gets a leading apostrophe.
std::string FormatCsv(const TClassResults& results);

// One page that needs nothing else: per group its figures and an inline SVG
// histogram of the scores, then the table of attempts and the files not read.
std::string FormatHtml(const TClassResults& results, const std::vector<TGroupSummary>& groups);

} // namespace quiz::results
