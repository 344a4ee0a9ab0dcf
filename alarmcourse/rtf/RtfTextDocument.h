#pragma once
// Fills a QTextDocument from the bytes of an RTF document (our own reader:
// Qt has none). Any input, however broken, gives a document in bounded time.

#include <QTextDocument>

#include <string_view>

// Replaces the whole content of the document. Cursors on the document (a view's
// own cursor among them) end up after the inserted text; a view that should show
// the start moves its cursor there (QTextEdit::moveCursor(QTextCursor::Start)).
void FillTextDocumentFromRtf(QTextDocument& document, std::string_view rtf);
