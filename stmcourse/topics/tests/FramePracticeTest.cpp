// The practice of the frame map: the judges take the right answer and refuse the
// answers beginners give (J1 in the wrong cycle, the VC-4 columns taken for the frame's,
// the V byte of the neighbouring VC-4), and the session counts one answer per task.

#include "stmcourse/topics/FramePractice.h"
#include "stmcourse/topics/FrameMapText.h"

#include <gtest/gtest.h>

#include <set>

using namespace topics;

namespace {

TFrameTask Task(TFrameTaskKind kind, int pointer, int frame = 1, TTu12 tu12 = {1, 1, 1}) {
    TFrameTask task;
    task.Kind = kind;
    task.Settings = {pointer, frame, 0};
    task.Tu12 = tu12;
    task.Text = TaskText(task);
    return task;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(FramePractice, JudgesJ1) {
    struct TCase {
        int Pointer;
        TFramePosition Right;
        TFramePosition Wrong; // what a beginner points at
    };
    for (const TCase& c :
         {TCase{0, {0, 4, 10}, {0, 1, 10}}, TCase{1, {0, 4, 13}, {0, 4, 11}},
          TCase{522, {1, 1, 10}, {0, 1, 10}}, TCase{782, {1, 3, 268}, {0, 3, 268}}}) {
        const TFrameTask task = Task(TFrameTaskKind::J1, c.Pointer);
        EXPECT_EQ(task.Text,
                  "Укажите байт J1 при указателе AU-4 = " + std::to_string(c.Pointer) + ".");
        EXPECT_TRUE(JudgeByte(task, c.Right).Right) << c.Pointer;
        const TFrameVerdict wrong = JudgeByte(task, c.Wrong);
        EXPECT_FALSE(wrong.Right) << c.Pointer;
        EXPECT_TRUE(Contains(wrong.Text, "J1 — " + PlaceText(c.Right))) << wrong.Text;
    }
    EXPECT_TRUE(Contains(JudgeByte(Task(TFrameTaskKind::J1, 28), {0, 4, 10}).Text,
                         "через 3 × 28 = 84 байта после последнего H3"));
    EXPECT_TRUE(
        Contains(JudgeByte(Task(TFrameTaskKind::J1, 7), {0, 4, 10}).Text, "= 21 байт после"));
    EXPECT_TRUE(
        Contains(JudgeByte(Task(TFrameTaskKind::J1, 5), {0, 4, 10}).Text, "= 15 байтов после"));
    EXPECT_TRUE(Contains(JudgeByte(Task(TFrameTaskKind::J1, 0), {0, 4, 11}).Text,
                         "сразу после последнего H3 цикла M"));
    // At 522 the beginner takes row 1 of cycle M: that is J1 of the VC-4 before.
    const TFrameVerdict before = JudgeByte(Task(TFrameTaskKind::J1, 0), {1, 4, 10});
    EXPECT_FALSE(before.Right);
    EXPECT_TRUE(Contains(before.Text, "J1 другого VC-4, с указателем в цикле M+1")) << before.Text;
}

TEST(FramePractice, JudgesTheColumnsOfATu12) {
    struct TCase {
        int Pointer;
        TTu12 Tu12;
        std::vector<int> Right;
    };
    for (const TCase& c :
         {TCase{0, {1, 1, 1}, {208, 19, 145, 82}}, TCase{1, {1, 1, 1}, {22, 85, 148, 211}},
          TCase{522, {2, 5, 3}, {74, 137, 200, 263}}, TCase{782, {3, 7, 3}, {78, 141, 204, 267}}}) {
        const TFrameTask task = Task(TFrameTaskKind::Tu12Columns, c.Pointer, 1, c.Tu12);
        EXPECT_TRUE(JudgeColumns(task, c.Right).Right) << c.Pointer;
        // The columns of VC-4 are not those of the frame.
        const std::array<int, 4> vc4 = Vc4ColumnsOf(c.Tu12);
        const TFrameVerdict wrong = JudgeColumns(task, {vc4.begin(), vc4.end()});
        EXPECT_FALSE(wrong.Right);
        EXPECT_TRUE(Contains(wrong.Text, ColumnList(vc4))) << wrong.Text;
        std::vector<int> three(c.Right.begin(), c.Right.begin() + 3);
        EXPECT_FALSE(JudgeColumns(task, three).Right);
    }
}

TEST(FramePractice, JudgesTheVByte) {
    // Frame 3, pointer 522: the VC-4 of cycle M begins in row 1 of M+1; V3 of TU-12
    // (1, 4, 2) is its byte in row 1, VC-4 column 10 + 9 + 21 = 40.
    const TFrameTask task = Task(TFrameTaskKind::VByte, 522, 3, {1, 4, 2});
    EXPECT_TRUE(Contains(task.Text, "переносит V3 блока TU-12 (1, 4, 2)")) << task.Text;
    EXPECT_EQ(ExpectedByte(task), (TFramePosition{1, 1, 49}));
    EXPECT_TRUE(JudgeByte(task, {1, 1, 49}).Right);
    // The same place of the VC-4 before carries V2.
    const TFrameVerdict earlier = JudgeByte(task, {0, 1, 49});
    EXPECT_FALSE(earlier.Right);
    EXPECT_TRUE(Contains(earlier.Text, "там он переносит V2")) << earlier.Text;
    for (const int pointer : {0, 1, 782}) {
        const TFrameTask at = Task(TFrameTaskKind::VByte, pointer, 1, {3, 7, 3});
        const TFramePosition v = ExpectedByte(at);
        EXPECT_TRUE(JudgeByte(at, v).Right);
        EXPECT_EQ(ByteAt(v, at.Settings).Name, "V1");
        EXPECT_FALSE(JudgeByte(at, {v.Frame, v.Row, v.Column == 270 ? 10 : v.Column + 1}).Right);
    }
}

TEST(FramePractice, SessionCountsOneAnswerPerTask) {
    TFramePractice practice(7);
    EXPECT_FALSE(practice.HasTask());
    EXPECT_FALSE(practice.AnswerByte({0, 4, 10}).Right);
    std::set<int> pointers;
    for (int i = 0; i < 30; ++i) {
        const TFrameTask& task = practice.NewTask();
        EXPECT_EQ(task.Kind, (std::array{TFrameTaskKind::J1, TFrameTaskKind::Tu12Columns,
                                         TFrameTaskKind::VByte})[static_cast<std::size_t>(i % 3)]);
        EXPECT_TRUE(ValidSettings(task.Settings));
        EXPECT_TRUE(ValidTu12(task.Tu12));
        EXPECT_EQ(task.Text, TaskText(task));
        pointers.insert(task.Settings.AuPointer);
    }
    EXPECT_GT(pointers.size(), 5u);

    // An answer of the wrong kind is refused and not counted; the right one is counted,
    // and a second answer to the same task is refused.
    while (practice.Task().Kind != TFrameTaskKind::J1) {
        practice.NewTask();
    }
    EXPECT_FALSE(practice.AnswerColumns({10, 73, 136, 199}).Right);
    EXPECT_EQ(practice.Asked(), 0);
    EXPECT_TRUE(practice.AnswerByte(ExpectedByte(practice.Task())).Right);
    EXPECT_TRUE(practice.Answered());
    EXPECT_FALSE(practice.AnswerByte(ExpectedByte(practice.Task())).Right);
    EXPECT_EQ(practice.Right(), 1);
    EXPECT_EQ(practice.Asked(), 1);

    const TFrameTask& columns = practice.NewTask();
    ASSERT_EQ(columns.Kind, TFrameTaskKind::Tu12Columns);
    EXPECT_FALSE(practice.Answered());
    EXPECT_FALSE(practice.AnswerColumns({1, 2, 3, 4}).Right);
    EXPECT_EQ(practice.Right(), 1);
    EXPECT_EQ(practice.Asked(), 2);

    // The same seed gives the same tasks.
    TFramePractice a(42);
    TFramePractice b(42);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.NewTask().Text, b.NewTask().Text);
    }
}
