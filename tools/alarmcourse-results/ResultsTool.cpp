#include "tools/alarmcourse-results/ResultsTool.h"

#include "common/files/FileWriter.h"
#include "common/result/Result.h"
#include "tools/alarmcourse-results/ClassResults.h"
#include "tools/alarmcourse-results/ResultsFormat.h"

#include <optional>

namespace quiz::results {

namespace {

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
           "Код выхода: 0 — прочитаны все файлы, 1 — часть файлов не распознана,\n"
           "2 — неверные параметры, 3 — страницу не удалось записать.\n";
}

// The options, or what is wrong with them.
course::TResult<TOptions> ParseOptions(const std::vector<std::string>& args) {
    TOptions options;
    bool pathsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (pathsOnly || arg.empty() || arg[0] != '-' || arg == "-") {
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
            return course::TError{"неизвестный параметр «" + arg + "»"};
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
        const auto written =
            course::files::ReplaceFile(Utf8Path(*options.HtmlFile), FormatHtml(results, groups));
        if (!written) {
            err << program << ": страница не записана: " << written.ErrorMessage() << "\n";
            return kNotWritten;
        }
        out << "Страница записана: " << *options.HtmlFile
            << " (файлов с результатами: " << results.Entries.size()
            << "; не распознано: " << results.Skipped.size() << ")\n";
        err << FormatSkipped(results);
    } else {
        out << FormatTable(results, groups);
    }
    out.flush();
    return out ? status : kNotWritten;
}

} // namespace quiz::results
