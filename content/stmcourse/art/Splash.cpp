#include "Drawings.h"
#include "Texture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace art {

namespace {

QPainterPath SplashOutline() {
    QPainterPath body;
    body.addRoundedRect(QRectF(16, 78, 608, 360), 36, 36);
    QPainterPath emblem;
    emblem.addEllipse(QPointF(320, 82), 72, 72);
    QPainterPath foot;
    foot.addRoundedRect(QRectF(150, 420, 340, 52), 20, 20);
    return body.united(emblem).united(foot);
}

void DrawChain(QPainter& painter) {
    const std::array<const char*, 8> steps{"C-12",  "VC-12", "TU-12", "TUG-2",
                                           "TUG-3", "VC-4",  "AU-4",  "STM-1"};
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    const int width = 62;
    const int gap = 10;
    int x = 320 - (8 * width + 7 * gap) / 2;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QRect box(x, 316, width, 30);
        const bool last = i + 1 == steps.size();
        painter.setPen(QPen(QColor(255, 255, 255), 1.5));
        painter.setBrush(last ? QColor(230, 120, 30) : QColor(40, 110, 190));
        painter.drawRoundedRect(box, 6, 6);
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(steps[i]));
        if (!last) {
            const int ax = x + width + 1;
            painter.setPen(QPen(QColor(255, 230, 120), 2));
            painter.drawLine(ax, 331, ax + gap - 3, 331);
            painter.drawLine(ax + gap - 3, 331, ax + gap - 7, 327);
            painter.drawLine(ax + gap - 3, 331, ax + gap - 7, 335);
        }
        x += width + gap;
    }
}

void DrawEmblem(QPainter& painter) {
    QRadialGradient glow(QPointF(320, 82), 66);
    glow.setColorAt(0, QColor(255, 250, 220));
    glow.setColorAt(1, QColor(250, 190, 70));
    painter.setPen(QPen(QColor(120, 60, 10), 3));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(320, 82), 62, 62);
    // An optical ring: two fibres around the letters.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 80, 170), 2.5));
    painter.drawEllipse(QPointF(320, 82), 50, 24);
    painter.drawEllipse(QPointF(320, 82), 24, 50);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(150, 20, 20));
    painter.drawText(QRectF(250, 52, 140, 60), Qt::AlignCenter, QStringLiteral("SDH"));
}

} // namespace

QImage Splash() {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(SplashKey);
    const QPainterPath outline = SplashOutline();
    {
        QPainter painter(&image);
        painter.setClipPath(outline);
        QLinearGradient sky(0, 40, 0, 480);
        sky.setColorAt(0, QColor(16, 38, 92));
        sky.setColorAt(1, QColor(8, 90, 140));
        painter.fillRect(image.rect(), sky);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 210, 90), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        DrawEmblem(painter);

        DrawText(painter, QRect(30, 160, 580, 46), Qt::AlignCenter,
                 QStringLiteral("Лабораторная работа по курсу ТЭКМ"),
                 {"Liberation Serif", 34, true, false}, QColor(255, 255, 120));
        DrawText(painter, QRect(30, 214, 580, 80), Qt::AlignCenter | Qt::TextWordWrap,
                 QStringLiteral("Формирование синхронного транспортного модуля STM-1"),
                 {"Liberation Serif", 24, true, false}, QColor(255, 255, 255));
        DrawChain(painter);
        DrawText(painter, QRect(30, 362, 580, 24), Qt::AlignCenter,
                 QStringLiteral("Синхронная цифровая иерархия: от контейнера C-12 до STM-1"),
                 {"Liberation Sans", 15, false, false}, QColor(200, 225, 255));
        painter.setPen(QColor(255, 230, 160));
        painter.drawText(QRect(150, 428, 340, 36), Qt::AlignCenter,
                         QStringLiteral("Факультет телекоммуникаций"));
    }
    // The outline decides which pixels are cut out, so the edge carries no blend with the
    // key colour, and no opaque pixel may happen to have the key colour.
    QImage shape(image.size(), QImage::Format_Grayscale8);
    shape.fill(0);
    {
        QPainter mask(&shape);
        mask.setPen(Qt::NoPen);
        mask.setBrush(QColor(255, 255, 255));
        mask.drawPath(outline);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (shape.constScanLine(y)[x] < 128) {
                row[x] = SplashKey;
            } else if ((row[x] & 0xFFFFFF) == SplashKey) {
                row[x] = 0xFE00FE;
            }
        }
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace art
