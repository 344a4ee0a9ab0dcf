#include "Texture.h"

#include <algorithm>
#include <cmath>

namespace art {

void DrawText(QPainter& painter, const QRect& box, int flags, const QString& text,
              const TArtFont& font, const QColor& color) {
    QFont face(QString::fromLatin1(font.Family));
    face.setPixelSize(font.Pixels);
    face.setBold(font.Bold);
    face.setItalic(font.Italic);
    painter.setFont(face);
    painter.setPen(color);
    painter.drawText(box, flags, text);
}

QColor Shade(const QColor& base, double amount) {
    auto channel = [amount](int value) {
        return std::clamp(static_cast<int>(std::lround(value + amount)), 0, 255);
    };
    return {channel(base.red()), channel(base.green()), channel(base.blue())};
}

QImage WovenTexture(QSize size, const QColor& base, double depth, std::uint32_t seed) {
    QImage image(size, QImage::Format_RGB32);
    TNoise noise(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double warp = ((x / 2) % 2 == 0) ? 0.5 : -0.5;
            const double weft = ((y / 2) % 2 == 0) ? 0.5 : -0.5;
            const double grain = noise.Next();
            row[x] = Shade(base, depth * (warp * weft + 0.6 * grain)).rgb();
        }
    }
    return image;
}

} // namespace art
