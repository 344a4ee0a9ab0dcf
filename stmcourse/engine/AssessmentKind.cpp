#include "stmcourse/engine/AssessmentKind.h"

namespace stm {

const TAssessmentKindParams& AssessmentKindParams(TAssessmentKind kind) {
    static const TAssessmentKindParams questions{"questions.dat", 8,
                                                 "Номер текущего вопроса : ", "Следующий вопрос"};
    static const TAssessmentKindParams tasks{"zadachi.dat", 2,
                                             "Номер текущей задачи : ", "Следующая задача"};
    return kind == TAssessmentKind::akTasks ? tasks : questions;
}

} // namespace stm
