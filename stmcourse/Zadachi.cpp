#include "stmcourse/Zadachi.h"

#include "stmcourse/Main.h"

TFZadachi* FZadachi = nullptr;

namespace {

TAssessmentLayout TasksLayout() {
    return {.Label1 = {727, 32},
            .Label12 = {144, 240, 865, 337},
            .Label4 = {16, 617},
            .RadioGroup1 = {136, 589, 569, 113},
            .RadioButton1 = {152, 597, 537, 25},
            .RadioButton2 = {152, 629, 537, 25},
            .RadioButton3 = {152, 661, 537, 33},
            .Edit1 = {176, 618, 513, 44},
            .BitBtn1 = {719, 677, 281, 33},
            .FocusOrder = {"RadioGroup1", "BitBtn1", "RadioButton3", "RadioButton2", "RadioButton1",
                           "Edit1"}};
}

} // namespace

TFZadachi::TFZadachi(QWidget* parent)
    : TAssessmentWindow(stm::TAssessmentKind::akTasks, ::Candidate, QStringLiteral("FZadachi"),
                        QStringLiteral("Задачи"), TasksLayout(), parent) {}
