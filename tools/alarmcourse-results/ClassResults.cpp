#include "tools/alarmcourse-results/ClassResults.h"

#include "common/cp1251/Utf8.h"
#include "common/files/FileReader.h"
#include "common/files/FileWriter.h"
#include "common/syserr/SystemReason.h"
#include "tools/alarmcourse-results/FileOwner.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <deque>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <unordered_map>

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

// A path as the teacher's terminal, spreadsheet or page shows it: control characters
// and bytes that are no UTF-8 written as escapes, so that a file named with ESC, a
// carriage return or a line feed can neither rewrite nor hide the lines around it.
std::string Shown(const fs::path& path) {
    const std::u8string text = path.generic_u8string();
    return course::PrintableText(std::string(text.begin(), text.end()), std::string::npos).Text;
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

// The record beside a result file: its ".txt" replaced by ".answers.tsv".
fs::path::string_type RecordOf(const fs::path& resultFile) {
    fs::path::string_type name = resultFile.native();
    name.resize(name.size() - 4);
    for (const char c : kAnswerRecordSuffix) {
        name += static_cast<fs::path::value_type>(c);
    }
    return name;
}

// A file to read: the path it was found under, and the file itself (the target of a
// link inside the given folders).
struct TFound {
    fs::path Shown;
    fs::path Real;
    bool Named = false;   // named by the teacher rather than found in a folder
    bool ViaLink = false; // reached through a link
};

// A file found in a folder was no link when it was looked at; it is not read
// through one that took its place since.
course::files::TFileResult<std::string> ReadFound(const TFound& found) {
    return found.Named ? course::files::ReadWholeFile(found.Real)
                       : course::files::ReadWholeFileNotThroughLink(found.Real);
}

TAnswersOutcome ReadAnswers(const TFound& found) {
    const auto bytes = ReadFound(found);
    if (!bytes) {
        return {Shown(found.Shown), course::TError{"файл не читается: " + bytes.Error().Reason}};
    }
    return {Shown(found.Shown), ParseAnswerRecord(bytes.Value())};
}

TFileOutcome ReadOne(const TFound& found, const std::optional<TFound>& answers) {
    TFileOutcome outcome{Shown(found.Shown), course::TError{}, FileOwner(found.Real), std::nullopt};
    const auto bytes = ReadFound(found);
    if (!bytes) {
        outcome.Record = course::TError{"файл не читается: " + bytes.Error().Reason};
        return outcome;
    }
    outcome.Record = ReadResultFile(bytes.Value(), PathUtf8(found.Shown.filename()));
    if (answers) {
        outcome.Answers = ReadAnswers(*answers);
    }
    return outcome;
}

// Whether path (canonical) lies in one of the folders (canonical).
bool Inside(const fs::path& path, const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
            folder.end()) {
            return true;
        }
    }
    return false;
}

// The walk through the folders a teacher named. Links are followed only to what lies
// inside these folders, and only after the folders themselves were read, so that a
// file is shown under its own path rather than a link's; each folder is read once, and
// whatever is passed over is listed with its reason.
class TWalk {
public:
    explicit TWalk(std::vector<fs::path> roots) : Roots_(std::move(roots)) {}

    std::vector<TFound> Files;
    std::vector<TFound> Records; // of the answers, beside their result files
    std::vector<TFileOutcome> Problems;

    void Folder(const fs::path& shown, const fs::path& real, int depth) {
        std::error_code ec;
        const fs::path canonical = fs::canonical(real, ec);
        if (!Walked_.insert(canonical).second) {
            return; // read already, through another path
        }
        // Walked under its canonical path, so that the files found in it (no links)
        // carry their canonical paths as they are.
        fs::directory_iterator it(ec ? real : canonical, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            Entry(shown / it->path().filename(), it->path(), depth);
        }
        if (ec) {
            Skip(shown, "папка не читается: " + course::SystemReasonText(ec.value()));
        }
    }

    void FollowLinks() {
        while (!Links_.empty()) {
            const TLink link = Links_.front();
            Links_.pop_front();
            std::error_code ec;
            const fs::path real = fs::canonical(link.Path, ec);
            if (ec) {
                Skip(link.Shown,
                     ec.value() == ELOOP ? "ссылки замыкаются в круг" : "ссылка никуда не ведёт");
            } else if (!Inside(real, Roots_)) {
                Skip(link.Shown, "ссылка ведёт за пределы указанных папок (" + Shown(real) + ")");
            } else {
                Target(link.Shown, link.Path, real, fs::status(real, ec), link.Depth, true);
            }
        }
    }

private:
    struct TLink {
        fs::path Shown;
        fs::path Path;
        int Depth = 0;
    };

    void Entry(const fs::path& shown, const fs::path& path, int depth) {
        const std::string name = PathUtf8(path.filename());
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (name.starts_with(".")) {
            // Hidden copies and a system's own files are left aside, but a save of the
            // lab that was cut short is shown.
            if (const auto temporary = course::files::ParseTemporaryName(name);
                temporary && temporary->NewFile && fs::is_regular_file(status)) {
                Skip(shown, "незавершённая запись файла «" +
                                course::PrintableText(temporary->Target, 80).Text +
                                "» (компьютер " + temporary->Host +
                                "): её закончит следующий тест на этом компьютере");
            }
            return;
        }
        if (fs::is_symlink(status)) {
            Links_.push_back({shown, path, depth});
            return;
        }
        Target(shown, path, path, status, depth, false);
    }

    void Target(const fs::path& shown, const fs::path& path, const fs::path& real,
                const fs::file_status& status, int depth, bool viaLink) {
        if (fs::is_directory(status)) {
            if (depth + 1 > kMaxFolderDepth) {
                Skip(shown, "папка вложена глубже " + std::to_string(kMaxFolderDepth) +
                                " уровней и не читается");
            } else {
                Folder(shown, real, depth + 1);
            }
        } else if (IsTxt(path) && fs::is_regular_file(status)) {
            Files.push_back({shown, real, false, viaLink});
        } else if (IsAnswerRecord(path) && fs::is_regular_file(status)) {
            Records.push_back({shown, real, false, viaLink});
        } else if (IsTxt(path)) {
            Skip(shown, "не обычный файл (канал, устройство или сокет)");
        }
    }

    void Skip(const fs::path& shown, std::string reason) {
        Problems.push_back(Problem(shown, std::move(reason)));
    }

    std::vector<fs::path> Roots_; // canonical
    std::set<fs::path> Walked_;
    std::deque<TLink> Links_;
};

} // namespace

std::vector<TFileOutcome> ReadResultPaths(const std::vector<fs::path>& paths) {
    std::vector<fs::path> roots;
    for (const fs::path& path : paths) {
        std::error_code ec;
        if (fs::is_directory(fs::status(path, ec))) {
            roots.push_back(fs::canonical(path, ec));
        }
    }
    TWalk walk(std::move(roots));
    for (const fs::path& path : paths) {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (fs::is_directory(status)) {
            walk.Folder(path, path, 0);
        } else if (fs::is_regular_file(status)) {
            (IsAnswerRecord(path) ? walk.Records : walk.Files).push_back({path, path, true, false});
        } else {
            const std::string reason = status.type() == fs::file_type::not_found
                                           ? "нет такого файла или папки"
                                       : ec ? course::SystemReasonText(ec.value())
                                            : "не файл и не папка";
            walk.Problems.push_back(Problem(path, reason));
        }
    }
    walk.FollowLinks();
    // Each file once, under its own path where a link inside the folders leads to it
    // as well.
    std::vector<TFound>& files = walk.Files;
    // (Sorted by the text of the paths, which costs a fraction of comparing paths part
    // by part; the order of the report is made later.)
    std::sort(files.begin(), files.end(), [](const TFound& a, const TFound& b) {
        return std::tie(a.ViaLink, a.Shown.native()) < std::tie(b.ViaLink, b.Shown.native());
    });
    // The records by the path they were found under, each claimed by the result file
    // beside it; a result file named on its own takes the record beside it on disk.
    std::unordered_map<fs::path::string_type, TFound> unclaimed;
    unclaimed.reserve(walk.Records.size());
    for (TFound& record : walk.Records) {
        const fs::path::string_type key = record.Shown.native();
        unclaimed.emplace(key, std::move(record));
    }
    std::set<fs::path::string_type> seen;
    std::vector<TFileOutcome> outcomes = std::move(walk.Problems);
    for (const TFound& file : files) {
        std::error_code ec;
        // Only a file the teacher named may be known under another path; the walk
        // gives canonical ones.
        const fs::path real = file.Named ? fs::canonical(file.Real, ec) : file.Real;
        if (!seen.insert((ec ? file.Real : real).native()).second) {
            continue;
        }
        std::optional<TFound> answers;
        if (const auto record = unclaimed.find(RecordOf(file.Shown)); record != unclaimed.end()) {
            answers = std::move(record->second);
            unclaimed.erase(record);
        } else if (const fs::path beside = RecordOf(file.Real);
                   file.Named && fs::is_regular_file(fs::symlink_status(beside, ec))) {
            answers = TFound{beside, beside, true, false};
        }
        outcomes.push_back(ReadOne(file, answers));
    }
    std::vector<const TFound*> orphans;
    for (const auto& [key, record] : unclaimed) {
        orphans.push_back(&record);
    }
    std::sort(orphans.begin(), orphans.end(),
              [](const TFound* a, const TFound* b) { return a->Shown < b->Shown; });
    for (const TFound* record : orphans) {
        outcomes.push_back(
            Problem(record->Shown, "запись ответов без своего файла результата «" +
                                       PathUtf8(ResultFileOf(record->Shown).filename()) + "»"));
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
