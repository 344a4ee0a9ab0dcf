#pragma once
// The splash picture as a screen of `devicePixelRatio` device pixels per pixel shows it.
// Enlarged smoothly, the pixels along the outline would take on some of the key colour
// just outside them (a pink fringe inside the window's shape); so first every key pixel
// next to the outline takes the colour of its opaque neighbour. The shape itself is
// still built from the picture as loaded.

#include <QImage>

QImage SplashPictureForScreen(const QImage& picture, qreal devicePixelRatio);
