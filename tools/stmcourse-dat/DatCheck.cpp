#include "tools/stmcourse-dat/DatCheck.h"

#include "stmcourse/engine/AnswerRule.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace stmdat {

namespace {

std::string Shown(const std::string& text) {
    return "\"" + text + "\"";
}

// A blank a student cannot see at the start or end of a typed answer: a space, a
// tab, a line break or a no-break space (UTF-8 C2 A0).
bool HasOuterBlank(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    return !text.empty() && (blank(text.front()) || blank(text.back()) ||
                             text.starts_with("\xC2\xA0") || text.ends_with("\xC2\xA0"));
}

// Part of a word: a Latin letter, or any byte of a non-ASCII UTF-8 character (the
// Cyrillic letters; "V1" and "бит3" hold no number of their own).
bool WordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0x80;
}

// The numbers of an option that stand free of letters before them ("2,048
// Мбит/с", "бит 3", "в строке 4", "0110", "от 0 до 782"), each with a decimal
// comma or point; a comma followed by a blank parts two numbers ("V1, V2" has none).
std::vector<double> OptionNumbers(const std::string& text) {
    std::vector<double> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])) ||
            (i > 0 && WordByte(text[i - 1]))) {
            continue;
        }
        std::string number;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            number += text[i];
        }
        if (i + 1 < text.size() && (text[i] == ',' || text[i] == '.') &&
            std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            number += '.';
            for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
                number += text[i];
            }
        }
        double value = 0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        numbers.push_back(value);
    }
    return numbers;
}

// Where the correct value of a three-choice item with three different numeric
// options lies among them: 0 smallest, 1 middle, 2 largest; nothing for other
// items. Options compare by their numbers in turn, so that ranges that share
// their first number ("от 0 до 139", "от 0 до 782") still differ.
std::optional<int> CorrectValueRank(const TItemSource& item, int correct) {
    std::array<std::vector<double>, 3> values{};
    for (std::size_t k = 0; k < 3; ++k) {
        values[k] = OptionNumbers(item.Options[k]);
        if (values[k].empty()) {
            return std::nullopt;
        }
    }
    const std::vector<double>& right = values[static_cast<std::size_t>(correct - 1)];
    int below = 0;
    int same = 0;
    for (const std::vector<double>& value : values) {
        below += value < right ? 1 : 0;
        same += value == right ? 1 : 0;
    }
    if (same != 1 || values[0] == values[1] || values[1] == values[2] || values[0] == values[2]) {
        return std::nullopt;
    }
    return below;
}

// Items with numeric options are few enough to be learnt by heart below this.
constexpr int kNumericItemsForAPattern = 3;

// How many of `items` numeric items may have their correct value in one place
// (smallest, middle or largest) before a student who always picks that place
// does better than by chance: 40 %, or the even share where no spread keeps
// every place at 40 % (one of two, two of four, three of seven).
int MostInOnePlace(int items) {
    return std::max(2 * items / 5, (items + 2) / 3);
}

const char* const kPlaceName[3] = {"наименьшее", "среднее", "наибольшее"};

} // namespace

TCheckReport CheckAssessment(const TAssessmentSource& source) {
    TCheckReport report;
    int typed = 0;
    int twoChoice = 0;
    int threeChoice = 0;
    std::array<int, 4> twoAt{};     // correct position of the two-choice items, [1..2]
    std::array<int, 4> threeAt{};   // of the three-choice items, [1..3]
    std::array<int, 3> numericAt{}; // correct value of numeric three-choice items: smallest,
                                    // middle, largest
    std::array<std::vector<std::string>, 3> numericItemsAt; // their names, by place
    for (int v = 1; v <= source.Variants; ++v) {
        for (int q = 1; q <= 10; ++q) {
            const TItemSource& item = source.Item(v, q);
            const std::string place = ItemName(v, q) + ": ";
            const stm::TAnswerRule rule = stm::AnswerRuleOf(item.Kind, item.Correct);
            if (rule.Mode == stm::TAnswerMode::amTyped) {
                ++typed;
                if (item.Options[0].empty()) {
                    report.Warnings.push_back(place + "ожидаемый ответ (option 1) пуст");
                } else if (HasOuterBlank(item.Options[0])) {
                    report.Warnings.push_back(place + "в ожидаемом ответе " +
                                              Shown(item.Options[0]) +
                                              " есть пробелы в начале или в конце, которых "
                                              "студент не видит");
                }
                continue;
            }
            if (rule.Choices == 0) {
                report.Unanswerable.push_back(place + "вид ответа (kind) " + Shown(item.Kind) +
                                              " — не \"1\", не \"2\" и не \"3\"");
                continue;
            }
            const int choices = rule.Choices;
            const int correct = rule.CorrectChoice;
            ++(choices == 2 ? twoChoice : threeChoice);
            if (correct == 0) {
                if (choices == 2 && item.Correct == "3") {
                    report.Unanswerable.push_back(
                        place + "при виде \"2\" есть только варианты ответа 1 и 2, а верным "
                                "указан \"3\"");
                } else {
                    report.Unanswerable.push_back(
                        place + "верный ответ (correct) " + Shown(item.Correct) +
                        " — не один из вариантов ответа 1.." + std::to_string(choices));
                }
                continue;
            }
            (choices == 2 ? twoAt : threeAt)[static_cast<std::size_t>(correct)]++;
            if (choices == 3) {
                if (const std::optional<int> rank = CorrectValueRank(item, correct)) {
                    numericAt[static_cast<std::size_t>(*rank)]++;
                    numericItemsAt[static_cast<std::size_t>(*rank)].push_back(ItemName(v, q));
                }
            }
            for (int k = 1; k <= choices; ++k) {
                if (item.Options[static_cast<std::size_t>(k - 1)].empty()) {
                    report.Warnings.push_back(place + "у варианта ответа " + std::to_string(k) +
                                              " нет текста");
                }
            }
        }
    }
    const int items = source.Variants * 10;
    report.Summary.push_back(
        "заданий: " + std::to_string(items) + "; с вводом ответа: " + std::to_string(typed) +
        ", с двумя вариантами ответа: " + std::to_string(twoChoice) +
        ", с тремя: " + std::to_string(threeChoice) +
        "; нельзя ответить верно: " + std::to_string(report.Unanswerable.size()));
    report.Summary.push_back("верный ответ заданий с двумя вариантами: 1: " +
                             std::to_string(twoAt[1]) + ", 2: " + std::to_string(twoAt[2]));
    report.Summary.push_back(
        "верный ответ заданий с тремя вариантами: 1: " + std::to_string(threeAt[1]) +
        ", 2: " + std::to_string(threeAt[2]) + ", 3: " + std::to_string(threeAt[3]));
    const int numericItems = numericAt[0] + numericAt[1] + numericAt[2];
    if (numericItems > 0) {
        report.Summary.push_back("верное значение в заданиях с тремя числами: наименьшее: " +
                                 std::to_string(numericAt[0]) +
                                 ", среднее: " + std::to_string(numericAt[1]) +
                                 ", наибольшее: " + std::to_string(numericAt[2]));
    }
    for (std::size_t place = 0; place < 3; ++place) {
        if (numericItems < kNumericItemsForAPattern ||
            numericAt[place] <= MostInOnePlace(numericItems)) {
            continue;
        }
        std::string names;
        for (const std::string& name : numericItemsAt[place]) {
            names += (names.empty() ? "" : "; ") + name;
        }
        const std::string placeName = kPlaceName[place];
        report.Warnings.push_back(
            "верное значение — " + placeName + " в " + std::to_string(numericAt[place]) + " из " +
            std::to_string(numericItems) + " заданий с тремя числами: кто всегда выбирает " +
            placeName + " число, отвечает на них верно (" + names + ")");
    }
    const int choiceItems = twoAt[1] + twoAt[2] + threeAt[1] + threeAt[2] + threeAt[3];
    for (int k = 1; k <= 3; ++k) {
        const int here = twoAt[static_cast<std::size_t>(k)] + threeAt[static_cast<std::size_t>(k)];
        if (choiceItems >= 2 && here == choiceItems) {
            report.Warnings.push_back("во всех заданиях с выбором верен вариант ответа " +
                                      std::to_string(k));
        }
    }
    return report;
}

} // namespace stmdat
