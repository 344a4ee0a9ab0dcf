#pragma once
// The banner of topics 2 to 9: the multiplexing path STM-1 ... C 12 as a strip of
// eight joined boxes, the topic's own structure filled light blue.

#include <QPainter>
#include <QSize>

namespace pictures {

// highlighted: 0 for STM-1 ... 7 for C 12; factors adds x3, x7, x3 under the
// joins VC 4-TUG 3, TUG 3-TUG 2 and TUG 2-TU 12.
void DrawBanner(QPainter& painter, QSize size, int highlighted, bool factors = false);

} // namespace pictures
