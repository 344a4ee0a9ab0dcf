// Fuzz target of the assessment data files: any bytes, read as "questions.dat" and as
// "zadachi.dat", either fail to load as too short or load their first record; every
// variant of a loaded file can then be run through to its results, and a student who
// gives the stored answers gets every answerable item right.

#include "common/fuzz/FuzzSupport.h"
#include "stmcourse/engine/AssessmentLayout.h"
#include "stmcourse/engine/AssessmentRun.h"

#include <string>

namespace {

using namespace stm;

// Both names of the scratch folder hold the same bytes.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = fuzz::ScratchFolder();
        std::filesystem::create_symlink("questions.dat", path / "zadachi.dat");
        return path;
    }();
    return folder;
}

void CheckStartFails(TAssessmentRun& run, const std::string& variantText) {
    FUZZ_CHECK(!run.StartRun({"Иванов", "ТК11", variantText}));
    FUZZ_CHECK(!run.HasValidRun());
    FUZZ_CHECK(!run.CurrentItemView());
    FUZZ_CHECK(!run.SubmitAnswer({}));
    FUZZ_CHECK(!run.ResultTexts());
}

void RunVariant(TAssessmentRun& run, const TAssessmentFile& image, int v) {
    const TAssessmentKindParams& params = AssessmentKindParams(run.AssessmentKind());
    FUZZ_CHECK(run.StartRun({"Иванов", "ТК11", std::to_string(v)}));
    int tally = 0;
    for (int q = 1; q <= kItemsPerVariant; ++q) {
        FUZZ_CHECK(run.NextCaption() == (q < 10 ? params.StartCaption : kFinishCaption));
        const std::optional<TItemView> view = run.CurrentItemView();
        FUZZ_CHECK(view.has_value());
        FUZZ_CHECK(view->CounterText == std::string(params.CounterPrefix) + std::to_string(q));
        FUZZ_CHECK(view->ItemText == image.ItemText(v, q) && fuzz::IsValidUtf8(view->ItemText));
        const std::string kind = image.AnswerKind(v, q);
        FUZZ_CHECK(view->Mode == AnswerModeOf(kind));
        const std::size_t options = kind == "2" ? 2 : kind == "3" ? 3 : 0;
        FUZZ_CHECK(view->Options.size() == options);
        for (std::size_t k = 0; k < options; ++k) {
            FUZZ_CHECK(view->Options[k] == image.OptionText(v, q, static_cast<int>(k) + 1));
        }
        const std::string correct = image.CorrectOption(v, q);
        const int chosen = correct == "1" ? 1 : correct == "2" ? 2 : correct == "3" ? 3 : 0;
        const bool answerable = kind == "1" || (kind == "2" && chosen >= 1 && chosen <= 2) ||
                                (kind == "3" && chosen >= 1);
        const std::optional<TVerdict> verdict =
            run.SubmitAnswer({image.OptionText(v, q, 1), chosen});
        FUZZ_CHECK(verdict.has_value() && verdict->Correct == answerable);
        FUZZ_CHECK(verdict->Message == (answerable ? kRightVerdict : kWrongVerdict));
        tally += answerable ? 1 : 0;
    }
    FUZZ_CHECK(run.HasEnded() && run.CorrectTally() == tally);
    const std::optional<TRunResults> results = run.ResultTexts();
    FUZZ_CHECK(results.has_value());
    FUZZ_CHECK(results->VariantLine == "Номер варианта : " + std::to_string(v));
    FUZZ_CHECK(results->AnsweredLine == "Всего было отвечено на 10 вопросов");
    FUZZ_CHECK(results->CorrectLine ==
               "Всего было дано правильных ответов на " + std::to_string(tally) + " вопросов");
    FUZZ_CHECK(!run.SubmitAnswer({}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    fuzz::WriteFile(DataFolder() / "questions.dat", bytes);
    for (const TAssessmentKind kind : {TAssessmentKind::akQuestions, TAssessmentKind::akTasks}) {
        const int variants = AssessmentKindParams(kind).VariantCount;
        const course::TResult<TAssessmentFile> loaded = LoadAssessmentFile(kind, DataFolder());
        TAssessmentRun run(kind, DataFolder());
        if (bytes.size() < RecordSize(variants)) {
            FUZZ_CHECK(!loaded && loaded.ErrorMessage() == "Read beyond end of file");
            CheckStartFails(run, "1");
            continue;
        }
        FUZZ_CHECK(loaded.Ok());
        FUZZ_CHECK(loaded.Value().Image() == bytes.substr(0, RecordSize(variants)));
        for (const std::string& outside :
             {std::string("0"), std::to_string(variants + 1), std::string("x"), std::string()}) {
            CheckStartFails(run, outside);
        }
        for (int v = 1; v <= variants; ++v) {
            RunVariant(run, loaded.Value(), v);
        }
    }
    return 0;
}
