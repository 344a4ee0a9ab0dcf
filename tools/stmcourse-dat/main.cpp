// stmcourse-dat: compiles, prints and checks the assessment data files of stmcourse
// ("questions.dat", "zadachi.dat") for the teacher who writes them.

#include "common/files/StandardStreams.h"
#include "stmcourse/engine/AssessmentFile.h"
#include "stmcourse/engine/AssessmentKind.h"
#include "tools/stmcourse-dat/DatCheck.h"
#include "tools/stmcourse-dat/DatCompile.h"
#include "tools/stmcourse-dat/DatExport.h"
#include "tools/stmcourse-dat/DatSource.h"
#include "tools/stmcourse-dat/GiftSource.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Использование: stmcourse-dat compile --kind questions|tasks ИСХОДНЫЙ_ТЕКСТ ФАЙЛ_ДАННЫХ\n"
    "               stmcourse-dat dump    --kind questions|tasks ФАЙЛ_ДАННЫХ\n"
    "               stmcourse-dat check   --kind questions|tasks ФАЙЛ\n"
    "               stmcourse-dat export  --format moodle-xml|gift --kind questions|tasks\n"
    "                                     ФАЙЛ [ВЫХОДНОЙ_ФАЙЛ]\n"
    "Контрольные вопросы (--kind questions, questions.dat, 8 вариантов) и задачи\n"
    "(--kind tasks, zadachi.dat, 2 варианта) программы stmcourse, по 10 заданий в варианте.\n"
    "  compile  записывает файл данных из исходного текста (UTF-8)\n"
    "  dump     печатает файл данных как исходный текст\n"
    "  check    перечисляет задания, на которые нельзя ответить верно, и предупреждает\n"
    "           о том, что стоит проверить\n"
    "  export   записывает задания для Moodle: Moodle XML или GIFT\n"
    "Имя, оканчивающееся на .dat, читается как файл данных, на .gift — как файл GIFT,\n"
    "любое другое — как исходный текст в формате программы.\n"
    "export пишет в ВЫХОДНОЙ_ФАЙЛ, а без него — в стандартный вывод.\n"
    "Код выхода: 0 — успешно; 1 — ошибка, а у check и export — задание, на которое\n"
    "нельзя ответить верно; 2 — неверные параметры.\n";

struct TCommandLine {
    std::string Command;
    std::optional<stm::TAssessmentKind> Kind;
    std::string Format; // export: "moodle-xml" or "gift"
    std::vector<std::string> Files;
    bool Help = false;
};

// The value of "--name VALUE" or "--name=VALUE" at argv[i], which it consumes.
std::optional<std::string> OptionValue(const std::string& name, int argc, char** argv, int& i) {
    const std::string arg = argv[i];
    if (arg == name && i + 1 < argc) {
        return std::string(argv[++i]);
    }
    if (arg.rfind(name + "=", 0) == 0) {
        return arg.substr(name.size() + 1);
    }
    return std::nullopt;
}

// The command line, or what is wrong with it.
course::TResult<TCommandLine> ParseCommandLine(int argc, char** argv) {
    TCommandLine line;
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        line.Help = true;
        return line;
    }
    if (argc < 2) {
        return course::TError{"не указана команда: compile, dump, check или export"};
    }
    line.Command = argv[1];
    const bool exporting = line.Command == "export";
    if (!exporting && line.Command != "compile" && line.Command != "dump" &&
        line.Command != "check") {
        return course::TError{"неизвестная команда «" + line.Command +
                              "» (команды: compile, dump, check, export)"};
    }
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.Help = true;
            return line;
        }
        if (const auto format = OptionValue("--format", argc, argv, i)) {
            if (*format != "moodle-xml" && *format != "gift") {
                return course::TError{"неизвестный формат «" + *format +
                                      "» (форматы: moodle-xml, gift)"};
            }
            line.Format = *format;
            continue;
        }
        if (const auto kind = OptionValue("--kind", argc, argv, i)) {
            if (*kind == "questions") {
                line.Kind = stm::TAssessmentKind::akQuestions;
            } else if (*kind == "tasks") {
                line.Kind = stm::TAssessmentKind::akTasks;
            } else {
                return course::TError{"неизвестный вид «" + *kind +
                                      "» (--kind questions или --kind tasks)"};
            }
            continue;
        }
        if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            return course::TError{arg == "--kind" || arg == "--format"
                                      ? "после " + arg + " нужно значение"
                                      : "неизвестный параметр «" + arg + "»"};
        }
        line.Files.push_back(arg);
    }
    if (!line.Kind) {
        return course::TError{"не указан вид файла: --kind questions или --kind tasks"};
    }
    if (exporting && line.Format.empty()) {
        return course::TError{"команде export нужен формат: --format moodle-xml или --format gift"};
    }
    if (!exporting && !line.Format.empty()) {
        return course::TError{"--format относится только к команде export"};
    }
    const std::size_t files = line.Files.size();
    const bool filesFit = line.Command == "compile" ? files == 2
                          : exporting               ? files == 1 || files == 2
                                                    : files == 1;
    if (!filesFit) {
        return course::TError{
            line.Command == "compile"
                ? std::string("команде compile нужны два файла: исходный текст и файл данных")
            : exporting ? std::string("команде export нужен один файл и, если нужно, выходной файл")
                        : "команде " + line.Command + " нужен один файл"};
    }
    return line;
}

int Fail(const std::string& message) {
    std::cerr << "stmcourse-dat: " << message << "\n";
    return 1;
}

bool IsDataFileName(const std::string& name) {
    return name.size() > 4 && (name.compare(name.size() - 4, 4, ".dat") == 0 ||
                               name.compare(name.size() - 4, 4, ".DAT") == 0);
}

course::TResult<stmdat::TAssessmentSource> ReadSourceFile(const std::string& name, int variants) {
    auto text = stmdat::ReadWholeFile(name);
    if (!text) {
        return course::TError{text.ErrorMessage()};
    }
    return stmdat::IsGiftFileName(name) ? stmdat::ParseGiftSource(text.Value(), variants, name)
                                        : stmdat::ParseSource(text.Value(), variants, name);
}

course::TResult<stmdat::TAssessmentSource> ReadDataFile(const std::string& name, int variants) {
    auto file = stmdat::ReadDataRecord(name, variants);
    if (!file) {
        return course::TError{file.ErrorMessage()};
    }
    return stmdat::SourceFromFile(file.Value());
}

// A data file when the name ends in .dat, else a source.
course::TResult<stmdat::TAssessmentSource> ReadDataFileOrSource(const std::string& name,
                                                                int variants) {
    return IsDataFileName(name) ? ReadDataFile(name, variants) : ReadSourceFile(name, variants);
}

int Compile(const TCommandLine& line, int variants) {
    auto source = ReadSourceFile(line.Files[0], variants);
    if (!source) {
        return Fail(source.ErrorMessage());
    }
    auto record = stmdat::CompileRecord(source.Value(), line.Files[0]);
    if (!record) {
        return Fail(record.ErrorMessage());
    }
    const course::TStatus written = stmdat::WriteFileAtomically(line.Files[1], record.Value());
    if (!written) {
        return Fail(written.ErrorMessage());
    }
    return 0;
}

int Dump(const TCommandLine& line, const stm::TAssessmentKindParams& params) {
    auto source = ReadDataFile(line.Files[0], params.VariantCount);
    if (!source) {
        return Fail(source.ErrorMessage());
    }
    std::cout << stmdat::FormatSource(source.Value(),
                                      line.Files[0] + ": формат " + std::string(params.FileName) +
                                          ", вариантов: " + std::to_string(params.VariantCount) +
                                          ", в каждом 10 заданий");
    std::cout.flush();
    return std::cout ? 0 : Fail("не удаётся записать вывод");
}

int Check(const TCommandLine& line, int variants) {
    const std::string& name = line.Files[0];
    auto source = ReadDataFileOrSource(name, variants);
    if (!source) {
        return Fail(source.ErrorMessage());
    }
    if (!IsDataFileName(name)) {
        // A source must also compile: texts that fit and characters Windows-1251 can hold.
        auto record = stmdat::CompileRecord(source.Value(), name);
        if (!record) {
            return Fail(record.ErrorMessage());
        }
    }
    const stmdat::TCheckReport report = stmdat::CheckAssessment(source.Value());
    for (const std::string& finding : report.Unanswerable) {
        std::cout << name << ": нельзя ответить верно: " << finding << "\n";
    }
    for (const std::string& warning : report.Warnings) {
        std::cout << name << ": предупреждение: " << warning << "\n";
    }
    for (const std::string& summary : report.Summary) {
        std::cout << name << ": " << summary << "\n";
    }
    return report.Unanswerable.empty() ? 0 : 1;
}

// Writes the export even when items were left out, and then exits with 1: a
// teacher's script must not take a bank with holes for a whole one.
int Export(const TCommandLine& line, stm::TAssessmentKind kind, int variants) {
    const std::string& name = line.Files[0];
    auto source = ReadDataFileOrSource(name, variants);
    if (!source) {
        return Fail(source.ErrorMessage());
    }
    const stmdat::TDatExport exported = stmdat::ExportAssessment(source.Value(), kind);
    const quizexport::TExportText text = line.Format == "gift"
                                             ? quizexport::FormatGift(exported.Quiz)
                                             : quizexport::FormatMoodleXml(exported.Quiz);
    for (const std::string& left : exported.LeftOut) {
        std::cerr << "stmcourse-dat: " << name << ": не записано: " << left << "\n";
    }
    for (const std::string& warning : exported.Warnings) {
        std::cerr << "stmcourse-dat: " << name << ": предупреждение: " << warning << "\n";
    }
    for (const std::string& note : stmdat::DescribeExportNotes(text.Notes)) {
        std::cerr << "stmcourse-dat: " << name << ": предупреждение: " << note << "\n";
    }
    const int status = exported.LeftOut.empty() ? 0 : 1;
    if (line.Files.size() == 2) {
        const course::TStatus written = stmdat::WriteFileAtomically(line.Files[1], text.Text);
        return written ? status : Fail(written.ErrorMessage());
    }
    std::cout << text.Text;
    std::cout.flush();
    return std::cout ? status : Fail("не удаётся записать вывод");
}

} // namespace

int main(int argc, char** argv) {
    course::files::UseStandardStreamsAsBytes();
    const course::TResult<TCommandLine> parsed = ParseCommandLine(argc, argv);
    if (!parsed) {
        std::cerr << "stmcourse-dat: " << parsed.ErrorMessage() << "\n" << kUsage;
        return 2;
    }
    const TCommandLine* line = &parsed.Value();
    if (line->Help) {
        std::cout << kUsage;
        return std::cout.flush() ? 0 : 1;
    }
    const stm::TAssessmentKindParams& params = stm::AssessmentKindParams(*line->Kind);
    if (line->Command == "compile") {
        return Compile(*line, params.VariantCount);
    }
    if (line->Command == "dump") {
        return Dump(*line, params);
    }
    if (line->Command == "export") {
        return Export(*line, *line->Kind, params.VariantCount);
    }
    return Check(*line, params.VariantCount);
}
