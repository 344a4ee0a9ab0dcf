#include "alarmcourse/Cp1251Validator.h"

#include "common/cp1251/Cp1251.h"

QValidator::State TCp1251Validator::validate(QString& input, int&) const {
    for (const char32_t ch : input.toUcs4()) {
        if (!course::IsCp1251Char(ch))
            return Invalid;
    }
    return Acceptable;
}
