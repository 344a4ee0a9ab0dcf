#pragma once
// Where the windows of the course are: shown and brought to the front, and fitted,
// frame included, to the desktop's work area (the screen less the task bar).

class QWidget;

namespace shell {

// Shows a window of the course and brings it to the front, active.
void ShowWindow(QWidget* window);

// Fits a window to the work area and keeps it fitted when the window manager frames
// it later; a fixed-size window keeps the size of the work area. Call it once the
// window is shown.
void FitToWorkArea(QWidget* window, bool fixedSize = true);
// Only keeps a window fitted from the moment the window manager frames it; the window
// places itself when it is first shown.
void KeepInWorkArea(QWidget* window, bool fixedSize);

} // namespace shell
