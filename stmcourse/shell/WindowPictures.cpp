#include "stmcourse/shell/WindowPictures.h"

#include <QFile>
#include <QPixmap>
#include <QPixmapCache>

namespace shell {

TPictureLabel::TPictureLabel(const QString& picture, QWidget* parent)
    : QLabel(parent), Picture(picture) {
    setScaledContents(true);
}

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

} // namespace

void TPictureLabel::showEvent(QShowEvent* event) {
    if (!Loaded) {
        const QString path = PictureFor(Picture, devicePixelRatioF());
        QPixmap pixmap;
        if (!QPixmapCache::find(path, &pixmap)) {
            pixmap.load(path); // an "@2x" name gives the pixmap its pixel ratio
            QPixmapCache::insert(path, pixmap);
        }
        setPixmap(pixmap);
        Loaded = true;
    }
    QLabel::showEvent(event);
}

} // namespace shell
