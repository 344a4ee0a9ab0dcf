// Fuzz target of the source reader of stmcourse-dat, for both layouts. A source either
// reads into every item 1.1 .. V.10 or gives an error naming it; a read source of UTF-8
// text formats back into a source that reads to the same items, and one that compiles
// gives a data file whose texts are those of the source.

#include "common/fuzz/FuzzSupport.h"
#include "stmcourse/engine/AssessmentLayout.h"
#include "tools/stmcourse-dat/DatCompile.h"
#include "tools/stmcourse-dat/DatSource.h"

namespace {

bool SameTexts(const stmdat::TAssessmentSource& a, const stmdat::TAssessmentSource& b) {
    if (a.Variants != b.Variants || a.Items.size() != b.Items.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Items.size(); ++i) {
        const stmdat::TItemSource& x = a.Items[i];
        const stmdat::TItemSource& y = b.Items[i];
        if (x.Text != y.Text || x.Kind != y.Kind || x.Options != y.Options ||
            x.Correct != y.Correct) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    for (const int variants : {2, 8}) {
        const course::TResult<stmdat::TAssessmentSource> parsed =
            stmdat::ParseSource(text, variants, "source.txt");
        if (!parsed) {
            FUZZ_CHECK(parsed.ErrorMessage().starts_with("source.txt"));
            continue;
        }
        const stmdat::TAssessmentSource& source = parsed.Value();
        FUZZ_CHECK(source.Variants == variants);
        FUZZ_CHECK(source.Items.size() == static_cast<std::size_t>(variants) * 10);

        // Formatting writes characters; bytes that are no UTF-8 come back as U+FFFD (the
        // compiler refuses them).
        const std::string formatted = stmdat::FormatSource(source, "# formatted\n");
        const course::TResult<stmdat::TAssessmentSource> again =
            stmdat::ParseSource(formatted, variants, "formatted.txt");
        FUZZ_CHECK(again.Ok());
        FUZZ_CHECK(!fuzz::IsValidUtf8(text) || SameTexts(again.Value(), source));

        const course::TResult<std::string> record = stmdat::CompileRecord(source, "source.txt");
        if (!record) {
            FUZZ_CHECK(record.ErrorMessage().starts_with("source.txt"));
            continue;
        }
        FUZZ_CHECK(record.Value().size() == stm::RecordSize(variants));
        const stm::TAssessmentFile file(variants, record.Value());
        FUZZ_CHECK(SameTexts(stmdat::SourceFromFile(file), source));
    }
    return 0;
}
