#include "stmcourse/Test.h"

#include "stmcourse/Main.h"

TFTest* FTest = nullptr;

namespace {

TAssessmentLayout TestLayout() {
    return {.Label1 = {648, 96},
            .Label12 = {152, 240, 849, 337},
            .Label4 = {16, 608},
            .RadioGroup1 = {136, 584, 569, 113},
            .RadioButton1 = {152, 600, 537, 25},
            .RadioButton2 = {152, 632, 537, 25},
            .RadioButton3 = {152, 656, 537, 33},
            .Edit1 = {200, 616, 489, 44},
            .BitBtn1 = {720, 680, 281, 33},
            .FocusOrder = {"RadioGroup1", "RadioButton3", "RadioButton1", "RadioButton2", "Edit1",
                           "BitBtn1"}};
}

} // namespace

TFTest::TFTest(QWidget* parent)
    : TAssessmentWindow(stm::TAssessmentKind::akQuestions, ::Candidate, QStringLiteral("FTest"),
                        QStringLiteral("Контрольные вопросы"), TestLayout(), parent) {}
