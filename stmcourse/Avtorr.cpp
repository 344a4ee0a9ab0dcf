#include "stmcourse/Avtorr.h"

#include "stmcourse/shell/Look.h"
#include "stmcourse/shell/WindowPictures.h"

TFAvtor* FAvtor = nullptr;

TFAvtor::TFAvtor(QWidget* parent)
    : TInfoDialog(QStringLiteral("FAvtor"), QStringLiteral("Об авторе"), {625, 233}, parent) {
    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::ToolTipBase));
    setPalette(look);
    setAutoFillBackground(true);
    auto* image2 = new shell::TPictureLabel(shell::DialogBackgroundPicture, this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setGeometry(0, 0, 625, 233);

    const QColor windowText = palette().color(QPalette::WindowText);
    const QColor yellow(255, 255, 0);
    const QFont caption = shell::TimesFont(19, shell::fsBold | shell::fsUnderline);
    const QFont value = shell::TimesFont(16, shell::fsBold | shell::fsItalic);
    AddLabel(QStringLiteral("Label3"), QStringLiteral("Версия : "), {34, 90}, caption, windowText);
    AddLabel(QStringLiteral("Label5"), QStringLiteral("Автор : "), {34, 114}, caption, windowText);
    AddLabel(QStringLiteral("Label8"), QStringLiteral("Руководитель :"), {34, 162}, caption,
             windowText);
    AddLabel(QStringLiteral("Label10"), QStringLiteral("Среда разработки :"), {34, 186}, caption,
             windowText);
    AddLabel(QStringLiteral("Label11"), QStringLiteral("C++ / Qt 6"), {234, 186}, value, yellow);
    AddLabel(QStringLiteral("Label4"), QStringLiteral("1.0"), {234, 90}, value, yellow);
    AddLabel(QStringLiteral("Label7"),
             QStringLiteral("студент ф-та телекоммуникаций, группа ТК-41"), {234, 114}, value,
             yellow);
    AddLabel(QStringLiteral("Label6"), QStringLiteral("автор лабораторной работы курса ТЭКМ"),
             {234, 138}, value, yellow);
    AddLabel(QStringLiteral("Label9"), QStringLiteral("преподаватель кафедры, ведущий курс ТЭКМ"),
             {234, 162}, value, yellow);
    AddLabel(QStringLiteral("Label2"), QStringLiteral("Лабораторная работа по курсу ТЭКМ"),
             {88, 40}, shell::TimesFont(24), QColor(0, 255, 0));
    AddLabel(QStringLiteral("Label1"), QStringLiteral("Название программного средства :"), {88, 16},
             caption, windowText);
    auto* image1 = new shell::TPictureLabel(shell::ProgramIconPicture, this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(32, 16, 32, 32);
    AddBevel(QStringLiteral("Bevel1"), {24, 8, 50, 50}, QFrame::Box, QFrame::Sunken);
    AddBevel(QStringLiteral("Bevel2"), {80, 8, 529, 65}, QFrame::Panel, QFrame::Sunken);
    AddBevel(QStringLiteral("Bevel3"), {24, 80, 185, 137}, QFrame::Box, QFrame::Raised);
    AddBevel(QStringLiteral("Bevel4"), {224, 80, 385, 137}, QFrame::Panel, QFrame::Sunken);
}
