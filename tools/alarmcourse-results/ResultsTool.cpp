#include "tools/alarmcourse-results/ResultsTool.h"

#include "common/cp1251/Utf8.h"
#include "common/files/FileWriter.h"
#include "common/result/Result.h"
#include "tools/alarmcourse-results/ClassResults.h"
#include "tools/alarmcourse-results/ResultsFormat.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace quiz::results {

namespace {

// A text of the command line as a terminal may show it.
std::string Printable(const std::string& text) {
    return course::PrintableText(text, std::string::npos).Text;
}

struct TOptions {
    bool Csv = false;
    std::optional<std::string> HtmlFile;
    bool Help = false;
    std::vector<std::string> Paths;
};

std::string Usage(const std::string& program) {
    return "Использование: " + program +
           " [--csv | --html ФАЙЛ] ПУТЬ...\n"
           "Сводка результатов заключительного теста alarmcourse по файлам из папок «Тест».\n"
           "ПУТЬ — файл результата или папка: в ней читаются все файлы .txt, и во вложенных\n"
           "папках тоже (например, скопированные папки pc01/Тест, pc02/Тест).\n"
           "  без параметров  таблица по группам, фамилиям и именам, итоги каждой группы\n"
           "  --csv           таблица в формате CSV (UTF-8) для электронной таблицы\n"
           "  --html ФАЙЛ     страница HTML с таблицей, итогами и гистограммами групп\n"
           "                  («-» — в стандартный вывод)\n"
           "Код выхода: 0 — прочитаны все файлы, 1 — часть файлов не распознана,\n"
           "2 — неверные параметры, 3 — страницу не удалось записать.\n";
}

// The options, or what is wrong with them.
course::TResult<TOptions> ParseOptions(const std::vector<std::string>& args) {
    TOptions options;
    bool pathsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (pathsOnly || arg.empty() || arg[0] != '-') {
            options.Paths.push_back(arg);
        } else if (arg == "--") {
            pathsOnly = true;
        } else if (arg == "--csv") {
            options.Csv = true;
        } else if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--html" || arg.rfind("--html=", 0) == 0) {
            if (options.HtmlFile) {
                return course::TError{"--html указан дважды"};
            }
            if (arg == "--html" && i + 1 == args.size()) {
                return course::TError{"после --html нужно имя файла страницы"};
            }
            options.HtmlFile = arg == "--html" ? args[++i] : arg.substr(7);
        } else {
            return course::TError{"неизвестный параметр «" + Printable(arg) + "»"};
        }
    }
    if (options.Csv && options.HtmlFile) {
        return course::TError{"--csv и --html — разные виды вывода, укажите один"};
    }
    if (options.Paths.empty() && !options.Help) {
        return course::TError{"не указаны файлы или папки с результатами"};
    }
    return options;
}

// Writes the page to file: standard output for "-"; an existing terminal, pipe or
// device as it is, by writing into it; a regular file replaced whole. A symbolic link
// is never replaced by the page (as root, that would turn /dev/stdout into a file).
course::TStatus WritePage(const std::string& file, const std::string& page, std::ostream& out) {
    if (file == "-") {
        out << page;
        return course::TStatus::Success();
    }
    const std::filesystem::path path = Utf8Path(file);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (std::filesystem::is_symlink(status)) {
        return course::TError{"«" + Printable(file) +
                              "» — символическая ссылка, она не заменяется страницей "
                              "(для стандартного вывода укажите «-»)"};
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        if (std::filesystem::is_directory(status)) {
            return course::TError{"«" + Printable(file) + "» — папка"};
        }
        std::ofstream device(path, std::ios::binary | std::ios::app);
        device << page;
        device.flush();
        if (!device) {
            return course::TError{"не удаётся записать в «" + Printable(file) + "»"};
        }
        return course::TStatus::Success();
    }
    const auto written = course::files::ReplaceFile(path, page);
    if (!written) {
        return course::TError{written.ErrorMessage()};
    }
    return course::TStatus::Success();
}

} // namespace

int RunResultsTool(const std::string& program, const std::vector<std::string>& args,
                   std::ostream& out, std::ostream& err) {
    const course::TResult<TOptions> parsed = ParseOptions(args);
    if (!parsed) {
        err << program << ": " << parsed.ErrorMessage() << "\n" << Usage(program);
        return kBadOptions;
    }
    const TOptions& options = parsed.Value();
    if (options.Help) {
        out << Usage(program);
        return kAllRead;
    }
    std::vector<std::filesystem::path> paths;
    for (const std::string& path : options.Paths) {
        paths.push_back(Utf8Path(path));
    }
    const TClassResults results = RollUp(ReadResultPaths(paths));
    const std::vector<TGroupSummary> groups = SummariseGroups(results);
    const int status = results.Skipped.empty() ? kAllRead : kSomeSkipped;
    if (options.Csv) {
        out << FormatCsv(results);
        err << FormatSkipped(results);
    } else if (options.HtmlFile) {
        const course::TStatus written =
            WritePage(*options.HtmlFile, FormatHtml(results, groups), out);
        if (!written) {
            err << program << ": страница не записана: " << written.ErrorMessage() << "\n";
            return kNotWritten;
        }
        if (*options.HtmlFile != "-") {
            out << "Страница записана: " << Printable(*options.HtmlFile)
                << " (файлов с результатами: " << results.Entries.size()
                << "; не распознано: " << results.Skipped.size() << ")\n";
        }
        err << FormatSkipped(results);
    } else {
        out << FormatTable(results, groups);
    }
    out.flush();
    return out ? status : kNotWritten;
}

} // namespace quiz::results
