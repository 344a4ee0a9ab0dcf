#include "tools/alarmcourse-results/ResultsTool.h"

#include "common/cp1251/Utf8.h"
#include "common/files/FileWriter.h"
#include "common/result/Result.h"
#include "tools/alarmcourse-results/ClassResults.h"
#include "tools/alarmcourse-results/ResultsFolder.h"
#include "tools/alarmcourse-results/ResultsFormat.h"

#include <cstdio>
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
    TCsvStyle CsvStyle;
    bool SeparatorGiven = false;
    std::optional<std::string> QuestionsCsvFile;
    std::optional<std::string> HtmlFile;
    std::optional<std::string> Title;
    std::optional<std::string> PrepareFolder;
    std::optional<std::string> Group;
    bool Help = false;
    std::vector<std::string> Paths;
};

std::string Usage(const std::string& program) {
    return "Использование: " + program +
           " [--csv [--csv-separator ;|,] | --html ФАЙЛ [--title ЗАГОЛОВОК]]\n"
           "       [--csv-questions ФАЙЛ] ПУТЬ...\n"
           "       " +
           program +
           " --prepare-folder ПАПКА --group ГРУППА\n"
           "Сводка результатов заключительного теста alarmcourse по файлам из папок «Тест».\n"
           "ПУТЬ — файл результата или папка: в ней читаются все файлы .txt, и во вложенных\n"
           "папках тоже (например, скопированные папки pc01/Тест, pc02/Тест); записи ответов\n"
           "по вопросам (.answers.tsv) рядом с ними дают таблицу вопросов.\n"
           "  без параметров   таблица по группам, фамилиям и именам, итоги групп и вопросов\n"
           "  --csv            таблица попыток в формате CSV для электронной таблицы\n"
           "  --csv-separator  разделитель CSV: ; (по умолчанию, с десятичной запятой) или ,\n"
           "  --csv-questions ФАЙЛ  таблица вопросов в формате CSV в ФАЙЛ\n"
           "  --html ФАЙЛ      страница HTML с таблицей, итогами, гистограммами и вопросами\n"
           "                   («-» — в стандартный вывод)\n"
           "  --title ЗАГОЛОВОК  заголовок страницы HTML\n"
           "  --prepare-folder ПАПКА --group ГРУППА  подготовить общую папку результатов:\n"
           "                   студенты пишут в неё, но не видят чужих результатов, группа\n"
           "                   преподавателей читает все (нужны права root)\n"
           "Код выхода: 0 — прочитаны все файлы, 1 — часть файлов не распознана,\n"
           "2 — неверные параметры или нет ни одного файла результата, 3 — вывод не\n"
           "удалось записать (или папку подготовить).\n";
}

// The value of an option that takes one, at args[i] ("--name VALUE" or
// "--name=VALUE"), or an error.
course::TResult<std::string> TakeValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name, const std::string& what,
                                       const std::optional<std::string>& already) {
    const std::string& arg = args[i];
    if (already) {
        return course::TError{name + " указан дважды"};
    }
    if (arg == name) {
        if (i + 1 == args.size()) {
            return course::TError{"после " + name + " нужно " + what};
        }
        return args[++i];
    }
    return arg.substr(name.size() + 1);
}

bool Is(const std::string& arg, const std::string& name) {
    return arg == name || arg.rfind(name + "=", 0) == 0;
}

// The options, or what is wrong with them.
course::TResult<TOptions> ParseOptions(const std::vector<std::string>& args) {
    TOptions options;
    bool pathsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string>* target = nullptr;
        std::string what;
        std::string name;
        if (pathsOnly || arg.empty() || arg[0] != '-') {
            options.Paths.push_back(arg);
            continue;
        }
        if (arg == "--") {
            pathsOnly = true;
        } else if (arg == "--csv") {
            options.Csv = true;
        } else if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (Is(arg, "--csv-separator")) {
            std::optional<std::string> separator;
            if (options.SeparatorGiven) {
                separator = "";
            }
            auto value = TakeValue(args, i, "--csv-separator", "«;» или «,»", separator);
            if (!value) {
                return course::TError{value.ErrorMessage()};
            }
            if (value.Value() != ";" && value.Value() != ",") {
                return course::TError{"разделитель CSV «" + value.Value() +
                                      "» не подходит: нужен «;» или «,»"};
            }
            options.CsvStyle.Separator = value.Value()[0];
            options.SeparatorGiven = true;
        } else if (Is(arg, "--html")) {
            target = &options.HtmlFile, name = "--html", what = "имя файла страницы";
        } else if (Is(arg, "--csv-questions")) {
            target = &options.QuestionsCsvFile, name = "--csv-questions",
            what = "имя файла таблицы вопросов";
        } else if (Is(arg, "--title")) {
            target = &options.Title, name = "--title", what = "заголовок страницы";
        } else if (Is(arg, "--prepare-folder")) {
            target = &options.PrepareFolder, name = "--prepare-folder", what = "папка";
        } else if (Is(arg, "--group")) {
            target = &options.Group, name = "--group", what = "группа преподавателей";
        } else {
            return course::TError{"неизвестный параметр «" + Printable(arg) + "»"};
        }
        if (target != nullptr) {
            auto value = TakeValue(args, i, name, what, *target);
            if (!value) {
                return course::TError{value.ErrorMessage()};
            }
            *target = std::move(value).Value();
        }
    }
    if (options.Help) {
        return options;
    }
    if (options.PrepareFolder || options.Group) {
        if (!options.PrepareFolder || !options.Group) {
            return course::TError{"--prepare-folder и --group указываются вместе"};
        }
        if (options.Csv || options.HtmlFile || options.QuestionsCsvFile || options.Title ||
            options.SeparatorGiven || !options.Paths.empty()) {
            return course::TError{"--prepare-folder только готовит папку, без сводки"};
        }
        return options;
    }
    if (options.Csv && options.HtmlFile) {
        return course::TError{"--csv и --html — разные виды вывода, укажите один"};
    }
    if (options.SeparatorGiven && !options.Csv && !options.QuestionsCsvFile) {
        return course::TError{"--csv-separator относится к --csv и --csv-questions"};
    }
    if (options.Title && !options.HtmlFile) {
        return course::TError{"--title относится к --html"};
    }
    if (options.Paths.empty()) {
        return course::TError{"не указаны файлы или папки с результатами"};
    }
    return options;
}

std::string MadeText(const TDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %d:%02d", t.Day, t.Month, t.Year, t.Hour,
                  t.Minute);
    return text;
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
                   std::ostream& out, std::ostream& err, const std::optional<TDateTime>& now) {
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
    if (options.PrepareFolder) {
        const auto prepared =
            PrepareResultsFolder(Utf8Path(*options.PrepareFolder), *options.Group);
        if (!prepared) {
            err << program << ": " << prepared.ErrorMessage() << "\n";
            return kNotWritten;
        }
        for (const std::string& line : prepared.Value()) {
            out << line << "\n";
        }
        return out.flush() ? kAllRead : kNotWritten;
    }
    std::vector<std::filesystem::path> paths;
    for (const std::string& path : options.Paths) {
        paths.push_back(Utf8Path(path));
    }
    const TClassResults results = RollUp(ReadResultPaths(paths));
    if (results.Entries.empty() && results.Skipped.empty()) {
        err << program << ": ни одного файла результата (.txt) не найдено в ";
        for (std::size_t i = 0; i < options.Paths.size(); ++i) {
            err << (i > 0 ? ", " : "") << "«" << Printable(options.Paths[i]) << "»";
        }
        err << "\n";
        return kBadOptions;
    }
    const std::vector<TGroupSummary> groups = SummariseGroups(results);
    const std::vector<TQuestionTable> questions = QuestionTables(results);
    const int status =
        results.Skipped.empty() && results.SkippedAnswers.empty() ? kAllRead : kSomeSkipped;
    if (options.QuestionsCsvFile) {
        const course::TStatus written = WritePage(
            *options.QuestionsCsvFile, FormatQuestionsCsv(questions, options.CsvStyle), out);
        if (!written) {
            err << program << ": таблица вопросов не записана: " << written.ErrorMessage() << "\n";
            return kNotWritten;
        }
        if (questions.empty()) {
            err << program << ": записей ответов по вопросам нет, таблица вопросов пуста\n";
        }
    }
    if (options.Csv) {
        out << FormatCsv(results, options.CsvStyle);
        for (const std::string& warning : results.OwnerWarnings) {
            err << warning << "\n";
        }
        err << FormatSkipped(results);
    } else if (options.HtmlFile) {
        TPageInfo page;
        if (options.Title) {
            page.Title = *options.Title;
        }
        page.Made = now ? MadeText(*now) : std::string();
        page.Paths = options.Paths;
        const course::TStatus written =
            WritePage(*options.HtmlFile, FormatHtml(results, groups, questions, page), out);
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
        out << FormatTable(results, groups, questions);
    }
    out.flush();
    return out ? status : kNotWritten;
}

} // namespace quiz::results
