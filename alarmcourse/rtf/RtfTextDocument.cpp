#include "alarmcourse/rtf/RtfTextDocument.h"

// Placeholder binding until the RTF reader lands: shows the raw bytes.
void FillTextDocumentFromRtf(QTextDocument& document, std::string_view rtf) {
    document.setPlainText(QString::fromLatin1(rtf.data(), static_cast<qsizetype>(rtf.size())));
}
