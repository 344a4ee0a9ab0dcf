#include "stmcourse/topics/FramePractice.h"

#include "stmcourse/topics/FrameMapText.h"

#include <algorithm>

namespace topics {

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

// "1 байт", "2 байта", "5 байтов".
std::string Bytes(int count) {
    const int tens = count % 100;
    const int units = count % 10;
    const char* word = (tens >= 11 && tens <= 14) || units == 0 || units >= 5 ? " байтов"
                       : units == 1                                           ? " байт"
                                                                              : " байта";
    return Number(count) + word;
}

std::string YouPointed(const TFramePosition& answer) {
    return " Вы указали: " + PlaceText(answer) + ".";
}

TFrameVerdict JudgeJ1(const TFrameTask& task, const TFramePosition& answer) {
    const int pointer = task.Settings.AuPointer;
    const TFramePosition j1 = J1Position(pointer);
    if (answer == j1) {
        return {true,
                "Верно: J1 — " + PlaceText(j1) + ", первый байт триады " + Number(pointer) + "."};
    }
    const std::string after = pointer == 0
                                  ? ", сразу после последнего H3 цикла M"
                                  : ", через 3 × " + Number(pointer) + " = " + Bytes(3 * pointer) +
                                        " после последнего H3 цикла M";
    std::string text = "Неверно: J1 — " + PlaceText(j1) + ". Указатель " + Number(pointer) +
                       " — номер триады: J1 стоит в первом байте триады " + Number(pointer) +
                       after +
                       " (строки 4–9 вмещают триады 0–521, строки 1–3 следующего цикла — "
                       "триады 522–782).";
    const TByteInfo pointed = ByteAt(answer, task.Settings);
    if (pointed.Region == TRegion::Poh && pointed.Name == "J1") {
        text += " Вы указали J1 другого VC-4, с указателем в цикле " + CycleName(pointed.Vc4) + ".";
    } else {
        text += YouPointed(answer);
    }
    return {false, text};
}

TFrameVerdict JudgeV(const TFrameTask& task, const TFramePosition& answer) {
    const int pointer = task.Settings.AuPointer;
    const TFramePosition expected = VBytePosition(task.Tu12, 0, pointer);
    const std::string v = VByteName(task.Settings.MultiframeFrame);
    const std::string where = v + " блока " + Tu12Name(task.Tu12) + " — строка 1, столбец " +
                              Number(Vc4ColumnOf(task.Tu12, 1)) +
                              " VC-4, на который указывают H1 H2 цикла M, то есть " +
                              PlaceText(expected) + ".";
    if (answer == expected) {
        return {true, "Верно: " + where};
    }
    std::string text = "Неверно: в кадре " + Number(task.Settings.MultiframeFrame) +
                       " сверхцикла первый байт блока (строка 1, его столбец 1) — это " + v + ". " +
                       where;
    const TByteInfo pointed = ByteAt(answer, task.Settings);
    if (pointed.Tu12 == task.Tu12 && pointed.Tu12Offset < 0) {
        text += " Вы указали первый байт этого блока в другом VC-4, с указателем в цикле " +
                CycleName(pointed.Vc4) + ": там он переносит " + pointed.Name + ".";
    } else {
        text += YouPointed(answer);
    }
    return {false, text};
}

} // namespace

TFramePosition ExpectedByte(const TFrameTask& task) {
    if (task.Kind == TFrameTaskKind::VByte) {
        return VBytePosition(task.Tu12, 0, task.Settings.AuPointer);
    }
    return J1Position(task.Settings.AuPointer);
}

std::array<int, 4> ExpectedColumns(const TFrameTask& task) {
    return FrameColumnsOf(task.Tu12, task.Settings.AuPointer);
}

TFrameVerdict JudgeByte(const TFrameTask& task, const TFramePosition& answer) {
    switch (task.Kind) {
    case TFrameTaskKind::J1:
        return JudgeJ1(task, answer);
    case TFrameTaskKind::VByte:
        return JudgeV(task, answer);
    case TFrameTaskKind::Tu12Columns:
        break;
    }
    return {false, "В этом задании отметьте четыре столбца."};
}

TFrameVerdict JudgeColumns(const TFrameTask& task, const std::vector<int>& columns) {
    if (task.Kind != TFrameTaskKind::Tu12Columns) {
        return {false, "В этом задании укажите один байт."};
    }
    const int pointer = task.Settings.AuPointer;
    const std::array<int, 4> expected = ExpectedColumns(task);
    std::vector<int> wanted(expected.begin(), expected.end());
    std::vector<int> given = columns;
    std::sort(wanted.begin(), wanted.end());
    std::sort(given.begin(), given.end());
    const std::string name = Tu12Name(task.Tu12);
    if (given == wanted) {
        return {true, "Верно: " + name + " занимает столбцы VC-4 " +
                          ColumnList(Vc4ColumnsOf(task.Tu12)) + ", при указателе " +
                          Number(pointer) + " — столбцы цикла " + ColumnList(expected) + "."};
    }
    std::string marked;
    for (const int column : given) {
        marked += (marked.empty() ? "" : ", ") + Number(column);
    }
    return {false, "Неверно: " + name +
                       " занимает столбцы VC-4 10 + (K − 1) + 3(L − 1) + 21(M − 1) + 63n, "
                       "n = 0 … 3: " +
                       ColumnList(Vc4ColumnsOf(task.Tu12)) + ". При указателе " + Number(pointer) +
                       " столбец VC-4 c лежит в столбце цикла 10 + (3 × " + Number(pointer) +
                       " + c − 1) mod 261: " + ColumnList(expected) +
                       ". Вы отметили: " + (marked.empty() ? "ничего" : marked) + "."};
}

std::string TaskText(const TFrameTask& task) {
    const std::string pointer = Number(task.Settings.AuPointer);
    switch (task.Kind) {
    case TFrameTaskKind::J1:
        return "Укажите байт J1 при указателе AU-4 = " + pointer + ".";
    case TFrameTaskKind::Tu12Columns:
        return "Укажите столбцы " + Tu12Name(task.Tu12) + " при указателе AU-4 = " + pointer +
               ": отметьте по байту в каждом из четырёх столбцов цикла.";
    case TFrameTaskKind::VByte:
        return "Кадр " + Number(task.Settings.MultiframeFrame) +
               " сверхцикла TU-12, указатель AU-4 = " + pointer + ". Какой байт цикла переносит " +
               VByteName(task.Settings.MultiframeFrame) + " блока " + Tu12Name(task.Tu12) +
               "? Укажите его.";
    }
    return {};
}

TFramePractice::TFramePractice(std::uint32_t seed) : Random_(seed) {}

int TFramePractice::PickPointer() {
    // Every third task at a value where beginners go wrong: the ends of the range, the
    // start of a row, the last triad of cycle M and the first of cycle M+1.
    static constexpr int Notable[] = {0, 1, 86, 87, 521, 522, 782};
    if (std::uniform_int_distribution<int>(0, 2)(Random_) == 0) {
        const int count = static_cast<int>(std::size(Notable));
        return Notable[std::uniform_int_distribution<int>(0, count - 1)(Random_)];
    }
    return std::uniform_int_distribution<int>(0, kMaxAuPointer)(Random_);
}

const TFrameTask& TFramePractice::NewTask() {
    static constexpr TFrameTaskKind Kinds[] = {TFrameTaskKind::J1, TFrameTaskKind::Tu12Columns,
                                               TFrameTaskKind::VByte};
    TFrameTask task;
    task.Kind = Kinds[Given_ % 3];
    task.Settings.AuPointer = PickPointer();
    task.Settings.MultiframeFrame = std::uniform_int_distribution<int>(1, 4)(Random_);
    task.Tu12 = {std::uniform_int_distribution<int>(1, 3)(Random_),
                 std::uniform_int_distribution<int>(1, 7)(Random_),
                 std::uniform_int_distribution<int>(1, 3)(Random_)};
    task.Text = TaskText(task);
    Task_ = task;
    HasTask_ = true;
    Answered_ = false;
    ++Given_;
    return Task_;
}

TFrameVerdict TFramePractice::Count(const TFrameVerdict& verdict) {
    Answered_ = true;
    ++Asked_;
    if (verdict.Right) {
        ++Right_;
    }
    return verdict;
}

TFrameVerdict TFramePractice::AnswerByte(const TFramePosition& answer) {
    if (!HasTask_ || Answered_) {
        return {false, "Задание уже проверено: возьмите новое."};
    }
    if (Task_.Kind == TFrameTaskKind::Tu12Columns) {
        return JudgeByte(Task_, answer);
    }
    return Count(JudgeByte(Task_, answer));
}

TFrameVerdict TFramePractice::AnswerColumns(const std::vector<int>& columns) {
    if (!HasTask_ || Answered_) {
        return {false, "Задание уже проверено: возьмите новое."};
    }
    if (Task_.Kind != TFrameTaskKind::Tu12Columns) {
        return JudgeColumns(Task_, columns);
    }
    return Count(JudgeColumns(Task_, columns));
}

} // namespace topics
