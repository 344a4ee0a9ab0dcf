// stmcourse-dat: compiles, prints and checks the assessment data files of stmcourse
// ("questions.dat", "zadachi.dat") for the teacher who writes them.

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
    "usage: stmcourse-dat compile --kind questions|tasks SOURCE OUT\n"
    "       stmcourse-dat dump    --kind questions|tasks FILE\n"
    "       stmcourse-dat check   --kind questions|tasks FILE-OR-SOURCE\n"
    "       stmcourse-dat export  --format moodle-xml|gift --kind questions|tasks\n"
    "                             FILE-OR-SOURCE [OUT]\n"
    "A name ending in .dat is read as a data file, one ending in .gift as a GIFT\n"
    "source, any other as a source of the tool's own format.\n"
    "export writes to OUT, or to standard output without it.\n";

struct TCommandLine {
    std::string Command;
    std::optional<stm::TAssessmentKind> Kind;
    std::string Format; // export: "moodle-xml" or "gift"
    std::vector<std::string> Files;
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

std::optional<TCommandLine> ParseCommandLine(int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    TCommandLine line;
    line.Command = argv[1];
    for (int i = 2; i < argc; ++i) {
        if (const auto format = OptionValue("--format", argc, argv, i)) {
            if (*format != "moodle-xml" && *format != "gift") {
                return std::nullopt;
            }
            line.Format = *format;
            continue;
        }
        const auto kind = OptionValue("--kind", argc, argv, i);
        if (!kind) {
            const std::string arg = argv[i];
            if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
                return std::nullopt;
            }
            line.Files.push_back(arg);
        } else if (*kind == "questions") {
            line.Kind = stm::TAssessmentKind::akQuestions;
        } else if (*kind == "tasks") {
            line.Kind = stm::TAssessmentKind::akTasks;
        } else {
            return std::nullopt;
        }
    }
    const bool exporting = line.Command == "export";
    const bool known =
        exporting || line.Command == "compile" || line.Command == "dump" || line.Command == "check";
    const std::size_t files = line.Files.size();
    const bool filesFit = line.Command == "compile" ? files == 2
                          : exporting               ? files == 1 || files == 2
                                                    : files == 1;
    // --format belongs to export and export needs it.
    if (!known || !line.Kind || !filesFit || exporting == line.Format.empty()) {
        return std::nullopt;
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
    auto file = stm::ReadAssessmentRecord(name, variants);
    if (!file) {
        return course::TError{name + ": " + file.ErrorMessage()};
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
    std::cout << stmdat::FormatSource(
        source.Value(), line.Files[0] + ": " + std::string(params.FileName) + " layout, " +
                            std::to_string(params.VariantCount) + " variants of 10 items");
    std::cout.flush();
    return std::cout ? 0 : Fail("cannot write the output");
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
        std::cout << name << ": unanswerable: " << finding << "\n";
    }
    for (const std::string& warning : report.Warnings) {
        std::cout << name << ": warning: " << warning << "\n";
    }
    for (const std::string& summary : report.Summary) {
        std::cout << name << ": " << summary << "\n";
    }
    return report.Unanswerable.empty() ? 0 : 1;
}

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
    for (const std::string& warning : exported.Warnings) {
        std::cerr << "stmcourse-dat: " << name << ": " << warning << "\n";
    }
    for (const std::string& note : stmdat::DescribeExportNotes(text.Notes)) {
        std::cerr << "stmcourse-dat: " << name << ": warning: " << note << "\n";
    }
    if (line.Files.size() == 2) {
        const course::TStatus written = stmdat::WriteFileAtomically(line.Files[1], text.Text);
        return written ? 0 : Fail(written.ErrorMessage());
    }
    std::cout << text.Text;
    std::cout.flush();
    return std::cout ? 0 : Fail("cannot write the output");
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<TCommandLine> line = ParseCommandLine(argc, argv);
    if (!line) {
        std::cerr << kUsage;
        return 2;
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
