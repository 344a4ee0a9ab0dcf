#pragma once
// The look of the course's windows: fonts by family, pixel height and style, the
// colours of controls, and the factories of the labels and buttons they are built of.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace shell {

enum TFontStyle { fsPlain = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };
QFont CourseFont(const QString& family, int pixelHeight, int styles);
inline QFont TimesFont(int pixelHeight, int styles = fsBold) {
    return CourseFont(QStringLiteral("Times New Roman"), pixelHeight, styles);
}

// Points at 96 pixels per inch, as the course's sizes are given.
inline int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

// Font and text colour of a widget.
void SetLook(QWidget* widget, const QFont& font, const QColor& color);

// A transparent plain-text label at `at`, sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  const QFont& font, const QColor& color);
// The same label not yet sized: Qt sizes it to its text when it is first shown, unless
// it is resized before. Measuring the text loads its font, which a window not yet
// shown need not have.
QLabel* MakeUnsizedLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                         const QFont& font, const QColor& color);
// A plain push button without picture; Enter or Space presses it while it has the focus.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& place, const QFont& font, const QColor& color);

} // namespace shell
