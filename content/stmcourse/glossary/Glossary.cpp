#include "content/stmcourse/glossary/Glossary.h"

const std::array<TGlossaryEntry, GlossarySize>& Glossary() {
    static const std::array<TGlossaryEntry, GlossarySize> entries{{
        {"ANSI", "   Американский институт стандартов (основная скорость мультиплексирования 1,5 "
                 "Мбит/с ) "},
        {"AU(Administrative Unit)",
         "   Административный блок-структура в которую помещается предварительно "
         "сформированный VC"},
        {"AUG(Administrative Unit Group)", "   Группа административных блоков"},
        {"AUOH(Administrative Unit Overhead)", "   Заголовок административного блока"},
        {"BIP(Bit Interleaved Parity)", "   Паритет чередующихся битов"},
        {"C(Container)",
         "   Контейнер-структура элементарного временного кадра, состоящего из информационных "
         "битов и битов контроля аппаратуры синхронной сети с различной скоростью"},
        {"ETSI", "   Европейский институт стандартов электросвязи (основная скорость "
                 "мультиплексирования 2 Мбит/с )"},
        {"MSOH(Multiplex Section Overhead)", "   Заголовок секции мультиплексирования"},
        {"NDF(New Data Flag)", "   Флаг новых данных"},
        {"NPI(Null Pointer Indication)", "   Индикатор нулевого указателя"},
        {"Payload(Tributary information in STM-N)", "   Полезная информация в STM-N"},
        {"PDH(Plesiochronous Digital Hierarchy)", "   Плезиохронная  цифровая иерархия"},
        {"POH(Path OverHead)", "   Трактовый заголовок"},
        {"Pointer(Data address indication)", "   Указатель адресных данных"},
        {"PTR(Pointer)", "   Указатель"},
        {"RDI(Remote defect indication)", "   Индикация дефекта удаленной стороны"},
        {"REI(Remote error indication)", "   Индикация ошибок удаленной стороны "},
        {"RFI(Remote failure indication)", "   Индикация аварии удаленной стороны"},
        {"RSOH(Regenerator Section Overhead)", "   Заголовок секции регенерации"},
        {"SDH(Synchronous Digital Hierarchy)", "   Синхронная цифровая иерархия"},
        {"SOH(Section OverHead)", "   Заголовок секции"},
        {"STM-1(Synchronous Transport Module 1)",
         "   Синхронный транспортный модуль 1-го уровня, основной сигнал в SDH(155,520Мбит/с ), "
         "1-ый уровень иерархии"},
        {"TU(Tributary Unit)",
         "   Транспортный блок- структура временного кадра, которая создается для согласования "
         "между иерархическими уровнями низкого и высокого порядка"},
        {"TUG(Tributary Unit Group)", "   Группа транспортных блоков"},
        {"VC(Virtual Container)", "   Виртуальный контейнер "},
    }};
    return entries;
}
