#pragma once
// The look shared by the windows of the lab: the background colour (the light
// blue of an active caption's gradient), the font "MS Sans Serif" at a pixel
// height, and the raised panels of the pages.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;
class QFrame;

inline constexpr QColor LabBackgroundColor{185, 209, 234};

// "MS Sans Serif" of the given pixel height; bold when asked.
QFont LabFont(int pixelHeight, bool bold = false);

void SetLabBackground(QWidget* widget);

// A panel with a raised inner and a raised outer bevel (or none).
enum class TBevel { None, Raised, Double };
void SetBevel(QFrame* frame, TBevel bevel);

// A caption for a label or button: a carriage return in the text starts a new line.
QString CaptionLines(QString text);

// Call once at start-up, after the application object: maps the fonts of the
// lab to the fonts installed here, and makes Russian the default language (the
// browser's own pages, such as the one for a missing document, follow it), and
// keeps the files the lab writes from other accounts.
void PrepareLabApplication();

// Asks the desktop for the high-contrast look before the application object is made
// (it answers while Qt starts); PrepareLabApplication asks otherwise.
void AskForHighContrastEarly(int argc, char** argv);

// Turns the high-contrast look on where the switch or the desktop asked for it. The
// desktop is asked in PrepareLabApplication (or before it) and answers while start-up
// goes on; call once, before the lab's windows are shown.
void UseHighContrastIfAsked();
