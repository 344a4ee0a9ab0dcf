#pragma once
// The outline of the splash picture. ScanOpaqueRuns cuts every pixel of the key
// colour (the colour of pixel (0, 0)) out of the picture and returns the rest as
// one-pixel-high runs; MergeRunBands folds rows with the same runs into bands so
// that a window region can be built from them in one linear pass.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace splash {

// A read-only view of a picture held as 32-bit words per pixel, rows Stride words apart;
// the low 24 bits of a word are the pixel's RGB colour, the high 8 bits are ignored.
struct TPixelGrid {
    int Width = 0;
    int Height = 0;
    const std::uint32_t* Pixels = nullptr;
    std::ptrdiff_t Stride = 0;

    // The colour 0xRRGGBB of pixel (x, y), 0 <= x < Width, 0 <= y < Height.
    std::uint32_t Pixel(int x, int y) const { return Pixels[y * Stride + x] & 0xFFFFFFu; }
};

// Right and bottom are exclusive. ScanOpaqueRuns always yields Bottom == Top + 1.
struct TRunRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRunRect&, const TRunRect&) = default;
};

// The opaque runs in scan order: rows top to bottom, within a row left to right.
std::vector<TRunRect> ScanOpaqueRuns(const TPixelGrid& grid);

// Runs in scan order -> the same point set as y-x banded rectangles: consecutive rows
// whose runs have the same columns become one band, and no two bands of equal columns
// touch vertically. The result is in scan order too.
std::vector<TRunRect> MergeRunBands(const std::vector<TRunRect>& runs);

} // namespace splash
