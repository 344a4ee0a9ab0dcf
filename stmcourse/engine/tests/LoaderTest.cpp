#include "stmcourse/engine/AssessmentFile.h"
#include "tests/support/PipesAndSizeLimits.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace stm {
namespace {

using course::testing::TRecordBuilder;
using course::testing::TTempDir;

std::string QuestionsRecord() {
    TRecordBuilder record(8);
    record.Item(1, 1, "Первый вопрос", "2", "да", "нет", "", "1");
    record.Item(2, 3, "Третий вопрос второго варианта", "1", "VC-12");
    record.Item(8, 10, "Последний", "3", "а", "б", "в", "3");
    return record.Raw();
}

struct TLoadCase {
    const char* Name;
    TAssessmentKind Kind;
    const char* FileName; // nullptr: no file
    std::string Bytes;
    const char* Error; // nullptr: loads
};

TEST(Loader, FileSizesAndNames) {
    const std::string questions = QuestionsRecord();
    const std::string tasks = TRecordBuilder(2).Raw();
    const TLoadCase cases[] = {
        {"questions, exactly one record", TAssessmentKind::akQuestions, "questions.dat", questions,
         nullptr},
        {"questions, longer", TAssessmentKind::akQuestions, "questions.dat",
         questions + std::string(1000, 'x'), nullptr},
        {"questions, one byte short", TAssessmentKind::akQuestions, "questions.dat",
         questions.substr(0, 145407), "Read beyond end of file"},
        {"tasks, exactly one record", TAssessmentKind::akTasks, "zadachi.dat", tasks, nullptr},
        {"tasks, one byte short", TAssessmentKind::akTasks, "zadachi.dat", tasks.substr(0, 36351),
         "Read beyond end of file"},
        {"tasks file under the questions name", TAssessmentKind::akQuestions, "questions.dat",
         tasks, "Read beyond end of file"},
        {"empty file", TAssessmentKind::akTasks, "zadachi.dat", "", "Read beyond end of file"},
        {"missing file", TAssessmentKind::akQuestions, nullptr, "", "File not found"},
        {"file of the other kind only", TAssessmentKind::akTasks, "questions.dat", questions,
         "File not found"},
    };
    for (const TLoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTempDir dir;
        if (c.FileName != nullptr) {
            dir.Write(c.FileName, c.Bytes);
        }
        const course::TResult<TAssessmentFile> loaded = LoadAssessmentFile(c.Kind, dir.Path());
        if (c.Error == nullptr) {
            EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
            if (!loaded.Ok()) {
                continue;
            }
            EXPECT_EQ(loaded.Value().Image().size(),
                      RecordSize(AssessmentKindParams(c.Kind).VariantCount));
        } else {
            EXPECT_FALSE(loaded.Ok());
            if (loaded.Ok()) {
                continue;
            }
            EXPECT_EQ(loaded.ErrorMessage(), c.Error);
        }
    }
}

TEST(Loader, FolderUnderTheFileNameIsAccessDenied) {
    TTempDir dir;
    std::filesystem::create_directory(dir.Path() / "questions.dat");
    const auto loaded = LoadAssessmentFile(TAssessmentKind::akQuestions, dir.Path());
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.ErrorMessage(), "File access denied");
}

TEST(Loader, PipeUnderTheFileNameIsAccessDeniedAtOnce) {
    TTempDir dir;
    // Opening a pipe for reading would wait for a writer that never comes.
    if (!course::testing::MakeFifo(dir.Path() / "zadachi.dat")) {
        GTEST_SKIP() << "no named pipes on this system";
    }
    const auto loaded = LoadAssessmentFile(TAssessmentKind::akTasks, dir.Path());
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.ErrorMessage(), "File access denied");
}

TEST(Loader, SlotTextsAtTheirOffsets) {
    TTempDir dir;
    dir.Write("questions.dat", QuestionsRecord() + "tail");
    const auto loaded = LoadAssessmentFile(TAssessmentKind::akQuestions, dir.Path());
    ASSERT_TRUE(loaded.Ok());
    const TAssessmentFile& file = loaded.Value();
    EXPECT_EQ(file.ItemText(1, 1), "Первый вопрос");
    EXPECT_EQ(file.AnswerKind(1, 1), "2");
    EXPECT_EQ(file.OptionText(1, 1, 2), "нет");
    EXPECT_EQ(file.CorrectOption(1, 1), "1");
    EXPECT_EQ(file.ItemText(2, 3), "Третий вопрос второго варианта");
    EXPECT_EQ(file.OptionText(2, 3, 1), "VC-12");
    EXPECT_EQ(file.OptionText(8, 10, 3), "в");
    EXPECT_EQ(file.CorrectOption(8, 10), "3");
    EXPECT_EQ(file.ItemText(3, 5), "");
}

TEST(Loader, QuestionsFileReadUnderTheTasksName) {
    // Its first 36352 bytes are read with the two-variant layout.
    TRecordBuilder record(8);
    record.Slot(ItemTextOffset(2, 1, 1), "в ведущем блоке файла вопросов");
    record.Slot(AnswerKindOffset(2, 2, 10), "1");
    TTempDir dir;
    dir.Write("zadachi.dat", record.Raw());
    const auto loaded = LoadAssessmentFile(TAssessmentKind::akTasks, dir.Path());
    ASSERT_TRUE(loaded.Ok());
    EXPECT_EQ(loaded.Value().VariantCount(), 2);
    EXPECT_EQ(loaded.Value().ItemText(1, 1), "в ведущем блоке файла вопросов");
    EXPECT_EQ(loaded.Value().AnswerKind(2, 10), "1");
}

TEST(Loader, LengthByteDecidesTheText) {
    TRecordBuilder record(2);
    const std::size_t full = ItemTextOffset(2, 1, 1);
    std::string& raw = record.Raw();
    raw[full] = static_cast<char>(255);
    for (std::size_t i = 1; i <= 255; ++i) {
        raw[full + i] = static_cast<char>(0xC0 + i % 64); // А..я
    }
    const std::size_t empty = ItemTextOffset(2, 1, 2);
    raw.replace(empty + 1, 5, "junk!"); // length byte stays 0
    const std::size_t kind = AnswerKindOffset(2, 1, 3);
    record.Slot(kind, "1 ");

    TTempDir dir;
    dir.Write("zadachi.dat", raw);
    const auto loaded = LoadAssessmentFile(TAssessmentKind::akTasks, dir.Path());
    ASSERT_TRUE(loaded.Ok());
    const std::string text = loaded.Value().ItemText(1, 1);
    EXPECT_EQ(course::EncodeCp1251(text).Bytes, raw.substr(full + 1, 255));
    EXPECT_EQ(loaded.Value().ItemText(1, 2), "");
    EXPECT_EQ(loaded.Value().AnswerKind(1, 3), "1 ");
}

TEST(Loader, BytesOutsideTheTextsChangeNothing) {
    TRecordBuilder clean(2);
    clean.Item(1, 1, "C-12", "3", "а", "б", "в", "2");
    clean.Item(2, 10, "VC-4", "1", "261");
    TRecordBuilder noisy = clean;
    std::string& raw = noisy.Raw();
    for (std::size_t i = 0; i < LeadingBlockSlots(2) * kSlotSize; ++i) {
        raw[i] = static_cast<char>(i * 7 + 3);
    }
    for (std::size_t slot = LeadingBlockSlots(2); slot < RecordSize(2) / kSlotSize; ++slot) {
        const std::size_t start = slot * kSlotSize;
        const auto length = static_cast<unsigned char>(raw[start]);
        for (std::size_t i = start + 1 + length; i < start + kSlotSize; ++i) {
            raw[i] = '#';
        }
    }
    TTempDir dir;
    dir.Write("zadachi.dat", clean.Raw());
    const auto a = LoadAssessmentFile(TAssessmentKind::akTasks, dir.Path());
    dir.Write("zadachi.dat", raw);
    const auto b = LoadAssessmentFile(TAssessmentKind::akTasks, dir.Path());
    ASSERT_TRUE(a.Ok() && b.Ok());
    for (int v = 1; v <= 2; ++v) {
        for (int q = 1; q <= kItemsPerVariant; ++q) {
            EXPECT_EQ(a.Value().ItemText(v, q), b.Value().ItemText(v, q));
            EXPECT_EQ(a.Value().AnswerKind(v, q), b.Value().AnswerKind(v, q));
            EXPECT_EQ(a.Value().CorrectOption(v, q), b.Value().CorrectOption(v, q));
            for (int k = 1; k <= kOptionsPerItem; ++k) {
                EXPECT_EQ(a.Value().OptionText(v, q, k), b.Value().OptionText(v, q, k));
            }
        }
    }
}

TEST(Loader, DefaultDirectoryIsTheCurrentOne) {
    TTempDir dir;
    TRecordBuilder record(2);
    record.Item(2, 10, "из текущего каталога", "1", "x");
    dir.Write("zadachi.dat", record.Raw());
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const auto loaded = LoadAssessmentFile(TAssessmentKind::akTasks);
    std::filesystem::current_path(before);
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    EXPECT_EQ(loaded.Value().ItemText(2, 10), "из текущего каталога");
}

} // namespace
} // namespace stm
