#include "tools/alarmcourse-bank/BankListing.h"

#include "alarmcourse/quiz/QuizRun.h"

#include <charconv>
#include <map>

namespace quiz::bank {

namespace {

struct TKindNames {
    const char* Tsv;     // column of the tab-separated listing
    const char* Caption; // shown in the readable answer key
};

TKindNames NamesOf(TQuestionKind kind) {
    switch (kind) {
    case TQuestionKind::qkSingleChoice:
        return {"single", "один ответ"};
    case TQuestionKind::qkNumber:
        return {"number", "число"};
    case TQuestionKind::qkMultipleChoice:
        return {"multiple", "несколько ответов"};
    }
    return {"?", "?"};
}

std::string Replace(const std::string& text, char what, const std::string& with) {
    std::string out;
    for (char c : text) {
        if (c == what) {
            out += with;
        } else {
            out += c;
        }
    }
    return out;
}

std::string CorrectList(const TQuestion& q) {
    std::string list;
    for (int j = 1; j <= q.CorrectCount; ++j) {
        list += (j > 1 ? "," : "") + std::to_string(q.CorrectAnswers[Slot(j)]);
    }
    return list;
}

} // namespace

bool IsCorrectOption(const TQuestion& q, int option) {
    for (int j = 1; j <= q.CorrectCount; ++j) {
        if (q.CorrectAnswers[Slot(j)] == option) {
            return true;
        }
    }
    return false;
}

course::TResult<TBankOptions> ParseBankOptions(const std::vector<std::string>& args) {
    TBankOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--tsv") {
            options.Tsv = true;
        } else if (arg == "--moodle-xml") {
            options.MoodleXml = true;
        } else if (arg == "--gift") {
            options.Gift = true;
        } else if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--seed") {
            if (options.Seed) {
                return course::TError{"--seed указан дважды"};
            }
            if (i + 1 == args.size()) {
                return course::TError{"после --seed нужно число"};
            }
            const std::string& number = args[++i];
            std::uint32_t seed = 0;
            const auto [end, ec] =
                std::from_chars(number.data(), number.data() + number.size(), seed);
            if (number.empty() || ec != std::errc() || end != number.data() + number.size()) {
                return course::TError{"после --seed нужно целое число от 0 до 4294967295, а не \"" +
                                      number + "\""};
            }
            options.Seed = seed;
        } else {
            return course::TError{"неизвестный параметр \"" + arg + "\""};
        }
    }
    if (int(options.Tsv) + int(options.MoodleXml) + int(options.Gift) > 1) {
        return course::TError{"--tsv, --moodle-xml и --gift — разные форматы вывода, укажите один"};
    }
    if (options.Seed && (options.MoodleXml || options.Gift)) {
        return course::TError{"--moodle-xml и --gift выводят банк в исходном порядке (перемешивает "
                              "система обучения), --seed к ним не относится"};
    }
    return options;
}

std::string BankUsage(const std::string& program) {
    return "Использование: " + program +
           " [--seed N] [--tsv | --moodle-xml | --gift]\n"
           "Выводит 32 вопроса заключительного теста alarmcourse с правильными ответами.\n"
           "  --seed N  порядок, который даёт начало теста при начальном значении\n"
           "            генератора N (0..4294967295); студенту задаются вопросы 1-10\n"
           "  --tsv     по строке на позицию, через табуляцию: позиция, номер до\n"
           "            перемешивания, вид, правильные ответы, вопрос, варианты через \" | \"\n"
           "  --moodle-xml  банк в формате Moodle XML для импорта в систему обучения\n"
           "  --gift        банк в формате GIFT для импорта в систему обучения\n";
}

std::vector<TListedQuestion> ListBank(std::optional<std::uint32_t> seed) {
    TQuizRun run;
    if (seed) {
        TLcgRandom random(*seed);
        run.StartTest(random);
    }
    std::map<std::string, int> origins;
    const TQuestionBank built = BuildQuestionBank();
    for (int p = 1; p <= kBankSize; ++p) {
        origins[built[Slot(p)]->QuestionText] = p;
    }
    std::vector<TListedQuestion> listed;
    for (int p = 1; p <= kBankSize; ++p) {
        const TQuestion& q = run.Question(p);
        listed.push_back({origins.at(q.QuestionText), q});
    }
    return listed;
}

std::string FormatAnswerKey(const std::vector<TListedQuestion>& bank,
                            std::optional<std::uint32_t> seed) {
    std::string out;
    if (seed) {
        out += "Порядок теста при начальном значении генератора " + std::to_string(*seed) +
               ": студенту задаются вопросы 1-10.\n";
    } else {
        out += "Банк вопросов заключительного теста в исходном порядке.\n";
    }
    out += "Правильные ответы отмечены знаком *.\n";
    const std::string indent = "\n    ";
    for (std::size_t p = 1; p <= bank.size(); ++p) {
        const TListedQuestion& item = bank[p - 1];
        const TQuestion& q = item.Question;
        out += "\n" + std::to_string(p) + ". [" + NamesOf(q.Kind).Caption;
        if (seed) {
            out += ", в банке № " + std::to_string(item.Origin);
        }
        out += "]" + indent + Replace(q.QuestionText, '\r', indent) + "\n";
        if (q.Kind == TQuestionKind::qkNumber) {
            out += "  * ответ: " + std::to_string(q.CorrectAnswers[0]) + "\n";
            continue;
        }
        for (int k = 1; k <= q.AnswerCount; ++k) {
            out += std::string(IsCorrectOption(q, k) ? "  * " : "    ") + std::to_string(k) + ") " +
                   Replace(q.Answers[Slot(k)], '\r', indent + "   ") + "\n";
        }
    }
    return out;
}

std::string FormatTsv(const std::vector<TListedQuestion>& bank) {
    std::string out;
    for (std::size_t p = 1; p <= bank.size(); ++p) {
        const TListedQuestion& item = bank[p - 1];
        const TQuestion& q = item.Question;
        out += std::to_string(p) + "\t" + std::to_string(item.Origin) + "\t" + NamesOf(q.Kind).Tsv +
               "\t" + CorrectList(q) + "\t" + Replace(q.QuestionText, '\r', "\\r") + "\t";
        for (int k = 1; k <= q.AnswerCount; ++k) {
            out += (k > 1 ? " | " : "") + Replace(q.Answers[Slot(k)], '\r', "\\r");
        }
        out += "\n";
    }
    return out;
}

} // namespace quiz::bank
