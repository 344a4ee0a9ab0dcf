#include "stmcourse/engine/AssessmentKind.h"

namespace stm {

const TAssessmentKindParams& AssessmentKindParams(TAssessmentKind kind) {
    static const TAssessmentKindParams questions{
        "questions.dat", 8, "Номер текущего вопроса : ", "Следующий вопрос",
        "Тестирование не началось. Закройте это окно, проверьте номер варианта на вкладке "
        "«Контрольные вопросы» и наличие файла questions.dat рядом с программой, затем "
        "начните снова."};
    static const TAssessmentKindParams tasks{
        "zadachi.dat", 2, "Номер текущей задачи : ", "Следующая задача",
        "Решение задач не началось. Закройте это окно, проверьте номер варианта на вкладке "
        "«Задачи» и наличие файла zadachi.dat рядом с программой, затем начните снова."};
    return kind == TAssessmentKind::akTasks ? tasks : questions;
}

} // namespace stm
