#pragma once
// Repeatable noise for the textures of the window pictures: the same picture on
// every build.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>

namespace art {

class TNoise {
public:
    explicit TNoise(std::uint32_t seed) : State_(seed) {}
    // A number in [-1, 1].
    double Next() {
        State_ = State_ * 1664525u + 1013904223u;
        return static_cast<double>(State_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t State_;
};

struct TArtFont {
    const char* Family = "Liberation Serif";
    int Pixels = 16;
    bool Bold = false;
    bool Italic = false;
};

// Writes text into box in the given font and colour.
void DrawText(QPainter& painter, const QRect& box, int flags, const QString& text,
              const TArtFont& font, const QColor& color);

QColor Shade(const QColor& base, double amount);

// A fine woven texture around `base`: rows and columns of threads with grain.
QImage WovenTexture(QSize size, const QColor& base, double depth, std::uint32_t seed);

} // namespace art
