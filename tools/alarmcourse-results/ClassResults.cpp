#include "tools/alarmcourse-results/ClassResults.h"

#include "common/cp1251/Utf8.h"
#include "common/files/FileReader.h"
#include "common/syserr/SystemReason.h"
#include "tools/alarmcourse-results/FileOwner.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <unordered_set>

namespace quiz::results {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxFolderDepth = 64;

char32_t LowerLetter(char32_t ch) {
    if ((ch >= U'A' && ch <= U'Z') || (ch >= U'А' && ch <= U'Я')) {
        return ch + 0x20;
    }
    if (ch == U'Ё') {
        return U'ё';
    }
    return ch;
}

// Letters in Russian alphabetical order whatever their case (ё between е and ж),
// blanks collapsed; with sameStudent, ё counts as е.
std::u32string Key(std::string_view text, bool sameStudent) {
    std::u32string key;
    bool blank = false;
    for (const char32_t raw : course::Utf8ToUtf32(text)) {
        if (raw == U' ' || raw == U'\t') {
            blank = !key.empty();
            continue;
        }
        if (blank) {
            key += static_cast<char32_t>(U' ' * 2);
            blank = false;
        }
        const char32_t ch = LowerLetter(raw);
        if (ch == U'ё') {
            key += static_cast<char32_t>(sameStudent ? U'е' * 2 : U'е' * 2 + 1);
        } else {
            key += static_cast<char32_t>(ch * 2);
        }
    }
    return key;
}

using TStudentKey = std::tuple<std::u32string, std::u32string, std::u32string>;

TStudentKey StudentKey(const TResultRecord& r) {
    return {Key(r.Group, true), Key(r.Surname, true), Key(r.FirstName, true)};
}

// When the attempt was finished, for ordering: an unknown time comes first.
auto TimeKey(const TResultEntry& e) {
    const std::optional<TResultName>& name = e.Record.Name;
    if (!name) {
        return std::make_tuple(0, 0, 0, 0, 0, 0, 0, 0);
    }
    const TDateTime& t = name->Finished;
    return std::make_tuple(1, t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second, name->Copy);
}

std::string Shown(const fs::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

TFileOutcome Problem(const fs::path& path, std::string reason) {
    return {Shown(path), course::TError{std::move(reason)}, {}, std::nullopt};
}

// Whether the native name ends in suffix, whatever the case of its ASCII letters.
bool EndsWith(const fs::path::string_type& name, std::string_view suffix) {
    if (name.size() < suffix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const auto c = name[name.size() - suffix.size() + i];
        const auto lower = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
        if (lower != static_cast<unsigned char>(suffix[i])) {
            return false;
        }
    }
    return true;
}

bool IsTxt(const fs::path& path) {
    return EndsWith(path.native(), ".txt");
}

bool IsAnswerRecord(const fs::path& path) {
    return EndsWith(path.native(), kAnswerRecordSuffix);
}

// The result file of a record: ".answers.tsv" replaced by ".txt".
fs::path ResultFileOf(const fs::path& record) {
    const std::string name = PathUtf8(record.filename());
    return record.parent_path() /
           Utf8Path(name.substr(0, name.size() - kAnswerRecordSuffix.size()) + ".txt");
}

// The record beside a result file: its ".txt" replaced by ".answers.tsv", in the
// native form the walk keeps the records in.
fs::path::string_type RecordOf(const fs::path& resultFile) {
    fs::path::string_type name = resultFile.native();
    name.resize(name.size() - 4);
    for (const char c : kAnswerRecordSuffix) {
        name += static_cast<fs::path::value_type>(c);
    }
    return name;
}

TAnswersOutcome ReadAnswers(const fs::path& path) {
    const auto bytes = course::files::ReadWholeFile(path);
    if (!bytes) {
        return {Shown(path), course::TError{"файл не читается: " + bytes.Error().Reason}};
    }
    return {Shown(path), ParseAnswerRecord(bytes.Value())};
}

TFileOutcome ReadOne(const fs::path& path, const std::optional<fs::path>& answers) {
    TFileOutcome outcome{Shown(path), course::TError{}, FileOwner(path), std::nullopt};
    const auto bytes = course::files::ReadWholeFile(path);
    if (!bytes) {
        outcome.Record = course::TError{"файл не читается: " + bytes.Error().Reason};
        return outcome;
    }
    outcome.Record = ReadResultFile(bytes.Value(), PathUtf8(path.filename()));
    if (answers) {
        outcome.Answers = ReadAnswers(*answers);
    }
    return outcome;
}

void Walk(const fs::path& folder, int depth, std::vector<fs::path>& files,
          std::vector<fs::path>& records, std::vector<TFileOutcome>& problems) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        if (PathUtf8(path.filename()).starts_with(".")) {
            continue;
        }
        std::error_code typeError;
        if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
            if (depth < kMaxFolderDepth) {
                Walk(path, depth + 1, files, records, problems);
            }
        } else if (IsTxt(path) && it->is_regular_file(typeError)) {
            files.push_back(path);
        } else if (IsAnswerRecord(path) && it->is_regular_file(typeError)) {
            records.push_back(path);
        }
    }
    if (ec) {
        problems.push_back(
            Problem(folder, "папка не читается: " + course::SystemReasonText(ec.value())));
    }
}

} // namespace

std::vector<TFileOutcome> ReadResultPaths(const std::vector<fs::path>& paths) {
    std::vector<fs::path> files;
    std::vector<fs::path> records;
    std::set<fs::path::string_type> named; // result files named on their own
    std::vector<TFileOutcome> outcomes;
    for (const fs::path& path : paths) {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (fs::is_directory(status)) {
            Walk(path, 0, files, records, outcomes);
        } else if (fs::is_regular_file(status)) {
            (IsAnswerRecord(path) ? records : files).push_back(path);
            named.insert(path.native());
        } else {
            const std::string reason = status.type() == fs::file_type::not_found
                                           ? "нет такого файла или папки"
                                       : ec ? course::SystemReasonText(ec.value())
                                            : "не файл и не папка";
            outcomes.push_back(Problem(path, reason));
        }
    }
    // In the order of their names (which byte order gives as well as any, and fast).
    const auto byName = [](const fs::path& a, const fs::path& b) {
        return a.native() < b.native();
    };
    const auto sameName = [](const fs::path& a, const fs::path& b) {
        return a.native() == b.native();
    };
    std::sort(files.begin(), files.end(), byName);
    files.erase(std::unique(files.begin(), files.end(), sameName), files.end());
    std::unordered_set<fs::path::string_type> unclaimed;
    unclaimed.reserve(records.size());
    for (fs::path& record : records) {
        unclaimed.insert(std::move(record).native());
    }
    for (const fs::path& file : files) {
        const fs::path::string_type record = RecordOf(file);
        std::error_code ec;
        const bool beside = unclaimed.erase(record) > 0 ||
                            (named.count(file.native()) > 0 && fs::is_regular_file(record, ec));
        outcomes.push_back(ReadOne(file, beside ? std::optional<fs::path>(record) : std::nullopt));
    }
    std::vector<fs::path::string_type> orphans(unclaimed.begin(), unclaimed.end());
    std::sort(orphans.begin(), orphans.end());
    for (const fs::path::string_type& record : orphans) {
        outcomes.push_back(Problem(record, "запись ответов без своего файла результата «" +
                                               PathUtf8(ResultFileOf(fs::path(record)).filename()) +
                                               "»"));
    }
    return outcomes;
}

namespace {

// "Иванов Пётр (РС-21)" as the warnings name a student.
std::string StudentName(const TResultRecord& r) {
    return r.Surname + " " + r.FirstName + " (" + r.Group + ")";
}

// At most five names, then how many more.
std::string NameList(const std::vector<std::string>& names) {
    constexpr std::size_t kShown = 5;
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i) {
        out += (i > 0 ? ", " : "") + names[i];
    }
    if (names.size() > kShown) {
        out += " и ещё " + std::to_string(names.size() - kShown);
    }
    return out;
}

// One account behind several students, or one student behind several accounts.
void CheckOwners(TClassResults& results) {
    std::map<std::string, std::map<TStudentKey, std::string>> studentsOf; // by owner
    std::map<TStudentKey, std::pair<std::string, std::set<std::string>>> ownersOf;
    for (const TResultEntry& e : results.Entries) {
        if (e.Owner.empty()) {
            continue;
        }
        const TStudentKey key = StudentKey(e.Record);
        studentsOf[e.Owner].emplace(key, StudentName(e.Record));
        auto& [name, owners] = ownersOf[key];
        name = name.empty() ? StudentName(e.Record) : name;
        owners.insert(e.Owner);
    }
    results.OwnersTell = studentsOf.size() > 1;
    if (!results.OwnersTell) {
        return;
    }
    for (const auto& [owner, students] : studentsOf) {
        if (students.size() > 1) {
            std::vector<std::string> names;
            for (const auto& [key, name] : students) {
                names.push_back(name);
            }
            results.OwnerWarnings.push_back(
                "проверьте: учётная запись «" + owner +
                "» записала результаты нескольких студентов: " + NameList(names));
        }
    }
    for (const auto& [key, student] : ownersOf) {
        if (student.second.size() > 1) {
            results.OwnerWarnings.push_back(
                "проверьте: результаты студента " + student.first +
                " записаны разными учётными записями: " +
                NameList(std::vector<std::string>(student.second.begin(), student.second.end())));
        }
    }
}

} // namespace

std::string FoldedText(std::string_view text) {
    bool blank = false;
    std::string out;
    for (const char32_t raw : course::Utf8ToUtf32(text)) {
        if (raw == U' ' || raw == U'\t') {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        const char32_t ch = LowerLetter(raw);
        course::AppendUtf8(out, ch == U'ё' ? U'е' : ch);
    }
    return out;
}

std::string StudentKeyText(const TResultRecord& record) {
    return FoldedText(record.Surname) + "|" + FoldedText(record.FirstName) + "|" +
           FoldedText(record.Group);
}

TClassResults RollUp(std::vector<TFileOutcome> files) {
    TClassResults results;
    for (TFileOutcome& file : files) {
        if (!file.Record) {
            results.Skipped.push_back({std::move(file.File), file.Record.ErrorMessage()});
            continue;
        }
        TResultEntry entry;
        entry.File = std::move(file.File);
        entry.Record = std::move(file.Record).Value();
        entry.Owner = std::move(file.Owner);
        if (file.Answers) {
            TAnswersOutcome& answers = *file.Answers;
            if (!answers.Record) {
                results.SkippedAnswers.push_back({answers.File, answers.Record.ErrorMessage()});
            } else if (answers.Record.Value().Score() != entry.Record.Score) {
                results.SkippedAnswers.push_back(
                    {answers.File,
                     "верных ответов в записи " + std::to_string(answers.Record.Value().Score()) +
                         ", а в файле результата " + std::to_string(entry.Record.Score)});
            } else {
                entry.Answers = std::move(answers.Record).Value();
            }
        }
        results.Entries.push_back(std::move(entry));
    }
    const auto byFile = [](const auto& a, const auto& b) { return a.File < b.File; };
    std::sort(results.Skipped.begin(), results.Skipped.end(), byFile);
    std::sort(results.SkippedAnswers.begin(), results.SkippedAnswers.end(), byFile);
    // One student's attempts stand together in the order of time, however each
    // spells the name.
    using TSortKey = std::tuple<std::u32string, std::u32string, std::u32string,
                                decltype(TimeKey(results.Entries.front())), std::string>;
    std::vector<std::pair<TSortKey, std::size_t>> order;
    for (std::size_t i = 0; i < results.Entries.size(); ++i) {
        const TResultEntry& e = results.Entries[i];
        order.push_back({{Key(e.Record.Group, true), Key(e.Record.Surname, true),
                          Key(e.Record.FirstName, true), TimeKey(e), e.File},
                         i});
    }
    std::sort(order.begin(), order.end());
    std::vector<TResultEntry> sorted;
    sorted.reserve(order.size());
    for (const auto& [key, i] : order) {
        sorted.push_back(std::move(results.Entries[i]));
    }
    results.Entries = std::move(sorted);
    // The attempts of one student, in the order of time; the last one counts.
    std::map<TStudentKey, std::vector<TResultEntry*>> students;
    for (TResultEntry& entry : results.Entries) {
        students[StudentKey(entry.Record)].push_back(&entry);
    }
    for (auto& [key, attempts] : students) {
        std::stable_sort(attempts.begin(), attempts.end(), [](const auto* a, const auto* b) {
            return std::make_tuple(TimeKey(*a), a->File) < std::make_tuple(TimeKey(*b), b->File);
        });
        const int count = static_cast<int>(attempts.size());
        for (int i = 0; i < count; ++i) {
            attempts[static_cast<std::size_t>(i)]->Attempt = i + 1;
            attempts[static_cast<std::size_t>(i)]->Attempts = count;
            attempts[static_cast<std::size_t>(i)]->Counted = i + 1 == count;
        }
        ++results.Students;
        results.StudentsWithSeveralAttempts += count > 1 ? 1 : 0;
    }
    CheckOwners(results);
    return results;
}

std::vector<TGroupSummary> SummariseGroups(const TClassResults& results) {
    std::vector<TGroupSummary> groups;
    std::vector<std::vector<int>> scores;
    std::u32string lastKey;
    for (const TResultEntry& entry : results.Entries) {
        const std::u32string key = Key(entry.Record.Group, true);
        if (groups.empty() || key != lastKey) {
            groups.push_back({entry.Record.Group});
            scores.emplace_back();
            lastKey = key;
        }
        if (!entry.Counted) {
            continue;
        }
        TGroupSummary& group = groups.back();
        ++group.Students;
        group.StudentsWithSeveralAttempts += entry.Attempts > 1 ? 1 : 0;
        ++group.Distribution[static_cast<std::size_t>(entry.Record.Score)];
        scores.back().push_back(entry.Record.Score);
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<int>& s = scores[g];
        std::sort(s.begin(), s.end());
        const std::size_t n = s.size();
        double sum = 0;
        for (const int score : s) {
            sum += score;
        }
        groups[g].Mean = sum / static_cast<double>(n);
        groups[g].Median = n % 2 == 1 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2.0;
        groups[g].Min = s.front();
        groups[g].Max = s.back();
    }
    return groups;
}

} // namespace quiz::results
