#include "tools/alarmcourse-results/ClassResults.h"

#include "common/cp1251/Utf8.h"
#include "common/files/FileReader.h"
#include "common/syserr/SystemReason.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>
#include <tuple>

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
// blanks collapsed; with sameStudent, ё counts as е. Each letter is three bytes,
// most significant first, so that keys compare as plain byte strings.
void AppendUnit(std::string& key, char32_t unit) {
    key += static_cast<char>((unit >> 16) & 0xFF);
    key += static_cast<char>((unit >> 8) & 0xFF);
    key += static_cast<char>(unit & 0xFF);
}

std::string Key(std::string_view text, bool sameStudent) {
    std::string key;
    key.reserve(text.size() * 3);
    bool blank = false;
    for (const char32_t raw : course::Utf8ToUtf32(text)) {
        if (raw == U' ' || raw == U'\t') {
            blank = !key.empty();
            continue;
        }
        if (blank) {
            AppendUnit(key, U' ' * 2);
            blank = false;
        }
        const char32_t ch = LowerLetter(raw);
        if (ch == U'ё') {
            AppendUnit(key, sameStudent ? U'е' * 2 : U'е' * 2 + 1);
        } else {
            AppendUnit(key, ch * 2);
        }
    }
    return key;
}

// Key(text, true) from Key(text, false): ё counts as е.
std::string SameStudent(std::string key) {
    std::string e;
    AppendUnit(e, U'е' * 2);
    for (std::size_t i = 0; i + 2 < key.size(); i += 3) {
        if (key[i] == e[0] && key[i + 1] == e[1] && key[i + 2] == static_cast<char>(e[2] + 1)) {
            key[i + 2] = e[2];
        }
    }
    return key;
}

using TStudentKey = std::tuple<std::string, std::string, std::string>;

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

// The last part of a path, as it is spelt (a folder walk's entries end in a name).
std::string_view FileName(const fs::path& path) {
    const std::string_view text = path.native();
    return text.substr(text.find_last_of('/') + 1);
}

// A name ending in ".txt", in any letter case (a name that is only ".txt" has no
// extension).
bool IsTxt(const fs::path& path) {
    const std::string_view name = FileName(path);
    if (name.size() <= 4) {
        return false;
    }
    const std::string_view extension = name.substr(name.size() - 4);
    return extension[0] == '.' && std::tolower(static_cast<unsigned char>(extension[1])) == 't' &&
           std::tolower(static_cast<unsigned char>(extension[2])) == 'x' &&
           std::tolower(static_cast<unsigned char>(extension[3])) == 't';
}

// The text of a path with its repeated separators as one ("a//b.txt" is "a/b.txt").
std::string SortName(const fs::path& path) {
    std::string name;
    name.reserve(path.native().size());
    for (const char c : path.native()) {
        if (c != '/' || name.empty() || name.back() != '/') {
            name += c;
        }
    }
    return name;
}

TFileOutcome ReadOne(const fs::path& path) {
    const auto bytes = course::files::ReadWholeFile(path);
    if (!bytes) {
        return {Shown(path), course::TError{"файл не читается: " + bytes.Error().Reason}};
    }
    return {Shown(path), ReadResultFile(bytes.Value(), PathUtf8(path.filename()))};
}

void Walk(const fs::path& folder, int depth, std::vector<fs::path>& files,
          std::vector<TFileOutcome>& problems) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        if (FileName(path).starts_with(".")) {
            continue;
        }
        std::error_code typeError;
        if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
            if (depth < kMaxFolderDepth) {
                Walk(path, depth + 1, files, problems);
            }
        } else if (IsTxt(path) && it->is_regular_file(typeError)) {
            files.push_back(path);
        }
    }
    if (ec) {
        problems.push_back({Shown(folder), course::TError{"папка не читается: " +
                                                          course::SystemReasonText(ec.value())}});
    }
}

} // namespace

std::vector<TFileOutcome> ReadResultPaths(const std::vector<fs::path>& paths) {
    std::vector<fs::path> files;
    std::vector<TFileOutcome> outcomes;
    for (const fs::path& path : paths) {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (fs::is_directory(status)) {
            Walk(path, 0, files, outcomes);
        } else if (fs::is_regular_file(status)) {
            files.push_back(path);
        } else {
            const std::string reason = status.type() == fs::file_type::not_found
                                           ? "нет такого файла или папки"
                                       : ec ? course::SystemReasonText(ec.value())
                                            : "не файл и не папка";
            outcomes.push_back({Shown(path), course::TError{reason}});
        }
    }
    // Each file once, in the order of its name: sorted by the text of the path (the
    // order of the report is made later), which costs a fraction of comparing paths
    // part by part.
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        order.emplace_back(SortName(files[i]), i);
    }
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 0 || order[i].first != order[i - 1].first) {
            outcomes.push_back(ReadOne(files[order[i].second]));
        }
    }
    return outcomes;
}

TClassResults RollUp(std::vector<TFileOutcome> files) {
    TClassResults results;
    for (TFileOutcome& file : files) {
        if (file.Record) {
            results.Entries.push_back({std::move(file.File), std::move(file.Record).Value()});
        } else {
            results.Skipped.push_back({std::move(file.File), file.Record.ErrorMessage()});
        }
    }
    std::sort(results.Skipped.begin(), results.Skipped.end(),
              [](const auto& a, const auto& b) { return a.File < b.File; });
    using TSortKey = std::tuple<std::string, std::string, std::string,
                                decltype(TimeKey(results.Entries.front())), std::string>;
    std::vector<std::pair<TSortKey, std::size_t>> order;
    for (std::size_t i = 0; i < results.Entries.size(); ++i) {
        const TResultEntry& e = results.Entries[i];
        order.push_back({{Key(e.Record.Group, false), Key(e.Record.Surname, false),
                          Key(e.Record.FirstName, false), TimeKey(e), e.File},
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
    for (std::size_t i = 0; i < results.Entries.size(); ++i) {
        const TSortKey& key = order[i].first;
        students[{SameStudent(std::get<0>(key)), SameStudent(std::get<1>(key)),
                  SameStudent(std::get<2>(key))}]
            .push_back(&results.Entries[i]);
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
    return results;
}

std::vector<TGroupSummary> SummariseGroups(const TClassResults& results) {
    std::vector<TGroupSummary> groups;
    std::vector<std::vector<int>> scores;
    std::string lastKey;
    for (const TResultEntry& entry : results.Entries) {
        const std::string key = Key(entry.Record.Group, true);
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
