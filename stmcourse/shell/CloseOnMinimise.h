#pragma once
// A window of the course that the window manager minimises is closed instead, so that
// the student is back at the main window rather than at an empty screen: the windows
// that replace the main window have no place of their own on a task bar. Window
// managers offer minimising even where the window asks for no minimise button.

class QWidget;

// From now on, minimising `window` closes it (its own close handling runs) and leaves
// it in the normal state for the next time it is shown.
void CloseOnMinimise(QWidget* window);
