#pragma once
// The boxes of the course shell: the application's error box and the verdict box,
// both with the application title as caption, centred on the screen and above the
// windows of the course, which stay on top.

#include <QString>

namespace shell {

inline const QString ApplicationTitle = QStringLiteral("Лабораторная работа по курсу ТЭКМ");

// The application's default error handling: an error box with the error icon and the
// text with a full stop added. Returns once the student has closed it.
void ShowApplicationError(const QString& text);

// A modal box without icon and with one OK button.
void ShowVerdict(const QString& text);

} // namespace shell
