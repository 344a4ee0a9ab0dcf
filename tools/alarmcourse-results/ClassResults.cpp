#include "tools/alarmcourse-results/ClassResults.h"

#include "common/cp1251/Utf8.h"
#include "common/files/FileReader.h"
#include "common/files/FileWriter.h"
#include "common/syserr/SystemReason.h"
#include "tools/alarmcourse-results/FileOwner.h"
#include "tools/alarmcourse-results/FolderReader.h"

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

// The characters of a name: one- and two-byte UTF-8 (Latin and Cyrillic) decoded on
// the way, any other text as the UTF-8 decoder reads it.
template <typename TEach> void ForEachChar(std::string_view text, TEach each) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            continue;
        }
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte < 0xC2 || byte > 0xDF || (next & 0xC0) != 0x80) {
            for (const char32_t ch : course::Utf8ToUtf32(text)) {
                each(ch);
            }
            return;
        }
        ++i;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            each(static_cast<char32_t>(byte));
        } else {
            each(static_cast<char32_t>(((byte & 0x1F) << 6) |
                                       (static_cast<unsigned char>(text[++i]) & 0x3F)));
        }
    }
}

// Letters in Russian alphabetical order whatever their case (ё between е and ж),
// blanks collapsed; with sameStudent, ё counts as е. Appended to key.
void AppendKey(std::u32string& key, std::string_view text, bool sameStudent) {
    bool blank = false;
    const std::size_t start = key.size();
    ForEachChar(text, [&](const char32_t raw) {
        if (raw == U' ' || raw == U'\t') {
            blank = key.size() > start;
            return;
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
    });
}

std::u32string Key(std::string_view text, bool sameStudent) {
    std::u32string key;
    AppendKey(key, text, sameStudent);
    return key;
}

// The group, surname and first name keys of a record in one text of bytes, each
// character of a key as three bytes (the high first) and each key closed by three
// zero bytes, below every character: the texts compare byte by byte as the three
// keys one after another.
std::string JoinedStudentKey(const TResultRecord& r) {
    std::u32string chars;
    chars.reserve(r.Group.size() + r.Surname.size() + r.FirstName.size() + 3);
    AppendKey(chars, r.Group, true);
    chars += U'\0';
    AppendKey(chars, r.Surname, true);
    chars += U'\0';
    AppendKey(chars, r.FirstName, true);
    chars += U'\0';
    std::string key(chars.size() * 3, '\0');
    for (std::size_t i = 0; i < chars.size(); ++i) {
        key[3 * i] = static_cast<char>((chars[i] >> 16) & 0xFF);
        key[3 * i + 1] = static_cast<char>((chars[i] >> 8) & 0xFF);
        key[3 * i + 2] = static_cast<char>(chars[i] & 0xFF);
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

// The same for a path in the system's own form, as the walk builds them.
std::string Shown(const TNativeName& path) {
#ifdef _WIN32
    return Shown(fs::path(path));
#else
    // Most names need no escape: printable ASCII and whole UTF-8 sequences without
    // the C1 controls are shown as they are.
    for (std::size_t i = 0; i < path.size();) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            ++i;
            continue;
        }
        if (byte > 0xC2 && byte <= 0xDF && i + 1 < path.size() &&
            (static_cast<unsigned char>(path[i + 1]) & 0xC0) == 0x80) {
            i += 2; // a letter of two bytes (Cyrillic), never a control
            continue;
        }
        const std::size_t length = byte >= 0x80 ? course::Utf8SequenceLength(path, i) : 0;
        if (length == 0 || (byte == 0xC2 && static_cast<unsigned char>(path[i + 1]) < 0xA0)) {
            return course::PrintableText(path, std::string::npos).Text;
        }
        i += length;
    }
    return path;
#endif
}

TFileOutcome Problem(const std::string& shown, std::string reason) {
    return {shown, course::TError{std::move(reason)}, {}, std::nullopt};
}

TFileOutcome Problem(const fs::path& path, std::string reason) {
    return Problem(Shown(path), std::move(reason));
}

// Whether the native name ends in suffix, whatever the case of its ASCII letters.
bool EndsWith(const TNativeName& name, std::string_view suffix) {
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

bool IsTxt(const TNativeName& name) {
    return EndsWith(name, ".txt");
}

bool IsAnswerRecord(const TNativeName& name) {
    return EndsWith(name, kAnswerRecordSuffix);
}

// The result file of a record: ".answers.tsv" replaced by ".txt".
fs::path ResultFileOf(const fs::path& record) {
    const std::string name = PathUtf8(record.filename());
    return record.parent_path() /
           Utf8Path(name.substr(0, name.size() - kAnswerRecordSuffix.size()) + ".txt");
}

// The record beside a result file: its ".txt" replaced by ".answers.tsv".
TNativeName RecordOf(const TNativeName& resultFile) {
    TNativeName name = resultFile;
    name.resize(name.size() - 4);
    for (const char c : kAnswerRecordSuffix) {
        name += static_cast<fs::path::value_type>(c);
    }
    return name;
}

// A folder's path with the separator its entries' names follow: "pc01/" for "pc01",
// as fs::path's operator/ would join them.
TNativeName FolderPrefix(const fs::path& folder) {
    return (folder / fs::path()).native();
}

// A file to read: the path it was found under, and the file itself (the target of a
// link inside the given folders).
struct TFound {
    TNativeName Shown;
    TNativeName Real;
    bool Named = false;   // named by the teacher rather than found in a folder
    bool ViaLink = false; // reached through a link
    // What was read of it through its open folder: its bytes and owner, when that
    // went as it should (otherwise it is read again by its path).
    std::optional<std::string> Bytes;
    std::string Owner;
};

// A file found in a folder was no link when it was looked at; it is not read
// through one that took its place since.
course::files::TFileResult<std::string> ReadFound(const TFound& found) {
    return found.Named ? course::files::ReadWholeFile(fs::path(found.Real))
                       : course::files::ReadWholeFileNotThroughLink(fs::path(found.Real));
}

std::string FileName(const TNativeName& path) {
#ifdef _WIN32
    return PathUtf8(fs::path(path).filename());
#else
    const std::size_t slash = path.rfind('/');
    return slash == TNativeName::npos ? path : path.substr(slash + 1);
#endif
}

TAnswersOutcome ReadAnswers(const TFound& found) {
    if (found.Bytes) {
        return {Shown(found.Shown), ParseAnswerRecord(*found.Bytes)};
    }
    const auto bytes = ReadFound(found);
    if (!bytes) {
        return {Shown(found.Shown), course::TError{"файл не читается: " + bytes.Error().Reason}};
    }
    return {Shown(found.Shown), ParseAnswerRecord(bytes.Value())};
}

TFileOutcome ReadOne(const TFound& found, const std::optional<TFound>& answers) {
    TFileOutcome outcome{Shown(found.Shown), course::TError{}, {}, std::nullopt};
    if (found.Bytes) {
        outcome.Owner = found.Owner;
        outcome.Record = ReadResultFile(*found.Bytes, FileName(found.Shown));
    } else {
        outcome.Owner = FileOwner(fs::path(found.Real));
        const auto bytes = ReadFound(found);
        if (!bytes) {
            outcome.Record = course::TError{"файл не читается: " + bytes.Error().Reason};
            return outcome;
        }
        outcome.Record = ReadResultFile(bytes.Value(), FileName(found.Shown));
    }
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
// whatever is passed over is listed with its reason. The files found in a folder are
// read while it is open, by their names in it.
class TWalk {
public:
    explicit TWalk(std::vector<fs::path> roots) : Roots_(std::move(roots)) {}

    std::vector<TFound> Files;
    std::vector<TFound> Records; // of the answers, beside their result files
    std::vector<TFileOutcome> Problems;

    // A folder named by the teacher or reached through a link: opened by its path.
    void Folder(const fs::path& shown, const fs::path& real, int depth) {
        std::error_code ec;
        const fs::path canonical = fs::canonical(real, ec);
        if (!Walked_.insert(canonical.native()).second) {
            return; // read already, through another path
        }
        TOpenFolder folder;
        const fs::path& opened = ec ? real : canonical;
        if (const int error = folder.Open(opened); error != 0) {
            Skip(Shown(shown), "папка не читается: " + course::SystemReasonText(error));
            return;
        }
        // Walked under its canonical path, so that the files found in it (no links)
        // carry their canonical paths as they are.
        Walk(folder, FolderPrefix(shown), FolderPrefix(opened), depth, Shown(shown));
    }

    void FollowLinks() {
        while (!Links_.empty()) {
            const TLink link = Links_.front();
            Links_.pop_front();
            std::error_code ec;
            const fs::path real = fs::canonical(link.Path, ec);
            if (ec) {
                Skip(Shown(link.Shown),
                     ec.value() == ELOOP ? "ссылки замыкаются в круг" : "ссылка никуда не ведёт");
            } else if (!Inside(real, Roots_)) {
                Skip(Shown(link.Shown),
                     "ссылка ведёт за пределы указанных папок (" + Shown(real) + ")");
            } else {
                LinkTarget(link, real, fs::status(real, ec));
            }
        }
    }

private:
    struct TLink {
        TNativeName Shown;
        TNativeName Path;
        int Depth = 0;
    };

    // The entries of an open folder: shown and real are the prefixes of their paths.
    void Walk(const TOpenFolder& folder, const TNativeName& shown, const TNativeName& real,
              int depth, const std::string& shownFolder) {
        std::vector<TFolderEntry> entries;
        const int error = folder.List(entries);
        for (const TFolderEntry& entry : entries) {
            Entry(folder, entry, shown, real, depth);
        }
        if (error != 0) {
            Skip(shownFolder, "папка не читается: " + course::SystemReasonText(error));
        }
    }

    void Entry(const TOpenFolder& folder, const TFolderEntry& entry, const TNativeName& shownPrefix,
               const TNativeName& realPrefix, int depth) {
        const TNativeName& name = entry.Name;
        if (name[0] == '.') {
            // Hidden copies and a system's own files are left aside, but a save of the
            // lab that was cut short is shown.
            const std::string utf8 = FileName(name);
            if (const auto temporary = course::files::ParseTemporaryName(utf8);
                temporary && temporary->NewFile && entry.Kind == TEntryKind::ekFile) {
                Skip(Shown(shownPrefix + name),
                     "незавершённая запись файла «" +
                         course::PrintableText(temporary->Target, 80).Text + "» (компьютер " +
                         temporary->Host + "): её закончит следующий тест на этом компьютере");
            }
            return;
        }
        switch (entry.Kind) {
        case TEntryKind::ekLink:
            Links_.push_back({shownPrefix + name, realPrefix + name, depth});
            return;
        case TEntryKind::ekFolder:
            if (depth + 1 > kMaxFolderDepth) {
                Skip(Shown(shownPrefix + name), "папка вложена глубже " +
                                                    std::to_string(kMaxFolderDepth) +
                                                    " уровней и не читается");
                return;
            }
            SubFolder(folder, name, shownPrefix + name, realPrefix + name, depth + 1);
            return;
        case TEntryKind::ekFile:
            if (IsTxt(name) || IsAnswerRecord(name)) {
                TFound found{shownPrefix + name, realPrefix + name, false, false, std::nullopt, {}};
                std::string bytes;
                if (folder.ReadFile(name, course::files::kMaxContentFileBytes, bytes,
                                    found.Owner)) {
                    found.Bytes = std::move(bytes);
                }
                (IsTxt(name) ? Files : Records).push_back(std::move(found));
            }
            return;
        case TEntryKind::ekOther:
            if (IsTxt(name)) {
                Skip(Shown(shownPrefix + name), "не обычный файл (канал, устройство или сокет)");
            }
            return;
        }
    }

    // A folder found in a folder, no link: its canonical path is its parent's and its
    // name.
    void SubFolder(const TOpenFolder& parent, const TNativeName& name, const TNativeName& shown,
                   const TNativeName& real, int depth) {
        if (!Walked_.insert(real).second) {
            return;
        }
        TOpenFolder folder;
        if (const int error = folder.OpenIn(parent, name); error != 0) {
            Skip(Shown(shown), "папка не читается: " + course::SystemReasonText(error));
            return;
        }
        Walk(folder, FolderPrefix(fs::path(shown)), FolderPrefix(fs::path(real)), depth,
             Shown(shown));
    }

    // What a link inside the folders leads to, read by its canonical path.
    void LinkTarget(const TLink& link, const fs::path& real, const fs::file_status& status) {
        const TNativeName name = fs::path(link.Path).filename().native();
        if (fs::is_directory(status)) {
            if (link.Depth + 1 > kMaxFolderDepth) {
                Skip(Shown(link.Shown), "папка вложена глубже " + std::to_string(kMaxFolderDepth) +
                                            " уровней и не читается");
            } else {
                Folder(fs::path(link.Shown), real, link.Depth + 1);
            }
        } else if (IsTxt(name) && fs::is_regular_file(status)) {
            Files.push_back({link.Shown, real.native(), false, true, std::nullopt, {}});
        } else if (IsAnswerRecord(name) && fs::is_regular_file(status)) {
            Records.push_back({link.Shown, real.native(), false, true, std::nullopt, {}});
        } else if (IsTxt(name)) {
            Skip(Shown(link.Shown), "не обычный файл (канал, устройство или сокет)");
        }
    }

    void Skip(const std::string& shown, std::string reason) {
        Problems.push_back(Problem(shown, std::move(reason)));
    }

    std::vector<fs::path> Roots_; // canonical
    std::set<TNativeName> Walked_;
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
            (IsAnswerRecord(path.native()) ? walk.Records : walk.Files)
                .push_back({path.native(), path.native(), true, false, std::nullopt, {}});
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
    std::vector<TFound>& found = walk.Files;
    // (Sorted by the text of the paths, which costs a fraction of comparing paths part
    // by part; the order of the report is made later.)
    std::vector<const TFound*> files;
    files.reserve(found.size());
    bool mayRepeat = false; // only a named file or a link's target may be found twice
    for (const TFound& file : found) {
        files.push_back(&file);
        mayRepeat = mayRepeat || file.Named || file.ViaLink;
    }
    std::sort(files.begin(), files.end(), [](const TFound* a, const TFound* b) {
        return std::tie(a->ViaLink, a->Shown) < std::tie(b->ViaLink, b->Shown);
    });
    // The records by the path they were found under, each claimed by the result file
    // beside it; a result file named on its own takes the record beside it on disk.
    std::unordered_map<TNativeName, TFound> unclaimed;
    unclaimed.reserve(walk.Records.size());
    for (TFound& record : walk.Records) {
        TNativeName key = record.Shown;
        unclaimed.emplace(std::move(key), std::move(record));
    }
    std::set<TNativeName> seen;
    std::vector<TFileOutcome> outcomes = std::move(walk.Problems);
    outcomes.reserve(outcomes.size() + files.size());
    for (const TFound* each : files) {
        const TFound& file = *each;
        std::error_code ec;
        // Only a file the teacher named may be known under another path; the walk
        // gives canonical ones.
        if (file.Named) {
            const fs::path real = fs::canonical(fs::path(file.Real), ec);
            if (!seen.insert(ec ? file.Real : real.native()).second) {
                continue;
            }
        } else if (mayRepeat && !seen.insert(file.Real).second) {
            continue;
        }
        std::optional<TFound> answers;
        if (const auto record =
                unclaimed.empty() ? unclaimed.end() : unclaimed.find(RecordOf(file.Shown));
            record != unclaimed.end()) {
            answers = std::move(record->second);
            unclaimed.erase(record);
        } else if (const TNativeName beside = RecordOf(file.Real);
                   file.Named && fs::is_regular_file(fs::symlink_status(fs::path(beside), ec))) {
            answers = TFound{beside, beside, true, false, std::nullopt, {}};
        }
        outcomes.push_back(ReadOne(file, answers));
    }
    std::vector<const TFound*> orphans;
    for (const auto& [key, record] : unclaimed) {
        orphans.push_back(&record);
    }
    std::sort(orphans.begin(), orphans.end(), [](const TFound* a, const TFound* b) {
        return fs::path(a->Shown) < fs::path(b->Shown);
    });
    for (const TFound* record : orphans) {
        const fs::path shown(record->Shown);
        outcomes.push_back(Problem(shown, "запись ответов без своего файла результата «" +
                                              PathUtf8(ResultFileOf(shown).filename()) + "»"));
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
    // Where all files belong to one account (or none is known), the owners tell
    // nothing.
    const std::string* firstOwner = nullptr;
    results.OwnersTell = false;
    for (const TResultEntry& e : results.Entries) {
        if (e.Owner.empty()) {
            continue;
        }
        if (firstOwner == nullptr) {
            firstOwner = &e.Owner;
        } else if (e.Owner != *firstOwner) {
            results.OwnersTell = true;
            break;
        }
    }
    if (!results.OwnersTell) {
        return;
    }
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
    const std::size_t count = results.Entries.size();
    std::vector<std::string> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = JoinedStudentKey(results.Entries[i].Record);
    }
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int byKey = keys[a].compare(keys[b]); byKey != 0) {
            return byKey < 0;
        }
        const TResultEntry& ea = results.Entries[a];
        const TResultEntry& eb = results.Entries[b];
        const auto timeA = TimeKey(ea);
        const auto timeB = TimeKey(eb);
        return timeA != timeB ? timeA < timeB : ea.File < eb.File;
    });
    std::vector<TResultEntry> sorted;
    sorted.reserve(count);
    for (const std::size_t i : order) {
        sorted.push_back(std::move(results.Entries[i]));
    }
    results.Entries = std::move(sorted);
    // The attempts of one student, in the order of time (as they now stand); the last
    // one counts.
    for (std::size_t first = 0; first < count;) {
        const std::string& key = keys[order[first]];
        std::size_t end = first + 1;
        while (end < count && keys[order[end]] == key) {
            ++end;
        }
        const int attempts = static_cast<int>(end - first);
        for (std::size_t i = first; i < end; ++i) {
            TResultEntry& attempt = results.Entries[i];
            attempt.Attempt = static_cast<int>(i - first) + 1;
            attempt.Attempts = attempts;
            attempt.Counted = i + 1 == end;
        }
        ++results.Students;
        results.StudentsWithSeveralAttempts += attempts > 1 ? 1 : 0;
        first = end;
    }
    CheckOwners(results);
    return results;
}

std::vector<TGroupSummary> SummariseGroups(const TClassResults& results) {
    std::vector<TGroupSummary> groups;
    std::vector<std::vector<int>> scores;
    std::u32string lastKey;
    const std::string* lastGroup = nullptr;
    for (const TResultEntry& entry : results.Entries) {
        // (The same text has the same key.)
        if (lastGroup == nullptr || entry.Record.Group != *lastGroup) {
            std::u32string key = Key(entry.Record.Group, true);
            if (groups.empty() || key != lastKey) {
                groups.push_back({entry.Record.Group});
                scores.emplace_back();
                lastKey = std::move(key);
            }
            lastGroup = &entry.Record.Group;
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
