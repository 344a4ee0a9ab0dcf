#pragma once
// The focus mark a student sees wherever the keyboard is. Styles draw the focus frame
// of a button, a choice or a list entry only once the Tab key has been pressed in the
// window, and then thin and pale: after a dialog or a mouse click the focus is there
// but unseen, and Space or Enter acts on a control the student cannot find. From now
// on every focus frame is drawn, as a solid frame two pixels wide in `colour`.

#include <QColor>

class QWidget;

namespace course::qtapp {

// Installs the mark on the application's style; call once at start-up, before the
// windows are made.
void InstallFocusMark(const QColor& colour);

// A window shown again gives the focus back to the control that had it when the window
// was hidden (the window system and the menus may have moved it meanwhile), when that
// control can still take it. Call once at start-up.
void InstallFocusReturn();

// The colour of the mark, for widgets that draw their own focus.
QColor FocusMarkColour();

// Draws the mark along the edges of `widget`, from its paint event.
void DrawFocusMark(QWidget* widget);

} // namespace course::qtapp
