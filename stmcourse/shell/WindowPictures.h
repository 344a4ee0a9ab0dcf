#pragma once
// The pictures stored with the windows (resources drawn by the build, the finer ones
// also at twice their size for high-resolution screens). A picture is decoded the first
// time a control that shows it becomes visible, so windows not yet shown cost nothing
// at start-up.

#include <QIcon>
#include <QImage>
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

// Reads a picture in `format` ("png", "bmp") with Qt's own reader of that format: a
// reader left to find out the format itself first loads every image plugin of the
// system (each a library of its own, loaded and kept for the rest of the run). A
// picture read from a file named "name@2x.png" has a pixel ratio of 2. A null image
// where the picture cannot be read.
QImage ReadPicture(const QString& path, const char* format);
QImage ReadPicture(QIODevice* device, const char* format);

// The icon of one of the pictures above (and of its finer drawing on a high-resolution
// screen).
QIcon PictureIcon(const QString& picture);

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
