#include "stmcourse/Pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace shell {

TPictureLabel::TPictureLabel(const QString& picture, QWidget* parent)
    : QLabel(parent), Picture(picture) {}

void TPictureLabel::showEvent(QShowEvent* event) {
    if (!Loaded) {
        if (!QPixmapCache::find(Picture, &Pixmap)) {
            Pixmap.load(Picture);
            QPixmapCache::insert(Picture, Pixmap);
        }
        Loaded = true;
    }
    QLabel::showEvent(event);
}

void TPictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), Pixmap);
}

} // namespace shell
