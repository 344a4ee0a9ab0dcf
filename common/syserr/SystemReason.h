#pragma once
// The system's reason for a failed file operation as Russian text, so that an
// error box shown to a student reads as one Russian sentence
// ("... : нет такого файла или каталога"). Standard library only.

#include <string>

namespace course {

// Reasons of Windows that have no errno value; the file layer of Windows reports
// them with these numbers, which lie above every errno value.
inline constexpr int kReasonFileInUse = 0x10001;    // a sharing or lock violation
inline constexpr int kReasonNetworkGone = 0x10002;  // the network share is no longer reachable

// The reason for errno value errorNumber (or one of the numbers above); 0 counts
// as an input/output error.
std::string SystemReasonText(int errorNumber);

} // namespace course
