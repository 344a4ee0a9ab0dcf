#pragma once
// Keeps an entry field to the characters that the Windows-1251 code page can
// hold (the result file is written in it) and that are no control characters
// (a line break or a tab would break the report's lines): a key or a paste that
// would bring in any other character is refused silently, the field keeping its
// text.

#include <QValidator>

class TCp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
