#include "stmcourse/About.h"

#include "stmcourse/shell/Boxes.h"
#include "stmcourse/shell/Look.h"
#include "stmcourse/shell/WindowPictures.h"

TFAbout* FAbout = nullptr;

TFAbout::TFAbout(QWidget* parent)
    : TInfoDialog(QStringLiteral("FAbout"), QStringLiteral("О программе"), {657, 249}, parent) {
    auto* image1 = new shell::TPictureLabel(shell::DialogBackgroundPicture, this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(0, 0, 657, 249);

    const QColor lime(0, 255, 0);
    const QColor black(0, 0, 0);
    const QFont small = shell::TimesFont(16);
    AddLabel(QStringLiteral("Label1"), shell::ApplicationTitle, {128, 16}, shell::TimesFont(21),
             QColor(0, 128, 128));
    AddLabel(QStringLiteral("Label2"), QStringLiteral("Включает в себя следущие разделы :"),
             {168, 40}, shell::TimesFont(19), QColor(255, 255, 0));
    AddLabel(QStringLiteral("Label3"), QStringLiteral("Теоритическая часть :"), {72, 72},
             shell::TimesFont(19), lime);
    AddLabel(QStringLiteral("Label4"), QStringLiteral("Практическая часть :"), {408, 80},
             shell::TimesFont(19), lime);
    AddLabel(QStringLiteral("Label6"),
             QStringLiteral("Теоритический материал, оформленный в девяти параграфах"), {40, 104},
             small, black, {111, 95});
    AddLabel(QStringLiteral("Label7"), QStringLiteral("Словарь терминов и их краткая расшифровка"),
             {184, 112}, small, black, {108, 76});
    AddLabel(QStringLiteral("Label5"), QStringLiteral("Задачи Содержат 2 варианта (1-2)"),
             {352, 120}, small, black, {82, 81});
    AddLabel(QStringLiteral("Label8"),
             QStringLiteral("Контрольные вопросы содержат 8 вариантов (1-8)"), {504, 120}, small,
             black, {100, 95});
    AddBevel(QStringLiteral("Bevel1"), {24, 72, 297, 153}, QFrame::Panel, QFrame::Sunken);
    AddBevel(QStringLiteral("Bevel2"), {328, 72, 305, 153}, QFrame::Panel, QFrame::Sunken);
    AddBevel(QStringLiteral("Bevel3"), {32, 104, 137, 97}, QFrame::Panel, QFrame::Sunken);
    AddBevel(QStringLiteral("Bevel4"), {344, 120, 137, 97}, QFrame::Panel, QFrame::Sunken);
    AddBevel(QStringLiteral("Bevel5"), {176, 104, 137, 97}, QFrame::Panel, QFrame::Sunken);
    AddBevel(QStringLiteral("Bevel6"), {488, 120, 137, 97}, QFrame::Panel, QFrame::Sunken);
}
