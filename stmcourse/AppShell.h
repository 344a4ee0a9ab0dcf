#pragma once
// What every window of the course shell shares: the application title, the system
// sound, the application's error box, the message boxes and the window flags.

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace shell {

inline const QString ApplicationTitle = QStringLiteral("Лабораторная работа по курсу ТЭКМ");

// The desktop's default alert sound, without waiting for it. Tests replace the player
// to see when the sound is played; an empty function restores QApplication::beep.
void PlaySystemSound();
void SetSystemSoundPlayer(std::function<void()> player);

// The application's default error handling: an error box with the error icon, the
// application title as caption and the text with a full stop added. Returns once
// the student has closed it.
void ShowApplicationError(const QString& text);

// Runs one action of a handler; whatever it throws ends up in the error box and
// never leaves the handler.
void RunAction(const std::function<void()>& action);

// A modal box without icon, one OK button, the application title as caption,
// centred on the screen and above the always-on-top windows.
void ShowVerdict(const QString& text);

// Shows a window of the course and brings it to the front, active.
void ShowWindow(QWidget* window);

// Fits a window, frame included, to the desktop's work area (the screen less the task
// bar) and keeps it fitted when the window manager frames it later; a fixed-size window
// keeps the size of the work area. Call it once the window is shown.
void FitToWorkArea(QWidget* window, bool fixedSize = true);
// Only keeps a window fitted from the moment the window manager frames it; the window
// places itself when it is first shown.
void KeepInWorkArea(QWidget* window, bool fixedSize);

// While another program is active, the windows of the course that stay on top let it
// come to the front (the manual's viewer, for one); they stay on top again as soon as
// the course is active. Call once at start-up.
void FollowApplicationActivation();
// The two halves of it: windows that stay on top by design come down among the others,
// and go back on top.
void NormalizeTopMosts();
void RestoreTopMosts();

// Fonts by family, pixel height and style.
enum TFontStyle { fsPlain = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };
QFont CourseFont(const QString& family, int pixelHeight, int styles);
inline QFont TimesFont(int pixelHeight, int styles = fsBold) {
    return CourseFont(QStringLiteral("Times New Roman"), pixelHeight, styles);
}

// Font and text colour of a widget.
void SetLook(QWidget* widget, const QFont& font, const QColor& color);

// A transparent plain-text label at `at`, sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  const QFont& font, const QColor& color);
// A plain push button without picture; Enter or Space presses it while it has the focus.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& place, const QFont& font, const QColor& color);

// Points at 96 pixels per inch, as the course's sizes are given.
inline int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

} // namespace shell
