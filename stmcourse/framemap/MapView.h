#pragma once
// What the pictures of the frame map show: the settings of the map, the TU-12 that is
// followed, and in practice the payload without its structure, the columns marked and
// the right answer pointed out. The window owns it and hands it to its pictures.

#include "stmcourse/topics/FrameMap.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace shell {

struct TMapView {
    topics::TMapSettings Settings;
    // The TU-12 whose four columns are drawn out.
    std::optional<topics::TTu12> Followed;
    // False while a practice task is open: the payload area in one colour, nothing named.
    bool StructureShown = true;
    // Practice: the columns the student has marked, and the right answer once judged.
    std::vector<int> MarkedColumns;
    std::vector<int> AnswerColumns;
    std::optional<topics::TFramePosition> AnswerByte;
};

// The fill of a byte, in the colours of the topics' pictures; the bytes of the VC-4s
// before and after the one of cycle M are paler.
QColor ByteFill(const topics::TByteInfo& info, const TMapView& view);
// The text colour on that fill.
QColor ByteInk(const topics::TByteInfo& info, const TMapView& view);
// Whether the byte lies in a column of the followed TU-12.
bool IsFollowed(const topics::TByteInfo& info, const TMapView& view);

struct TLegendEntry {
    QColor Fill;
    QString Text;
};
// The keys of the legend, in order.
std::vector<TLegendEntry> Legend();
// The key of the paler VC-4s.
QColor Paler(const QColor& fill);

} // namespace shell
