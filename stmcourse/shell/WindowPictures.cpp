#include "stmcourse/shell/WindowPictures.h"

#include <QPixmap>
#include <QPixmapCache>

namespace shell {

TPictureLabel::TPictureLabel(const QString& picture, QWidget* parent)
    : QLabel(parent), Picture(picture) {
    setScaledContents(true);
}

void TPictureLabel::showEvent(QShowEvent* event) {
    if (!Loaded) {
        QPixmap pixmap;
        if (!QPixmapCache::find(Picture, &pixmap)) {
            pixmap.load(Picture);
            QPixmapCache::insert(Picture, pixmap);
        }
        setPixmap(pixmap);
        Loaded = true;
    }
    QLabel::showEvent(event);
}

} // namespace shell
