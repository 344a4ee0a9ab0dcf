#include "tools/alarmcourse-results/ResultsFormat.h"

#include "common/cp1251/Utf8.h"

#include <algorithm>
#include <array>

namespace quiz::results {

namespace {

constexpr std::size_t kColumns = 8;
constexpr int kLongestBar = 40;

using TRow = std::array<std::string, kColumns>;

TRow RowOf(const TResultEntry& e) {
    return {e.Record.Group,
            e.Record.Surname,
            e.Record.FirstName,
            MomentText(e, TMomentPart::Date),
            MomentText(e, TMomentPart::Time),
            ScoreText(e.Record.Score),
            AttemptText(e),
            e.File};
}

std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width - std::min(width, course::Utf8Length(text)), ' ');
}

std::string Table(const std::vector<TRow>& rows) {
    std::array<std::size_t, kColumns> widths{};
    for (const TRow& row : rows) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            widths[c] = std::max(widths[c], course::Utf8Length(row[c]));
        }
    }
    std::string out;
    for (const TRow& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < kColumns; ++c) {
            line += c + 1 < kColumns ? Padded(row[c], widths[c]) + "  " : row[c];
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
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

} // namespace

std::string FormatTable(const TClassResults& results, const std::vector<TGroupSummary>& groups) {
    std::string out = "Файлов с результатами: " + std::to_string(results.Entries.size()) +
                      "; студентов: " + std::to_string(results.Students) +
                      "; групп: " + std::to_string(groups.size()) +
                      "; файлов не распознано: " + std::to_string(results.Skipped.size()) + "\n";
    if (!results.Entries.empty()) {
        std::vector<TRow> rows = {
            {"Группа", "Фамилия", "Имя", "Дата", "Время", "Результат", "Попытка", "Файл"}};
        for (const TResultEntry& entry : results.Entries) {
            rows.push_back(RowOf(entry));
        }
        out += "\n" + Table(rows);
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
    const std::string skipped = FormatSkipped(results);
    return out + (skipped.empty() ? "" : "\n" + skipped);
}

std::string FormatSkipped(const TClassResults& results) {
    if (results.Skipped.empty()) {
        return {};
    }
    std::string out = "Файлы не распознаны (" + std::to_string(results.Skipped.size()) + "):\n";
    for (const TSkippedFile& file : results.Skipped) {
        out += "  " + file.File + ": " + file.Reason + "\n";
    }
    return out;
}

} // namespace quiz::results
