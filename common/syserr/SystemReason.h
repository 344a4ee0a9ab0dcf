#pragma once
// The system's reason for a failed file operation as Russian text, so that an
// error box shown to a student reads as one Russian sentence
// ("... : нет такого файла или каталога"). Standard library only.

#include <string>

namespace course {

// The reason for errno value errorNumber; 0 counts as an input/output error.
std::string SystemReasonText(int errorNumber);

} // namespace course
