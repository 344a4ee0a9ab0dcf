#include "alarmcourse/quiz/AnswerRecord.h"

#include "common/files/FileWriter.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <map>

namespace quiz {

namespace {

constexpr std::size_t kFields = 7;

const char* KindName(TQuestionKind kind) {
    switch (kind) {
    case TQuestionKind::qkSingleChoice:
        return "single";
    case TQuestionKind::qkNumber:
        return "number";
    case TQuestionKind::qkMultipleChoice:
        return "multiple";
    }
    return "single";
}

std::string NumberList(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out += (i > 0 ? "," : "") + std::to_string(numbers[i]);
    }
    return out;
}

// The bank as built, which the record's numbers refer to, and each question's
// position in it by its text (the texts are all different).
struct TBuiltBank {
    TQuestionBank Bank = BuildQuestionBank();
    std::map<std::string_view, int> Positions;

    TBuiltBank() {
        for (int p = 1; p <= kBankSize; ++p) {
            Positions[Bank[static_cast<std::size_t>(p - 1)]->QuestionText] = p;
        }
    }
    const TQuestion& Question(int number) const {
        return *Bank[static_cast<std::size_t>(number - 1)];
    }
};

const TBuiltBank& BuiltBank() {
    static const TBuiltBank bank;
    return bank;
}

// The bank's number of the shown option with this text.
int BankOption(const TQuestion& built, const std::string& text) {
    for (int k = 1; k <= built.AnswerCount; ++k) {
        if (built.Answers[static_cast<std::size_t>(k - 1)] == text) {
            return k;
        }
    }
    assert(false && "an option that the bank does not hold");
    return 0;
}

// Whether the chosen options or the number are what the bank's key asks.
bool IsRight(const TQuestion& built, const TAskedQuestion& asked) {
    if (built.Kind == TQuestionKind::qkNumber) {
        return asked.Number == built.CorrectAnswers[0];
    }
    std::array<int, kMaxAnswers> correct{};
    const auto count = static_cast<std::size_t>(built.CorrectCount);
    std::copy_n(built.CorrectAnswers.begin(), count, correct.begin());
    for (std::size_t i = 1; i < count; ++i) { // a few numbers: in order by insertion
        for (std::size_t j = i; j > 0 && correct[j - 1] > correct[j]; --j) {
            std::swap(correct[j - 1], correct[j]);
        }
    }
    return std::equal(asked.Chosen.begin(), asked.Chosen.end(), correct.begin(),
                      correct.begin() + static_cast<std::ptrdiff_t>(count));
}

// The part of text up to the separator, which it consumes with the separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::size_t end = text.find(separator);
    const std::string_view part = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return part;
}

using TFields = std::array<std::string_view, kFields>;

// The fields of a line; false when it has another number of them (count).
bool SplitFields(std::string_view line, TFields& fields, std::size_t& count) {
    count = 0;
    for (;;) {
        const std::size_t end = line.find('\t');
        if (count < kFields) {
            fields[count] = line.substr(0, end);
        }
        ++count;
        if (end == std::string_view::npos) {
            return count == kFields;
        }
        line.remove_prefix(end + 1);
    }
}

template <typename T> std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end || text.front() == '+') {
        return std::nullopt;
    }
    return value;
}

// "4,1,2" into numbers (the empty text: none); false when a part is no number or
// there are more than a question's options.
bool NumberListOf(std::string_view text, std::vector<int>& numbers) {
    numbers.clear();
    if (text.empty()) {
        return true;
    }
    numbers.reserve(static_cast<std::size_t>(kMaxAnswers));
    for (;;) {
        const bool last = text.find(',') == std::string_view::npos;
        const std::optional<int> number = WholeNumber<int>(TakeUntil(text, ','));
        if (!number || numbers.size() == static_cast<std::size_t>(kMaxAnswers)) {
            return false;
        }
        numbers.push_back(*number);
        if (last) {
            return true;
        }
    }
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 30;
    std::string shown;
    for (const char c : text.substr(0, kShown)) {
        shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    return "«" + shown + (text.size() > kShown ? "…" : "") + "»";
}

// One line of the record, checked against the bank; the reason on failure.
course::TResult<TAskedQuestion> ParseLine(const TFields& fields) {
    TAskedQuestion asked;
    const std::optional<int> number = WholeNumber<int>(fields[2]);
    if (!number || *number < 1 || *number > kBankSize) {
        return course::TError{"номер вопроса " + Quoted(fields[2]) + " — не число от 1 до 32"};
    }
    asked.Question = *number;
    const TQuestion& built = BuiltBank().Question(asked.Question);
    asked.Kind = built.Kind;
    if (fields[3] != KindName(built.Kind)) {
        return course::TError{"вид " + Quoted(fields[3]) + " не совпадает с видом вопроса " +
                              std::to_string(asked.Question) + " в банке («" +
                              KindName(built.Kind) + "»)"};
    }
    // The options: each of 1..AnswerCount once.
    bool permutation = NumberListOf(fields[4], asked.Options) &&
                       asked.Options.size() == static_cast<std::size_t>(built.AnswerCount);
    unsigned seen = 0;
    for (const int option : asked.Options) {
        permutation = permutation && option >= 1 && option <= built.AnswerCount &&
                      (seen & (1u << option)) == 0;
        seen |= permutation ? 1u << option : 0u;
    }
    if (!permutation) {
        return course::TError{
            "варианты " + Quoted(fields[4]) + " — не перестановка вариантов вопроса " +
            std::to_string(asked.Question) + " (их " + std::to_string(built.AnswerCount) + ")"};
    }
    if (built.Kind == TQuestionKind::qkNumber) {
        const std::optional<std::int32_t> typed = WholeNumber<std::int32_t>(fields[5]);
        if (!typed) {
            return course::TError{"ответ " + Quoted(fields[5]) + " — не целое число"};
        }
        asked.Number = *typed;
    } else {
        const std::size_t most = built.Kind == TQuestionKind::qkSingleChoice
                                     ? 1
                                     : static_cast<std::size_t>(built.AnswerCount);
        bool fits = NumberListOf(fields[5], asked.Chosen) && asked.Chosen.size() <= most;
        for (std::size_t i = 0; i < asked.Chosen.size(); ++i) {
            fits = fits && asked.Chosen[i] >= 1 && asked.Chosen[i] <= built.AnswerCount &&
                   (i == 0 || asked.Chosen[i - 1] < asked.Chosen[i]);
        }
        if (!fits) {
            return course::TError{"ответ " + Quoted(fields[5]) +
                                  " — не варианты вопроса по возрастанию"};
        }
    }
    if (fields[6] != "0" && fields[6] != "1") {
        return course::TError{"отметка " + Quoted(fields[6]) + " — не 0 и не 1"};
    }
    asked.Right = fields[6] == "1";
    if (asked.Right != IsRight(built, asked)) {
        return course::TError{asked.Right ? "ответ отмечен верным, а по ключу он неверен"
                                          : "ответ отмечен неверным, а по ключу он верен"};
    }
    return asked;
}

} // namespace

int TAnswerRecord::Score() const {
    return static_cast<int>(std::count_if(Questions.begin(), Questions.end(),
                                          [](const TAskedQuestion& q) { return q.Right; }));
}

TAnswerRecord AnswerRecordOf(const TQuizRun& run, std::uint32_t seed) {
    const TBuiltBank& bank = BuiltBank();
    TAnswerRecord record;
    record.Seed = seed;
    for (int p = 1; p <= kAskedQuestions; ++p) {
        const TQuestion& q = run.Question(p);
        TAskedQuestion asked;
        asked.Question = bank.Positions.at(q.QuestionText);
        asked.Kind = q.Kind;
        const TQuestion& built = bank.Question(asked.Question);
        for (int k = 1; k <= q.AnswerCount; ++k) {
            asked.Options.push_back(BankOption(built, q.Answers[static_cast<std::size_t>(k - 1)]));
        }
        switch (q.Kind) {
        case TQuestionKind::qkSingleChoice:
            if (q.GivenAnswers[0] >= 1 && q.GivenAnswers[0] <= q.AnswerCount) {
                asked.Chosen.push_back(
                    asked.Options[static_cast<std::size_t>(q.GivenAnswers[0] - 1)]);
            }
            break;
        case TQuestionKind::qkNumber:
            asked.Number = q.GivenAnswers[0];
            break;
        case TQuestionKind::qkMultipleChoice:
            for (int k = 1; k <= q.AnswerCount; ++k) {
                if (q.GivenAnswers[static_cast<std::size_t>(k - 1)] == 1) {
                    asked.Chosen.push_back(asked.Options[static_cast<std::size_t>(k - 1)]);
                }
            }
            std::sort(asked.Chosen.begin(), asked.Chosen.end());
            break;
        }
        asked.Right = q.Score == 1.0;
        record.Questions.push_back(std::move(asked));
    }
    return record;
}

std::string FormatAnswerRecord(const TAnswerRecord& record) {
    std::string out = std::string(kAnswerRecordHeader) + "\n";
    for (std::size_t i = 0; i < record.Questions.size(); ++i) {
        const TAskedQuestion& q = record.Questions[i];
        out +=
            std::to_string(record.Seed) + "\t" + std::to_string(i + 1) + "\t" +
            std::to_string(q.Question) + "\t" + KindName(q.Kind) + "\t" + NumberList(q.Options) +
            "\t" +
            (q.Kind == TQuestionKind::qkNumber ? std::to_string(q.Number) : NumberList(q.Chosen)) +
            "\t" + (q.Right ? "1" : "0") + "\n";
    }
    return out;
}

course::TResult<TAnswerRecord> ParseAnswerRecord(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    // Line ends LF or CR LF; blank lines at the end are none.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    const auto takeLine = [&text] {
        std::string_view line = TakeUntil(text, '\n');
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return line;
    };
    if (text.empty() || takeLine() != kAnswerRecordHeader) {
        return course::TError{"первая строка — не заголовок записи ответов «" +
                              std::string(kAnswerRecordHeader.substr(0, 13)) + "…»"};
    }
    const std::size_t lines =
        text.empty() ? 0 : 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (lines != kAskedQuestions) {
        return course::TError{"строк с вопросами: " + std::to_string(lines) + ", а в записи их " +
                              std::to_string(kAskedQuestions)};
    }
    TAnswerRecord record;
    record.Questions.reserve(kAskedQuestions);
    std::array<int, kBankSize + 1> seenOn{};
    for (int i = 1; i <= kAskedQuestions; ++i) {
        const auto place = [i] { return "строка " + std::to_string(i + 1) + ": "; };
        TFields fields;
        std::size_t count = 0;
        if (!SplitFields(takeLine(), fields, count)) {
            return course::TError{place() + "полей " + std::to_string(count) + ", а нужно " +
                                  std::to_string(kFields)};
        }
        const std::optional<std::uint32_t> seed = WholeNumber<std::uint32_t>(fields[0]);
        if (!seed || (i > 1 && *seed != record.Seed)) {
            return course::TError{place() + "начальное значение " + Quoted(fields[0]) +
                                  (seed ? " не то, что в строке 2" : " — не число")};
        }
        record.Seed = *seed;
        if (WholeNumber<int>(fields[1]) != i || fields[1].front() == '0') {
            return course::TError{place() + "позиция " + Quoted(fields[1]) + ", а должна быть " +
                                  std::to_string(i)};
        }
        auto asked = ParseLine(fields);
        if (!asked) {
            return course::TError{place() + asked.ErrorMessage()};
        }
        int& seen = seenOn[static_cast<std::size_t>(asked.Value().Question)];
        if (seen != 0) {
            return course::TError{place() + "вопрос " + std::to_string(asked.Value().Question) +
                                  " уже был в строке " + std::to_string(seen)};
        }
        seen = i + 1;
        record.Questions.push_back(std::move(asked).Value());
    }
    return record;
}

std::filesystem::path AnswerRecordPath(const std::filesystem::path& resultFile) {
    std::filesystem::path record = resultFile;
    record.replace_extension();
    record += std::string(kAnswerRecordSuffix);
    return record;
}

course::TResult<std::filesystem::path> WriteAnswerRecord(const std::filesystem::path& resultFile,
                                                         const TAnswerRecord& record) {
    const auto written =
        course::files::WriteNewFile(AnswerRecordPath(resultFile), FormatAnswerRecord(record));
    if (!written) {
        return course::TError{written.ErrorMessage()};
    }
    return written.Value();
}

} // namespace quiz
