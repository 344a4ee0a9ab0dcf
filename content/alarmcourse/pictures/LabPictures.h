#pragma once
// The pictures of the lab window, drawn by code: a steel hexagon nut (title
// page), the outline of a wrench (contents page) and the scheme of the logical
// relations between the alarm signals of an SDH path (scheme page).

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

namespace labpictures {

// The nut and the wrench fill the given canvas on the window's background.
QImage SteelNut(QSize size);
QImage WrenchOutline(QSize size);

inline constexpr QSize SchemeSize{1160, 1072};
// The scheme at its natural size, SchemeSize.
QImage Scheme();
// Paints the scheme onto a canvas of SchemeSize with a white background.
void PaintScheme(QPainter& painter);
// The scheme in words, for a screen reader: its name and what it shows.
QString SchemeName();
QString SchemeDescription();

} // namespace labpictures
