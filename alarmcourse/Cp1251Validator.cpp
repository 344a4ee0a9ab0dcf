#include "alarmcourse/Cp1251Validator.h"

#include "common/cp1251/Cp1251.h"

namespace {

// The C0 and C1 control characters and DEL.
bool IsControlChar(char32_t ch) {
    return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

} // namespace

QValidator::State TCp1251Validator::validate(QString& input, int&) const {
    for (const char32_t ch : input.toUcs4()) {
        if (IsControlChar(ch) || !course::IsCp1251Char(ch)) {
            return Invalid;
        }
    }
    return Acceptable;
}
