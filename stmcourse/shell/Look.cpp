#include "stmcourse/shell/Look.h"

#include "common/qtapp/Fonts.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace shell {

QFont CourseFont(const QString& family, int pixelHeight, int styles) {
    QFont font(course::qtapp::ServedFamily(family));
    font.setPixelSize(pixelHeight);
    font.setBold((styles & fsBold) != 0);
    font.setItalic((styles & fsItalic) != 0);
    font.setUnderline((styles & fsUnderline) != 0);
    return font;
}

void SetLook(QWidget* widget, const QFont& font, const QColor& color) {
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel* MakeUnsizedLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                         const QFont& font, const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    SetLook(label, font, color);
    label->move(at);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  const QFont& font, const QColor& color) {
    QLabel* label = MakeUnsizedLabel(parent, name, text, at, font, color);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& place, const QFont& font, const QColor& color) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    SetLook(button, font, color);
    button->setGeometry(place);
    return button;
}

} // namespace shell
