#pragma once
// Keeps the text of a rich-text view in a column of readable width, centred in
// the view as the lab's HTML pages centre theirs, however wide the window is.
// Only the view's root frame margins change: what the document holds, as read
// from its file, stays as it is.

class QTextEdit;

// The widest text line, in pixels: the text width of the HTML pages' column.
inline constexpr int kReadingColumnWidth = 880;
// The least margin left and right of the text, in pixels.
inline constexpr int kReadingColumnMinMargin = 32;

// From now on, on every resize of `view` and every change of its document
// (including a document loaded afresh), sets equal left and right margins so
// that the text is at most kReadingColumnWidth wide and centred.
void KeepReadingColumn(QTextEdit* view);
