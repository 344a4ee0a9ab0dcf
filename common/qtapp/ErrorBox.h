#pragma once
// The one place where a failed action ends: the application's error box (the reason
// with a full stop added, the application title as caption, an error icon), and the
// plain message box without icon of verdicts and results. Both are wide enough for
// their caption, have one OK button and return once the user has closed them.
// TGuardedApplication catches whatever an event handler lets escape and shows it in
// the error box; a handler that runs a modal dialog, or wants the box over a window
// of its own, wraps its work in GuardAction, which shows it the same way.

#include <QString>

#include <utility>

class QMessageBox;
class QWidget;

namespace course::qtapp {

// The caption of every box; set once at start-up.
const QString& ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Whether the boxes stay on top of other windows (for programs whose windows do).
void SetBoxesStayOnTop(bool onTop);

// The text of the error box for a reason: a full stop is added unless the reason
// already ends with one.
QString ErrorBoxText(const QString& reason);

// parent may be nullptr: the box is then centred on the screen.
void ShowErrorBox(QWidget* parent, const QString& reason);
void ShowMessageBox(QWidget* parent, const QString& text);

// Widens a box so that its caption fits into the title bar beside the window
// manager's buttons.
void MakeCaptionFit(QMessageBox& box);

// A modal box or dialog holds its program until it is answered; minimised by a window
// manager (whose minimise button it has whatever it asks), it would leave its owner on
// screen but deaf, or take the whole program off the screen with it. From now on it
// comes back at once. The boxes above do this themselves.
void KeepFromMinimising(QWidget* dialog);

// The reason of the exception being handled (call inside a catch block).
QString CurrentExceptionReason();

template <typename Action> void GuardAction(QWidget* parent, Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ShowErrorBox(parent, CurrentExceptionReason());
    }
}

} // namespace course::qtapp
