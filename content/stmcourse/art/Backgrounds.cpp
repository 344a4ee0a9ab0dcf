#include "Drawings.h"
#include "Texture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace art {

QImage Banner(int scale) {
    QImage image(1020 * scale, 71 * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    QLinearGradient light(0, 0, 1020, 0);
    light.setColorAt(0, QColor(250, 252, 255));
    light.setColorAt(1, QColor(214, 230, 248));
    painter.fillRect(QRect(0, 0, 1020, 71), light);
    painter.setRenderHint(QPainter::Antialiasing);
    // Emblem: a globe with meridians and a fibre ring around it.
    const QPointF centre(46, 35.5);
    painter.setPen(QPen(QColor(20, 60, 140), 2));
    painter.setBrush(QColor(60, 130, 210));
    painter.drawEllipse(centre, 27, 27);
    painter.setPen(QPen(QColor(235, 245, 255), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 12, 27);
    painter.drawLine(QPointF(19, 35.5), QPointF(73, 35.5));
    painter.drawLine(QPointF(46, 8.5), QPointF(46, 62.5));
    painter.drawEllipse(QRectF(22, 22, 48, 10));
    painter.drawEllipse(QRectF(22, 39, 48, 10));
    painter.setPen(QPen(QColor(240, 150, 30), 3));
    painter.drawArc(QRectF(10, 14, 72, 43), 30 * 16, 300 * 16);

    DrawText(painter, QRect(96, 2, 900, 38), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Факультет телекоммуникаций"), {"Liberation Serif", 30, true, false},
             QColor(16, 40, 110));
    DrawText(painter, QRect(98, 38, 900, 28), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Кафедра многоканальных телекоммуникационных систем · курс ТЭКМ"),
             {"Liberation Serif", 18, false, true}, QColor(60, 80, 130));
    painter.setPen(QPen(QColor(240, 150, 30), 2));
    painter.drawLine(96, 38, 1000, 38);
    return image;
}

QImage TabBackground() {
    QImage image = WovenTexture({640, 480}, QColor(92, 108, 138), 18, 7);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(160, 205, 250), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, 638, 478));
    return image;
}

QImage DialogBackground() {
    QImage image = WovenTexture({640, 480}, QColor(184, 112, 84), 24, 11);
    QPainter painter(&image);
    const std::array<QColor, 5> stripes{QColor(230, 40, 40), QColor(250, 160, 20),
                                        QColor(250, 240, 60), QColor(40, 190, 70),
                                        QColor(40, 110, 230)};
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        const int inset = static_cast<int>(i) * 2;
        painter.setPen(QPen(stripes[i], 2));
        painter.drawRect(QRect(inset + 1, inset + 1, 638 - 2 * inset, 478 - 2 * inset));
    }
    return image;
}

QImage Canvas() {
    return WovenTexture({592, 386}, QColor(241, 233, 214), 9, 23);
}

QImage Aqua() {
    QImage image({577, 380}, QImage::Format_RGB32);
    image.fill(QColor(220, 247, 245));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    TNoise noise(31);
    for (int i = 0; i < 900; ++i) {
        const double x = (noise.Next() + 1) * 300 - 12;
        const double y = (noise.Next() + 1) * 200 - 12;
        const double length = 10 + 8 * (noise.Next() + 1);
        const bool light = noise.Next() > 0;
        painter.setPen(QPen(light ? QColor(244, 255, 254) : QColor(196, 232, 230), 1.3));
        painter.drawLine(QPointF(x, y), QPointF(x + length, y + length));
    }
    return image;
}

} // namespace art
