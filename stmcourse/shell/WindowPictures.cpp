#include "stmcourse/shell/WindowPictures.h"

#include "common/qtapp/HighContrast.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

namespace shell {

TPictureLabel::TPictureLabel(const QString& picture, QWidget* parent)
    : QLabel(parent), Picture_(picture) {}

namespace {

// The picture drawn at twice its size ("name@2x.png") on a high-resolution screen, where
// the build drew one; the picture itself otherwise.
QString PictureFor(const QString& picture, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QString twice = picture;
        twice.insert(twice.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        if (QFile::exists(twice)) {
            return twice;
        }
    }
    return picture;
}

bool IsTexture(const QString& picture) {
    return picture == TabBackgroundPicture || picture == DialogBackgroundPicture ||
           picture == CanvasPicture || picture == AquaPicture;
}

QImage Read(QImageReader& reader) {
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage ReadPicture(const QString& path, const char* format) {
    QImageReader reader(path, format);
    return Read(reader);
}

QImage ReadPicture(QIODevice* device, const char* format) {
    QImageReader reader(device, format);
    return Read(reader);
}

QIcon PictureIcon(const QString& picture) {
    QStringList paths{picture};
    if (const QString finer = PictureFor(picture, qApp->devicePixelRatio()); finer != picture) {
        paths << finer;
    }
    QIcon icon;
    for (const QString& path : paths) {
        if (const QImage image = ReadPicture(path, "png"); !image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image)); // an "@2x" one with its pixel ratio
        }
    }
    return icon;
}

void TPictureLabel::showEvent(QShowEvent* event) {
    if (!Loaded_) {
        const QString path = PictureFor(Picture_, devicePixelRatioF());
        if (!QPixmapCache::find(path, &Pixmap_)) {
            // An "@2x" name gives the pixmap its pixel ratio.
            Pixmap_ = QPixmap::fromImage(ReadPicture(path, "png"));
            QPixmapCache::insert(path, Pixmap_);
        }
        Loaded_ = true;
    }
    QLabel::showEvent(event);
}

void TPictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (course::qtapp::HighContrast() && IsTexture(Picture_)) {
        // The texture gives way to the plain ground of the high-contrast look.
        painter.fillRect(rect(), course::qtapp::HighContrastGround());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), Pixmap_);
}

} // namespace shell
