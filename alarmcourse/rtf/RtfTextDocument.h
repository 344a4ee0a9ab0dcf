#pragma once
// Fills a QTextDocument from the bytes of an RTF document (our own reader:
// Qt has none). Any input, however broken, gives a document in bounded time.

#include <QTextDocument>

#include <string_view>

void FillTextDocumentFromRtf(QTextDocument& document, std::string_view rtf);
