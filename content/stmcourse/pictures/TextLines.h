#pragma once
// Where the lines of a text block stand, for pictures whose colour keys sit
// level with the legend lines of the text beside them. Text blocks step their
// lines by the whole-pixel height of their font, Arial bold 19 px.

#include "common/diagram/Diagram.h"

#include <QFontMetrics>

namespace pictures {

inline int TextLinePitch() {
    return QFontMetrics(diagram::Sans(19)).height();
}

// The top of line `line` (from 0) of a text block that starts level with the picture.
inline double TextLineTop(int line) {
    return line * TextLinePitch();
}

} // namespace pictures
