#include "tools/alarmcourse-results/ResultsFormat.h"

#include <algorithm>
#include <cmath>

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
    "svg .bar{fill:#3b73b9}svg text{font-size:12px;fill:#222}"
    "p.about{color:#555;margin:.2em 0}ul.checks li{color:#8a4b00}"
    "table.questions td{vertical-align:top}table.questions td.number{text-align:right}"
    "table.questions ol{margin:.3em 0 0 1.2em;padding:0;color:#444}"
    "table.questions li.right{font-weight:bold;color:#1d6b1d}"
    "table.questions li.most{color:#b02a1f;font-weight:bold}"
    "table.questions .answer{color:#444;margin-top:.3em}"
    "div.facility{width:12em;height:.9em;background:#e4e4e4;margin:.2em 0}"
    "div.facility span{display:block;height:100%}"
    "span.low{background:#c0392b}span.middle{background:#e0a030}span.high{background:#3b8e3b}"
    "tr.few td{color:#888}tr.few li.right,tr.few li.most{color:#888}";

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

// "1 раз", "3 раза", "5 раз".
std::string TimesText(int n) {
    const int last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 14;
    return std::to_string(n) + (!teen && last >= 2 && last <= 4 ? " раза" : " раз");
}

// The question's text, its lines as lines.
std::string QuestionHtml(const TQuestion& q) {
    std::string out;
    for (const char c : q.QuestionText) {
        out += c == '\r' ? std::string("<br/>") : Esc(std::string(1, c));
    }
    return out;
}

std::string QuestionRow(const TQuestionFigures& f) {
    static const TQuestionBank bank = BuildQuestionBank();
    const TQuestion& q = *bank[static_cast<std::size_t>(f.Question - 1)];
    const int percent = static_cast<int>(std::lround(100.0 * f.Facility()));
    std::string row = "<tr class=\"question" + std::string(f.TooFew() ? " few" : "") +
                      "\" data-question=\"" + std::to_string(f.Question) + "\" data-seen=\"" +
                      std::to_string(f.Seen) + "\" data-right=\"" + std::to_string(f.Right) +
                      "\"><td class=\"number\">" + std::to_string(f.Question) +
                      "</td>\n<td><div class=\"text\">" + QuestionHtml(q) + "</div>";
    if (q.Kind == TQuestionKind::qkNumber) {
        row += "<div class=\"answer\">" + Esc("Ответ: " + std::to_string(q.CorrectAnswers[0])) +
               "</div>";
    } else {
        const std::optional<TOptionChoice> most = f.MostChosenWrong();
        row += "<ol class=\"options\">";
        for (const TOptionChoice& option : f.Options) {
            const bool isMost = most && most->Option == option.Option && !f.TooFew();
            row += "<li" +
                   std::string(option.Right ? " class=\"right\""
                               : isMost     ? " class=\"most\""
                                            : "") +
                   " data-chosen=\"" + std::to_string(option.Chosen) + "\">" +
                   Esc(q.Answers[static_cast<std::size_t>(option.Option - 1)]) + " — " +
                   std::to_string(option.Chosen) + (option.Right ? " ✓" : "") + "</li>";
        }
        row += "</ol>";
    }
    row += "</td>\n<td>";
    if (f.TooFew()) {
        row += Esc("мало данных: видели " + TimesText(f.Seen) + " (нужно хотя бы " +
                   std::to_string(kFewestToJudge) + ")") +
               "<br/>" + Esc(std::to_string(f.Right) + " из " + std::to_string(f.Seen) + " верно");
    } else {
        const char* level = percent < 40 ? "low" : percent < 70 ? "middle" : "high";
        row += "<div class=\"facility\" title=\"" + std::to_string(percent) +
               " %\"><span class=\"" + level + "\" style=\"width:" + std::to_string(percent) +
               "%\"></span></div>" +
               Esc(std::to_string(f.Right) + " из " + std::to_string(f.Seen) + " верно (" +
                   std::to_string(percent) + " %)");
    }
    row += "</td><td class=\"number\">" +
           Esc(f.Discrimination && !f.TooFew() ? FixedText(*f.Discrimination, 2, ',') : "—") +
           "</td></tr>\n";
    return row;
}

std::string QuestionSection(const TQuestionTable& table) {
    std::string out =
        "<h2>" +
        Esc("Вопросы: " +
            (table.Group.empty() ? std::string("весь класс") : "группа " + table.Group)) +
        "</h2>\n<p class=\"about\">" +
        Esc("Попыток с записью ответов: " + std::to_string(table.Attempts) +
            " (у каждого студента учтена последняя). Самые трудные вопросы "
            "первыми; жирным красным — неверный вариант, который выбирали чаще "
            "всего.") +
        "</p>\n<table class=\"questions\">\n<thead><tr>" + Cell("th", "№") +
        Cell("th", "Вопрос и варианты ответа (сколько раз выбран)") +
        Cell("th", "Доля верных ответов") + Cell("th", "Различение") + "</tr></thead>\n<tbody>\n";
    for (const TQuestionFigures& q : table.Questions) {
        out += QuestionRow(q);
    }
    return out + "</tbody>\n</table>\n";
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

std::string FormatHtml(const TClassResults& results, const std::vector<TGroupSummary>& groups,
                       const std::vector<TQuestionTable>& questions, const TPageInfo& page) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                      "<title>" +
                      Esc(page.Title) + "</title>\n<style>" + std::string(kStyle) +
                      "</style>\n</head>\n<body>\n";
    out += "<h1>" + Esc(page.Title) + "</h1>\n";
    if (!page.Made.empty()) {
        out += "<p class=\"about made\">" + Esc("Отчёт составлен " + page.Made) + "</p>\n";
    }
    if (!page.Paths.empty()) {
        std::string paths;
        for (const std::string& path : page.Paths) {
            paths += (paths.empty() ? "" : ", ") + path;
        }
        out += "<p class=\"about paths\">" + Esc("Прочитаны: " + paths) + "</p>\n";
    }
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
    if (!results.OwnerWarnings.empty()) {
        out += "<h2>Учётные записи</h2>\n<ul class=\"checks\">\n";
        for (const std::string& warning : results.OwnerWarnings) {
            out += Cell("li", warning) + "\n";
        }
        out += "</ul>\n";
    }
    for (const TQuestionTable& table : questions) {
        out += QuestionSection(table);
    }
    out += "<h2>Все попытки</h2>\n<table class=\"results\">\n<thead><tr>";
    for (const char* head : {"Группа", "Фамилия", "Имя", "Дата", "Время", "Результат", "Попытка"}) {
        out += Cell("th", head);
    }
    if (results.OwnersTell) {
        out += Cell("th", "Учётная запись");
    }
    out += Cell("th", "Файл");
    out += "</tr></thead>\n<tbody>\n";
    for (const TResultEntry& e : results.Entries) {
        const std::string rowClass = e.Attempts == 1 ? "" : e.Counted ? "repeat counted" : "repeat";
        out += "<tr" + (rowClass.empty() ? "" : " class=\"" + rowClass + "\"") + ">" +
               Cell("td", e.Record.Group) + Cell("td", e.Record.Surname) +
               Cell("td", e.Record.FirstName) + Cell("td", MomentText(e, TMomentPart::Date)) +
               Cell("td", MomentText(e, TMomentPart::Time)) +
               Cell("td", ScoreText(e.Record.Score)) + Cell("td", AttemptText(e)) +
               (results.OwnersTell ? Cell("td", e.Owner) : std::string()) + Cell("td", e.File) +
               "</tr>\n";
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
    if (!results.SkippedAnswers.empty()) {
        out += "<h2>Записи ответов не учтены</h2>\n<table class=\"skipped-answers\">\n<thead><tr>" +
               Cell("th", "Файл") + Cell("th", "Причина") + "</tr></thead>\n<tbody>\n";
        for (const TSkippedFile& file : results.SkippedAnswers) {
            out += "<tr>" + Cell("td", file.File) + Cell("td", file.Reason) + "</tr>\n";
        }
        out += "</tbody>\n</table>\n";
    }
    return out + "</body>\n</html>\n";
}

} // namespace quiz::results
