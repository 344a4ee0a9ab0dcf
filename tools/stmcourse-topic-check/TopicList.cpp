#include "tools/stmcourse-topic-check/TopicList.h"

#include <cstdio>

namespace topiccheck {

namespace {

// A C++ string literal of UTF-8 text: quotes, backslashes and control bytes escaped.
std::string Literal(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            literal += octal;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

std::string TopicListHeader(const std::vector<std::string>& titles) {
    std::string header =
        "#pragma once\n"
        "// Written by stmcourse-topic-check from the title lines of the topic files\n"
        "// content/stmcourse/topics/t<k>.topic: edit those, not this file.\n\n"
        "#include <array>\n"
        "#include <string_view>\n\n"
        "namespace topics {\n\n"
        "inline constexpr int kTopicCount = " +
        std::to_string(titles.size()) +
        ";\n\n"
        "// The title of topic k (UTF-8) is kTopicTitles[k - 1]: the caption of its window\n"
        "// and of its entry in the theory index.\n"
        "inline constexpr std::array<std::string_view, kTopicCount> kTopicTitles = {\n";
    for (const std::string& title : titles) {
        header += "    " + Literal(title) + ",\n";
    }
    return header + "};\n\n} // namespace topics\n";
}

std::string ManualTitle(std::string_view title, int topic) {
    const std::string number = std::to_string(topic) + ". ";
    if (title.starts_with(number)) {
        title.remove_prefix(number.size());
    }
    return ReplaceAll(std::string(title), " - ", "-");
}

std::vector<std::string> CheckManualTable(std::string_view html, const std::string& source,
                                          const std::vector<std::string>& titles) {
    constexpr std::string_view kRow = "<tr><td>";
    constexpr std::string_view kCell = "</td><td>";
    std::vector<std::string> faults;
    std::size_t rows = 0;
    for (std::size_t at = html.find(kRow); at != std::string_view::npos;
         at = html.find(kRow, at + kRow.size())) {
        const std::size_t numberAt = at + kRow.size();
        const std::size_t cellAt = html.find(kCell, numberAt);
        const std::size_t titleAt =
            cellAt == std::string_view::npos ? cellAt : cellAt + kCell.size();
        const std::size_t titleEnd =
            titleAt == std::string_view::npos ? titleAt : html.find("</td>", titleAt);
        if (titleEnd == std::string_view::npos) {
            faults.push_back(source + ": a row of the table of topics has no title cell");
            break;
        }
        ++rows;
        const std::string number(html.substr(numberAt, cellAt - numberAt));
        const std::string title(html.substr(titleAt, titleEnd - titleAt));
        if (number != std::to_string(rows)) {
            faults.push_back(source + ": row " + std::to_string(rows) +
                             " of the table of topics is numbered \"" + number + "\"");
        } else if (rows > titles.size()) {
            faults.push_back(source + ": the table lists topic " + number +
                             ", but there are topics 1 to " + std::to_string(titles.size()) +
                             " only");
        } else if (const std::string expected =
                       ManualTitle(titles[rows - 1], static_cast<int>(rows));
                   title != expected) {
            faults.push_back(source + ": topic " + number + " is called \"" + title +
                             "\", but its title is \"" + titles[rows - 1] + "\" (in the manual \"" +
                             expected + "\")");
        }
    }
    if (rows < titles.size()) {
        faults.push_back(source + ": the table of topics lists " + std::to_string(rows) +
                         " topics, but there are " + std::to_string(titles.size()));
    }
    return faults;
}

} // namespace topiccheck
