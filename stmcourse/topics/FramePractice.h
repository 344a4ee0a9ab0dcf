#pragma once
// Practice on the map of the STM-1 frame: generated tasks that the student answers by
// pointing at bytes of the map, judged at once, with a count of right answers in the
// session. Three kinds, in turn: point at J1 at a pointer value; mark the four columns
// of a TU-12; point at the byte that carries a V byte of a TU-12 in a frame of the
// multiframe. Nothing is kept beyond the object. Standard library only.

#include "stmcourse/topics/FrameMap.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace topics {

enum class TFrameTaskKind { J1, Tu12Columns, VByte };

struct TFrameTask {
    TFrameTaskKind Kind = TFrameTaskKind::J1;
    // The pointer value and the frame of the multiframe the task is asked at; the map
    // shows them while the task is open.
    TMapSettings Settings;
    TTu12 Tu12;
    std::string Text;
};

struct TFrameVerdict {
    bool Right = false;
    std::string Text;
};

// The judges, for a task and an answer. A byte answers J1 and VByte, four distinct
// frame columns (in any order) answer Tu12Columns.
TFrameVerdict JudgeByte(const TFrameTask& task, const TFramePosition& answer);
TFrameVerdict JudgeColumns(const TFrameTask& task, const std::vector<int>& columns);
// The right answer of a task: the byte, or the four columns in the order of the TU-12's
// columns 1 to 4 (for a byte task, the column of the byte).
TFramePosition ExpectedByte(const TFrameTask& task);
std::array<int, 4> ExpectedColumns(const TFrameTask& task);

// The text of a task.
std::string TaskText(const TFrameTask& task);

class TFramePractice {
public:
    explicit TFramePractice(std::uint32_t seed);

    // A new task, the next kind in turn; the open one, answered or not, is dropped.
    const TFrameTask& NewTask();
    bool HasTask() const { return HasTask_; }
    const TFrameTask& Task() const { return Task_; }
    // Whether the open task has been answered: each task takes one answer.
    bool Answered() const { return Answered_; }

    // Judges the answer to the open task and counts it; an answer of the wrong kind,
    // or to a task already answered, is refused (Right false) and not counted.
    TFrameVerdict AnswerByte(const TFramePosition& answer);
    TFrameVerdict AnswerColumns(const std::vector<int>& columns);

    int Right() const { return Right_; }
    int Asked() const { return Asked_; }

private:
    int PickPointer();
    TFrameVerdict Count(const TFrameVerdict& verdict);

    std::mt19937 Random_;
    TFrameTask Task_;
    bool HasTask_ = false;
    bool Answered_ = false;
    int Given_ = 0;
    int Right_ = 0;
    int Asked_ = 0;
};

} // namespace topics
