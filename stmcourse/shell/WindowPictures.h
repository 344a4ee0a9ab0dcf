#pragma once
// The pictures stored with the windows (resources drawn by the build, the finer ones
// also at twice their size for high-resolution screens). A picture is decoded the first
// time a control that shows it becomes visible, so windows not yet shown cost nothing
// at start-up.

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace shell {

// Resource paths of the window pictures.
inline const QString BannerPicture = QStringLiteral(":/art/banner.png");
inline const QString TabBackgroundPicture = QStringLiteral(":/art/tab_background.png");
inline const QString DialogBackgroundPicture = QStringLiteral(":/art/dialog_background.png");
inline const QString CanvasPicture = QStringLiteral(":/art/canvas.png");
inline const QString AquaPicture = QStringLiteral(":/art/aqua.png");
inline const QString ProgramIconPicture = QStringLiteral(":/art/program_icon.png");
inline const QString ExitPicture = QStringLiteral(":/art/menu_exit.png");
inline const QString QuestionPicture = QStringLiteral(":/art/menu_question.png");
inline const QString InfoPicture = QStringLiteral(":/art/menu_info.png");

// A picture control stretched over its rectangle. It is stretched as it is painted,
// from the one decoded picture that all controls showing it share (a stretched copy
// would keep megabytes for every control).
class TPictureLabel : public QLabel {
public:
    TPictureLabel(const QString& picture, QWidget* parent);
    bool PictureLoaded() const { return Loaded_; }
    // The decoded picture, shared with every control that shows it.
    const QPixmap& Shown() const { return Pixmap_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString Picture_;
    QPixmap Pixmap_;
    bool Loaded_ = false;
};

} // namespace shell
