#include "tools/alarmcourse-results/ResultsFormat.h"

#include "common/cp1251/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quiz::results {

namespace {

constexpr int kLongestBar = 40;
constexpr std::size_t kQuestionChars = 60;
constexpr std::size_t kOptionChars = 24;

using TRow = std::vector<std::string>;

// The characters of a cell: counted on the way for Latin and Cyrillic text, by the
// UTF-8 decoder for any other.
std::size_t CellWidth(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++count) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            continue;
        }
        if (byte < 0xC2 || byte > 0xDF || i + 1 >= text.size() ||
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) {
            return course::Utf8Length(text);
        }
        ++i;
    }
    return count;
}

// The cells of a table row by row, `columns` to a row, padded to their column's
// widest cell; the columns flagged in `right` flush right.
std::string FlatTable(std::size_t columns, const std::vector<std::string_view>& cells,
                      const std::vector<bool>& right = {}) {
    std::vector<std::size_t> cellWidths(cells.size());
    std::vector<std::size_t> widths(columns, 0);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cellWidths[i] = CellWidth(cells[i]);
        widths[i % columns] = std::max(widths[i % columns], cellWidths[i]);
        bytes += cells[i].size();
    }
    std::size_t lineWidth = 0;
    for (const std::size_t width : widths) {
        lineWidth += width + 2;
    }
    std::string out;
    out.reserve(bytes + cells.size() / columns * (lineWidth + 1));
    for (std::size_t first = 0; first < cells.size(); first += columns) {
        const std::size_t start = out.size();
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string_view cell = cells[first + c];
            if (c + 1 == columns) {
                out += cell;
                continue;
            }
            const std::size_t pad = widths[c] - std::min(widths[c], cellWidths[first + c]);
            if (c < right.size() && right[c]) {
                out.append(pad, ' ');
                out += cell;
            } else {
                out += cell;
                out.append(pad, ' ');
            }
            out += "  ";
        }
        // No blanks at the end of a line.
        std::size_t end = out.size();
        while (end > start && out[end - 1] == ' ') {
            --end;
        }
        out.resize(end);
        out += '\n';
    }
    return out;
}

std::string Table(const std::vector<TRow>& rows, const std::vector<bool>& right = {}) {
    std::vector<std::string_view> cells;
    for (const TRow& row : rows) {
        cells.insert(cells.end(), row.begin(), row.end());
    }
    return FlatTable(rows.front().size(), cells, right);
}

// The table of every attempt: the texts made for it are kept while the cells point
// into them.
std::string AttemptsTable(const TClassResults& results) {
    std::vector<std::string_view> cells = {"Группа", "Фамилия", "Имя",      "Дата",
                                           "Время",  "Результат", "Попытка"};
    if (results.OwnersTell) {
        cells.push_back("Учётная запись");
    }
    cells.push_back("Файл");
    const std::size_t columns = cells.size();
    std::vector<std::array<std::string, 4>> made(results.Entries.size());
    cells.reserve(columns * (results.Entries.size() + 1));
    for (std::size_t i = 0; i < results.Entries.size(); ++i) {
        const TResultEntry& e = results.Entries[i];
        made[i] = {MomentText(e, TMomentPart::Date), MomentText(e, TMomentPart::Time),
                   ScoreText(e.Record.Score), AttemptText(e)};
        cells.insert(cells.end(), {e.Record.Group, e.Record.Surname, e.Record.FirstName, made[i][0],
                                   made[i][1], made[i][2], made[i][3]});
        if (results.OwnersTell) {
            cells.push_back(e.Owner);
        }
        cells.push_back(e.File);
    }
    return FlatTable(columns, cells);
}

std::string Chart(const TGroupSummary& group) {
    const int most = *std::max_element(group.Distribution.begin(), group.Distribution.end());
    std::string out;
    for (int score = 0; score <= 10; ++score) {
        const int count = group.Distribution[static_cast<std::size_t>(score)];
        int bar = most <= kLongestBar ? count : (count * kLongestBar + most - 1) / most;
        std::string label = ScoreText(score);
        out += "    " + std::string(score < 10 ? " " : "") + label + " |";
        if (count > 0) {
            out +=
                " " + std::string(static_cast<std::size_t>(bar), '#') + " " + std::to_string(count);
        }
        out += "\n";
    }
    return out;
}

std::string Percent(const TQuestionFigures& q) {
    return std::to_string(static_cast<int>(std::lround(100.0 * q.Facility()))) + " %";
}

std::string OneTable(const TQuestionTable& table) {
    std::string out = "\nВопросы: " +
                      (table.Group.empty() ? std::string("весь класс") : "группа " + table.Group) +
                      " (попыток с записью ответов: " + std::to_string(table.Attempts) +
                      "; у каждого студента учтена последняя попытка)\n";
    std::vector<TRow> rows = {{"Вопрос", "Видели", "Верно", "Доля", "Различение",
                               "Чаще всего выбирали неверно", "Текст вопроса"}};
    std::vector<std::string> tooFew;
    for (const TQuestionFigures& q : table.Questions) {
        if (q.TooFew()) {
            tooFew.push_back(std::to_string(q.Question) + " (" + std::to_string(q.Seen) + ")");
            continue;
        }
        std::string wrong;
        if (const std::optional<TOptionChoice> most = q.MostChosenWrong()) {
            wrong = OptionLine(q.Question, most->Option, kOptionChars) + " — " +
                    std::to_string(most->Chosen);
        }
        rows.push_back({std::to_string(q.Question), std::to_string(q.Seen), std::to_string(q.Right),
                        Percent(q), q.Discrimination ? FixedText(*q.Discrimination, 2, ',') : "—",
                        wrong, QuestionLine(q.Question, kQuestionChars)});
    }
    if (rows.size() > 1) {
        out += Table(rows, {true, true, true, true, true, false, false});
    }
    if (!tooFew.empty()) {
        std::string list;
        for (const std::string& item : tooFew) {
            list += (list.empty() ? "" : ", ") + item;
        }
        out += "  Мало данных, чтобы судить (видели меньше " + std::to_string(kFewestToJudge) +
               " раз): вопросы " + list + "\n";
    }
    return out;
}

std::string SkippedList(const std::string& title, const std::vector<TSkippedFile>& files) {
    if (files.empty()) {
        return {};
    }
    std::string out = title + " (" + std::to_string(files.size()) + "):\n";
    for (const TSkippedFile& file : files) {
        out += "  " + file.File + ": " + file.Reason + "\n";
    }
    return out;
}

} // namespace

std::string FormatQuestionTables(const std::vector<TQuestionTable>& questions) {
    std::string out;
    for (const TQuestionTable& table : questions) {
        out += OneTable(table);
    }
    if (!out.empty()) {
        out += "  Доля — доля верных ответов среди видевших вопрос; различение — доля верных "
               "среди 27 % лучших\n  попыток минус среди 27 % худших (по числу верных ответов), "
               "от −1 до 1: ниже 0,2 вопрос\n  плохо отличает знающих.\n";
    }
    return out;
}

std::string FormatTable(const TClassResults& results, const std::vector<TGroupSummary>& groups,
                        const std::vector<TQuestionTable>& questions) {
    std::string out = "Файлов с результатами: " + std::to_string(results.Entries.size()) +
                      "; студентов: " + std::to_string(results.Students) +
                      "; групп: " + std::to_string(groups.size()) +
                      "; файлов не распознано: " + std::to_string(results.Skipped.size()) + "\n";
    if (!results.Entries.empty()) {
        out += "\n" + AttemptsTable(results);
    }
    for (const TGroupSummary& group : groups) {
        out += "\nГруппа " + group.Group + "\n";
        out += "  Студентов: " + std::to_string(group.Students);
        if (group.StudentsWithSeveralAttempts > 0) {
            out +=
                "; с несколькими попытками: " + std::to_string(group.StudentsWithSeveralAttempts) +
                " (учтена последняя попытка)";
        }
        out += "\n  Средний результат: " + DecimalText(group.Mean, false) +
               " из 10; медиана: " + DecimalText(group.Median, true) +
               "; наименьший: " + std::to_string(group.Min) +
               "; наибольший: " + std::to_string(group.Max) + "\n";
        out += "  Результаты студентов:\n" + Chart(group);
    }
    if (!results.OwnerWarnings.empty()) {
        out += "\nУчётные записи:\n";
        for (const std::string& warning : results.OwnerWarnings) {
            out += "  " + warning + "\n";
        }
    }
    out += FormatQuestionTables(questions);
    const std::string skipped = FormatSkipped(results);
    return out + (skipped.empty() ? "" : "\n" + skipped);
}

std::string FormatSkipped(const TClassResults& results) {
    const std::string files = SkippedList("Файлы не распознаны", results.Skipped);
    const std::string answers = SkippedList("Записи ответов не учтены", results.SkippedAnswers);
    return files + (!files.empty() && !answers.empty() ? "\n" : "") + answers;
}

} // namespace quiz::results
