#include "tools/alarmcourse-results/ClassResults.h"

#include "common/cp1251/Utf8.h"
#include "common/files/FileReader.h"
#include "common/files/FileWriter.h"
#include "common/syserr/SystemReason.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <deque>
#include <map>
#include <set>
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

// A path as the teacher's terminal, spreadsheet or page shows it: control characters
// and bytes that are no UTF-8 written as escapes, so that a file named with ESC, a
// carriage return or a line feed can neither rewrite nor hide the lines around it.
std::string Shown(const fs::path& path) {
    const std::u8string text = path.generic_u8string();
    return course::PrintableText(std::string(text.begin(), text.end()), std::string::npos).Text;
}

bool IsTxt(const fs::path& path) {
    std::string extension = PathUtf8(path.extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".txt";
}

// A file to read: the path it was found under, and the file itself (the target of a
// link inside the given folders).
struct TFound {
    fs::path Shown;
    fs::path Real;
    bool Named = false;   // named by the teacher rather than found in a folder
    bool ViaLink = false; // reached through a link
};

TFileOutcome ReadOne(const TFound& found) {
    // A file found in a folder was no link when it was looked at; it is not read
    // through one that took its place since.
    const auto bytes = found.Named ? course::files::ReadWholeFile(found.Real)
                                   : course::files::ReadWholeFileNotThroughLink(found.Real);
    if (!bytes) {
        return {Shown(found.Shown), course::TError{"файл не читается: " + bytes.Error().Reason}};
    }
    return {Shown(found.Shown), ReadResultFile(bytes.Value(), PathUtf8(found.Shown.filename()))};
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
        } else if (IsTxt(path)) {
            Skip(shown, "не обычный файл (канал, устройство или сокет)");
        }
    }

    void Skip(const fs::path& shown, std::string reason) {
        Problems.push_back({Shown(shown), course::TError{std::move(reason)}});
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
            walk.Files.push_back({path, path, true, false});
        } else {
            const std::string reason = status.type() == fs::file_type::not_found
                                           ? "нет такого файла или папки"
                                       : ec ? course::SystemReasonText(ec.value())
                                            : "не файл и не папка";
            walk.Problems.push_back({Shown(path), course::TError{reason}});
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
    std::set<fs::path::string_type> seen;
    std::vector<TFileOutcome> outcomes = std::move(walk.Problems);
    for (const TFound& file : files) {
        // Only a file the teacher named may be known under another path; the walk
        // gives canonical ones.
        std::error_code ec;
        const fs::path real = file.Named ? fs::canonical(file.Real, ec) : file.Real;
        if (seen.insert((ec ? file.Real : real).native()).second) {
            outcomes.push_back(ReadOne(file));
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
