#include "tools/alarmcourse-results/ResultsFormat.h"

#include <algorithm>

namespace quiz::results {

namespace {

// The histogram's geometry, in pixels.
constexpr int kBarWidth = 28;
constexpr int kBarGap = 8;
constexpr int kChartHeight = 120;
constexpr int kTop = 20;    // room for the counts above the bars
constexpr int kBottom = 36; // room for the scores below them

std::string Esc(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Cell(const std::string& tag, const std::string& text) {
    return "<" + tag + ">" + Esc(text) + "</" + tag + ">";
}

constexpr const char* kStyle =
    "body{font-family:'Liberation Sans',Arial,sans-serif;margin:2em;color:#222}"
    "h1{font-size:1.5em}h2{font-size:1.2em;margin-top:1.6em}"
    "table{border-collapse:collapse;margin:.5em 0}"
    "th,td{border:1px solid #bbb;padding:.25em .6em;text-align:left}"
    "th{background:#eee}tr.repeat td{background:#fff7e0}tr.repeat.counted td{background:#e8f4e0}"
    "table.figures th{font-weight:normal;background:none}"
    "svg .bar{fill:#3b73b9}svg text{font-size:12px;fill:#222}";

std::string Histogram(const TGroupSummary& group) {
    const int most =
        std::max(1, *std::max_element(group.Distribution.begin(), group.Distribution.end()));
    const int width = 11 * (kBarWidth + kBarGap) + kBarGap;
    const int height = kTop + kChartHeight + kBottom;
    std::string svg = "<svg class=\"histogram\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(width) + "\" height=\"" + std::to_string(height) +
                      "\" role=\"img\" data-group=\"" + Esc(group.Group) + "\">\n";
    svg += "<title>" + Esc("Результаты группы " + group.Group) + "</title>\n";
    const int base = kTop + kChartHeight;
    svg += "<line x1=\"0\" y1=\"" + std::to_string(base) + "\" x2=\"" + std::to_string(width) +
           "\" y2=\"" + std::to_string(base) + "\" stroke=\"#888\"/>\n";
    for (int score = 0; score <= 10; ++score) {
        const int count = group.Distribution[static_cast<std::size_t>(score)];
        const int h = count * kChartHeight / most;
        const int x = kBarGap + score * (kBarWidth + kBarGap);
        const int middle = x + kBarWidth / 2;
        svg += "<rect class=\"bar\" data-score=\"" + std::to_string(score) + "\" data-count=\"" +
               std::to_string(count) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
               std::to_string(base - h) + "\" width=\"" + std::to_string(kBarWidth) +
               "\" height=\"" + std::to_string(h) + "\"><title>" +
               Esc(ScoreText(score) + ": студентов " + std::to_string(count)) + "</title></rect>\n";
        if (count > 0) {
            svg += "<text x=\"" + std::to_string(middle) + "\" y=\"" +
                   std::to_string(base - h - 5) + "\" text-anchor=\"middle\">" +
                   std::to_string(count) + "</text>\n";
        }
        svg += "<text x=\"" + std::to_string(middle) + "\" y=\"" + std::to_string(base + 16) +
               "\" text-anchor=\"middle\">" + std::to_string(score) + "</text>\n";
    }
    svg += "<text x=\"" + std::to_string(width / 2) + "\" y=\"" + std::to_string(height - 4) +
           "\" text-anchor=\"middle\">правильных ответов из 10</text>\n";
    return svg + "</svg>\n";
}

std::string Figures(const TGroupSummary& group) {
    const std::pair<std::string, std::string> rows[] = {
        {"Студентов", std::to_string(group.Students)},
        {"С несколькими попытками (учтена последняя)",
         std::to_string(group.StudentsWithSeveralAttempts)},
        {"Средний результат", DecimalText(group.Mean, false) + " из 10"},
        {"Медиана", DecimalText(group.Median, true)},
        {"Наименьший", std::to_string(group.Min)},
        {"Наибольший", std::to_string(group.Max)},
    };
    std::string out = "<table class=\"figures\">\n";
    for (const auto& [name, value] : rows) {
        out += "<tr>" + Cell("th", name) + Cell("td", value) + "</tr>\n";
    }
    return out + "</table>\n";
}

} // namespace

std::string FormatHtml(const TClassResults& results, const std::vector<TGroupSummary>& groups) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                      "<title>Результаты заключительного теста</title>\n<style>" +
                      std::string(kStyle) + "</style>\n</head>\n<body>\n";
    out += "<h1>Результаты заключительного теста</h1>\n";
    out += "<p>" +
           Esc("Файлов с результатами: " + std::to_string(results.Entries.size()) +
               "; студентов: " + std::to_string(results.Students) +
               "; групп: " + std::to_string(groups.size()) +
               "; файлов не распознано: " + std::to_string(results.Skipped.size()) +
               ". Каждый студент учтён один раз, по "
               "последней попытке.") +
           "</p>\n";
    for (const TGroupSummary& group : groups) {
        out +=
            "<h2>" + Esc("Группа " + group.Group) + "</h2>\n" + Figures(group) + Histogram(group);
    }
    out += "<h2>Все попытки</h2>\n<table class=\"results\">\n<thead><tr>";
    for (const char* head :
         {"Группа", "Фамилия", "Имя", "Дата", "Время", "Результат", "Попытка", "Файл"}) {
        out += Cell("th", head);
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const TResultEntry& e : results.Entries) {
        const std::string rowClass = e.Attempts == 1 ? "" : e.Counted ? "repeat counted" : "repeat";
        out += "<tr" + (rowClass.empty() ? "" : " class=\"" + rowClass + "\"") + ">" +
               Cell("td", e.Record.Group) + Cell("td", e.Record.Surname) +
               Cell("td", e.Record.FirstName) + Cell("td", MomentText(e, TMomentPart::Date)) +
               Cell("td", MomentText(e, TMomentPart::Time)) +
               Cell("td", ScoreText(e.Record.Score)) + Cell("td", AttemptText(e)) +
               Cell("td", e.File) + "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    if (!results.Skipped.empty()) {
        out += "<h2>Файлы не распознаны</h2>\n<table class=\"skipped\">\n<thead><tr>" +
               Cell("th", "Файл") + Cell("th", "Причина") + "</tr></thead>\n<tbody>\n";
        for (const TSkippedFile& file : results.Skipped) {
            out += "<tr>" + Cell("td", file.File) + Cell("td", file.Reason) + "</tr>\n";
        }
        out += "</tbody>\n</table>\n";
    }
    return out + "</body>\n</html>\n";
}

} // namespace quiz::results
