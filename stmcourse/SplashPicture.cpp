#include "stmcourse/SplashPicture.h"

#include <optional>

QImage SplashPictureForScreen(const QImage& picture, qreal devicePixelRatio) {
    if (devicePixelRatio == 1.0 || picture.isNull()) {
        return picture;
    }
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = source.pixel(0, 0) & 0xFFFFFF;
    const QRect inside = source.rect();
    const auto opaqueNeighbour = [&](int x, int y) -> std::optional<QRgb> {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint at(x + dx, y + dy);
                if (inside.contains(at) && (source.pixel(at) & 0xFFFFFF) != key) {
                    return source.pixel(at);
                }
            }
        }
        return std::nullopt;
    };
    QImage bled = source;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if ((source.pixel(x, y) & 0xFFFFFF) == key) {
                if (const std::optional<QRgb> colour = opaqueNeighbour(x, y)) {
                    bled.setPixel(x, y, *colour);
                }
            }
        }
    }
    QImage shown = bled.scaled((QSizeF(source.size()) * devicePixelRatio).toSize(),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(devicePixelRatio);
    return shown;
}
