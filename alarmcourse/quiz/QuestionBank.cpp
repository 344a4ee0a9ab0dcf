#include "alarmcourse/quiz/Question.h"

#include <initializer_list>
#include <string_view>

namespace quiz {

namespace {

struct TQuestionSource {
    TQuestionKind Kind;
    std::string_view Text;
    std::initializer_list<std::string_view> Answers;
    std::initializer_list<std::int32_t> Correct;
};

// The bank in its built order. Texts are kept byte for byte as the course has
// them: "\r" is a lone carriage return, the doubled blanks of questions 8, 19 and
// 26 and the trailing blank of "RDI тракта " are part of the texts, question 8
// writes its options with the Cyrillic letters М and А, questions 12 to 14 with the
// Latin A.
// clang-format off
const TQuestionSource kBank[kBankSize] = {
    // 1
    {TQuestionKind::qkNumber,
     "Сколько бит в кодовом слове BIP-8?",
     {},
     {8}},
    // 2
    {TQuestionKind::qkSingleChoice,
     "Кодовое слово BIP-8 подсчитывается по всем битам модуля\rSTM-N...",
     {"До скремблирования", "Во время скремблирования", "После скремблирования"},
     {3}},
    // 3
    {TQuestionKind::qkSingleChoice,
     "Когда байт BIP-8 вставляется в соответствующую позицию B1\rв RSOH последующего модуля?",
     {"Перед скремблированием", "Во время скремблирования", "До и после скремблирования"},
     {1}},
    // 4
    {TQuestionKind::qkSingleChoice,
     "Когда и где байт B1 подсчитывается и регенерируется?",
     {"В каждом мультиплексоре и регенераторе", "Только в регенераторах", "Только в мультиплексорах"},
     {1}},
    // 5
    {TQuestionKind::qkSingleChoice,
     "На какой секции используется кодовое слово BIP-24 размером\rN*3 байта для контроля ошибок?",
     {"На каждой мультиплексорной секции", "На мультиплексорной секции", "На регенерационной секции"},
     {1}},
    // 6
    {TQuestionKind::qkSingleChoice,
     "Изменяются ли байты B2 регенераторами?",
     {"Да", "Нет"},
     {2}},
    // 7
    {TQuestionKind::qkSingleChoice,
     "Какая индикация передается обратно (возвращается) на\rпередающий узел, обозначая тем самым прием искаженного блока?",
     {"REI", "RDI", "AIS"},
     {1}},
    // 8
    {TQuestionKind::qkSingleChoice,
     "Искажение структур каких байтов в последовательных циклах\rпредвещает  возникновение состояния OOF?",
     {"B1 и B2", "М1 и А2", "А1 и А2"},
     {3}},
    // 9
    {TQuestionKind::qkNumber,
     "Максимальное время для обнаружения OOF? (в мкс)",
     {},
     {625}},
    // 10
    {TQuestionKind::qkNumber,
     "Время выхода и обнаружения из состояния LOF? (в мс)",
     {},
     {3}},
    // 11
    {TQuestionKind::qkSingleChoice,
     "В каком потоке или контейнере ошибки четности определяются\rбайтом B3?",
     {"VC-N BIP-8, где N=3,4", "VC-N BIP-24, где N=3,4", "STM-N, BIP-8", "STM-N, BIP-25", "VC-12 BIP-24"},
     {1}},
    // 12
    {TQuestionKind::qkSingleChoice,
     "Укажите байты заголовка сигнала неисправности OOF?",
     {"A1 и A2", "B1 и B2"},
     {1}},
    // 13
    {TQuestionKind::qkSingleChoice,
     "Укажите байты заголовка сигнала неисправности LOF?",
     {"A1 и A2", "B1 и B2"},
     {1}},
    // 14
    {TQuestionKind::qkSingleChoice,
     "Укажите в каком байте передается сигнал неисправности AIS\rмультиплексорной секции",
     {"K2", "M1", "A1 и A2"},
     {1}},
    // 15
    {TQuestionKind::qkSingleChoice,
     "В каком направлении передается сигнал AIS?",
     {"В прямом", "В обратном", "В обоих направлениях"},
     {1}},
    // 16
    {TQuestionKind::qkSingleChoice,
     "В каком направлении посылается сигнал REI?",
     {"В прямом", "В обратном", "В обоих направлениях"},
     {2}},
    // 17
    {TQuestionKind::qkSingleChoice,
     "Для чего предназначен сигнал AIS?",
     {"Для предотвращения возникновения аварийной сигнализации в\rпоследующем оборудовании", "Извещает об отсутствии сигнала", "Посылается с целью сообщить пользователю об ошибке"},
     {1}},
    // 18
    {TQuestionKind::qkMultipleChoice,
     "Какие типы сигнала AIS Вы знаете?",
     {"AIS тракта", "AIS секции", "AIS мультиплексора", "AIS регенератора"},
     {1, 2}},
    // 19
    {TQuestionKind::qkSingleChoice,
     "Куда  передается сигнал RDI?",
     {"Возвращается на передающее оборудование", "Передается к последующему оборудованию", "Передается в обоих направлениях"},
     {1}},
    // 20
    {TQuestionKind::qkSingleChoice,
     "Для чего предназначен сигнал REI?",
     {"Означает обнаружение ошибки на дальнем конце", "Означает невозможность передачи", "Означает сигнал тревоги"},
     {1}},
    // 21
    {TQuestionKind::qkSingleChoice,
     "Для чего предназначен сигнал RDI?",
     {"Извещает об обнаружении отсутствия сигнала", "Извещает о потере кадрирования", "Извещает о дефекте AIS", "Извещает о любом из дефектов: LOS, LOF, AIS"},
     // RDI is sent back on LOS, LOF and AIS alike, as the lab's documents teach; the
     // right option names them itself, for the shuffle may put it first.
     {4}},
    // 22
    {TQuestionKind::qkMultipleChoice,
     "Какие типа сигнала REI Вы знаете?",
     {"REI тракта", "REI секции", "REI мультиплексора", "REI регенератора"},
     {1, 2}},
    // 23
    {TQuestionKind::qkMultipleChoice,
     "Какие типы сигнала RDI Вы знаете?",
     {"RDI секции", "RDI тракта ", "RDI мультиплексора", "RDI регенератора"},
     {1, 2}},
    // 24
    {TQuestionKind::qkSingleChoice,
     "Какой байт используется для мониторинга битовой ошибки в\rсекции мультиплексирования?",
     {"B1", "B2", "B3", "B1 и B2"},
     {2}},
    // 25
    {TQuestionKind::qkSingleChoice,
     "Какой сигнал посылается на дальний конец при обнаружении\rдефекта в мультиплексорной секции?",
     {"HP-RDI", "RDI", "MS-RDI", "LP-RDI"},
     {3}},
    // 26
    {TQuestionKind::qkSingleChoice,
     "Какой сигнал возвращается на передающий узел при обнаружении\rаномалии в  тракте высокого порядка?",
     {"MS-REI", "MS-RDI", "HP-RDI", "HP-REI", "LP-REI", "LP-RDI"},
     {4}},
    // 27
    {TQuestionKind::qkSingleChoice,
     "Какой сигнал передаются в прямом направлении при обнаружении\rошибки на мультиплексорной секции?",
     {"MS-AIS", "AU-AIS", "AIS", "TU-AIS", "HP-AIS"},
     {1}},
    // 28
    {TQuestionKind::qkSingleChoice,
     "Какой сигнал посылается на дальний конец при обнаружении\rдефекта в тракте высокого порядка?",
     {"RDI", "HP-RDI", "LP-RDI", "REI"},
     {2}},
    // 29
    {TQuestionKind::qkSingleChoice,
     "Какой сигнал передаются в прямом направлении при обнаружении\rошибки в транспортном блоке?",
     {"MS-AIS", "AIS", "TU-AIS"},
     {3}},
    // 30
    {TQuestionKind::qkSingleChoice,
     "Какой сигнал посылается на дальний конец при обнаружении\rдефекта в тракте низкого порядка?",
     {"RDI", "LP-RDI", "REI"},
     {2}},
    // 31
    {TQuestionKind::qkSingleChoice,
     "Какой сигнал возвращается на передающий узел при обнаружении\rаномалии на мультиплексорной секции?",
     {"REI", "MS-REI", "RDI"},
     {2}},
    // 32
    {TQuestionKind::qkSingleChoice,
     "Какой сигнал передаётся в прямом направлении при вероятности\rошибки 10^(-3) на мультиплексорной секции?",
     {"MS-AIS", "AU-AIS", "AIS", "TU-AIS", "HP-AIS"},
     {1}},
};
// clang-format on

} // namespace

TQuestionBank BuildQuestionBank() {
    TQuestionBank bank;
    for (std::size_t p = 0; p < bank.size(); ++p) {
        const TQuestionSource& source = kBank[p];
        auto question = std::make_unique<TQuestion>();
        question->QuestionText = source.Text;
        for (std::string_view answer : source.Answers) {
            question->Answers[Slot(++question->AnswerCount)] = answer;
        }
        std::int32_t count = 0;
        for (std::int32_t correct : source.Correct) {
            question->CorrectAnswers[Slot(++count)] = correct;
        }
        if (source.Kind == TQuestionKind::qkMultipleChoice) {
            question->CorrectCount = count;
        }
        question->Kind = source.Kind;
        bank[p] = std::move(question);
    }
    return bank;
}

} // namespace quiz
