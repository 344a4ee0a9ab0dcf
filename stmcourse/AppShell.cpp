#include "stmcourse/AppShell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace shell {

namespace {

std::function<void()>& SoundPlayer() {
    static std::function<void()> player;
    return player;
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, ApplicationTitle, text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

void PlaySystemSound() {
    if (SoundPlayer()) {
        SoundPlayer()();
    } else {
        QApplication::beep();
    }
}

void SetSystemSoundPlayer(std::function<void()> player) {
    SoundPlayer() = std::move(player);
}

void ShowApplicationError(const QString& text) {
    QString shown = text;
    if (!shown.endsWith(QLatin1Char('.'))) {
        shown += QLatin1Char('.');
    }
    ShowBox(QMessageBox::Critical, shown);
}

void RunAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ShowApplicationError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowApplicationError(QStringLiteral("Unknown error"));
    }
}

void ShowVerdict(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

void FitFrameToWorkArea(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->setFixedSize(area.size() - frame);
    window->move(area.topLeft());
}

} // namespace

void FitToWorkArea(QWidget* window) {
    FitFrameToWorkArea(window);
    // The window manager may report the frame only once the window is mapped: fit again
    // then, so that the title bar does not push the window past the work area.
    QTimer::singleShot(0, window, [window] { FitFrameToWorkArea(window); });
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont CourseFont(const QString& family, int pixelHeight, int styles) {
    QFont font(family);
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

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  const QFont& font, const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    SetLook(label, font, color);
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& place, const QFont& font, const QColor& color) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    SetLook(button, font, color);
    button->setGeometry(place);
    return button;
}

} // namespace shell
