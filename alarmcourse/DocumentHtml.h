#pragma once
// The lab's documents in the form that the rich text of Qt Widgets reads. Their
// HTML5 sectioning elements (nav, main, figure, footer ...) are unknown to it,
// so each becomes a div carrying the element's name as its first class, and the
// style sheet's selectors of those elements are rewritten to match; what the
// rich text cannot lay out (margins between inline links, centred and framed
// columns) gets a plainer equivalent. The files on disk stay as they are.

#include <QString>

QString TextBrowserHtml(const QString& html);
QString TextBrowserStyleSheet(const QString& css);

// A page that tells the student that a document is missing or unreadable,
// naming it (path as the student reads it) and giving the reason.
QString MissingDocumentHtml(const QString& path, const QString& reason);
