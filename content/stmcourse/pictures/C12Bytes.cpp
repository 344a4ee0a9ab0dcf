#include "content/stmcourse/pictures/C12Bytes.h"

#include "common/diagram/Diagram.h"

namespace pictures {

using namespace diagram;

TByteKind KindOf(int n, bool bitSynchronous) {
    const int frame = n / FrameBytes;
    const int k = n % FrameBytes;
    if (k == 0) {
        return TByteKind::PathOverhead;
    }
    if (k == FrameBytes - 1) {
        return TByteKind::FixedStuff;
    }
    if (k == 1) {
        if (frame == 0 || bitSynchronous) {
            return TByteKind::FixedStuff;
        }
        return frame == 3 ? TByteKind::LastControl : TByteKind::ControlByte;
    }
    if (k == 2 && frame == 3 && !bitSynchronous) {
        return TByteKind::LastS2;
    }
    return TByteKind::Information;
}

QString PathOverheadName(int n) {
    static const char* names[4] = {"V5", "J2", "N2", "K4"};
    return QString::fromLatin1(names[(n / FrameBytes) % 4]);
}

QString KindCaption(TByteKind kind) {
    switch (kind) {
    case TByteKind::PathOverhead:
        return {};
    case TByteKind::FixedStuff:
        return QStringLiteral("R");
    case TByteKind::Information:
        return QStringLiteral("W");
    case TByteKind::ControlByte:
        return QStringLiteral("C O R");
    case TByteKind::LastControl:
        return QStringLiteral("C R S1");
    case TByteKind::LastS2:
        return QStringLiteral("S2 I");
    }
    return {};
}

QColor KindColour(TByteKind kind) {
    switch (kind) {
    case TByteKind::PathOverhead:
        return colour::Highlight;
    case TByteKind::FixedStuff:
        return QColor(170, 170, 170);
    case TByteKind::Information:
        return QColor(200, 240, 200);
    case TByteKind::ControlByte:
        return colour::Control;
    case TByteKind::LastControl:
        return colour::Negative;
    case TByteKind::LastS2:
        return colour::Positive;
    }
    return colour::Paper;
}

} // namespace pictures
