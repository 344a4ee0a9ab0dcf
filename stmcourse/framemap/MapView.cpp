#include "stmcourse/framemap/MapView.h"

#include "content/stmcourse/pictures/Palette.h"

#include <algorithm>

namespace shell {

using topics::TByteInfo;
using topics::TRegion;

namespace {

// The fixed stuffing of TUG-3: a violet blue beside the blue of the stuffing keys (the
// stuffing of VC-4), apart from the light blue of TUG-3 No. 3; black text on both.
QColor Tug3Stuffing() {
    return {150, 125, 235};
}

QColor StructureFill(const TByteInfo& info) {
    switch (info.Region) {
    case TRegion::Rsoh:
        return pictures::Rsoh;
    case TRegion::Msoh:
        return pictures::Msoh;
    case TRegion::AuPointer:
        if (info.Name == "H1" || info.Name == "H2") {
            return pictures::PointerByte;
        }
        return info.Name == "H3" ? pictures::H3Byte : pictures::Stuff;
    case TRegion::Poh:
        return diagram::colour::Highlight;
    case TRegion::Vc4Stuff:
        return pictures::KeyBlue;
    case TRegion::Tug3Npi:
        return diagram::colour::Paper;
    case TRegion::Tug3Stuff:
        return Tug3Stuffing();
    case TRegion::Tu12:
        return pictures::Tug3Colour[info.Tug3 - 1];
    }
    return diagram::colour::Paper;
}

bool InPayload(const TByteInfo& info) {
    return info.Triad >= 0;
}

} // namespace

QColor Paler(const QColor& fill) {
    return QColor((fill.red() + 2 * 255) / 3, (fill.green() + 2 * 255) / 3,
                  (fill.blue() + 2 * 255) / 3);
}

bool IsFollowed(const TByteInfo& info, const TMapView& view) {
    return view.Followed && info.Tu12 && *info.Tu12 == *view.Followed;
}

QColor ByteFill(const TByteInfo& info, const TMapView& view) {
    if (!InPayload(info)) {
        return StructureFill(info);
    }
    if (!view.StructureShown) {
        return pictures::Payload;
    }
    QColor fill = StructureFill(info);
    if (IsFollowed(info, view)) {
        fill = fill.darker(140);
    }
    return info.Vc4 == 0 ? fill : Paler(fill);
}

// Black on every fill, the blue of the stuffing included (it is light enough for
// black text, as on the pages' keys).
QColor ByteInk(const TByteInfo& info, const TMapView&) {
    return info.Vc4 == 0 || info.Triad < 0 ? diagram::colour::Ink : diagram::colour::Muted;
}

std::vector<TLegendEntry> Legend() {
    return {
        {pictures::Rsoh, QStringLiteral("RSOH")},
        {pictures::PointerByte, QStringLiteral("H1 H2 — указатель")},
        {pictures::Stuff, QStringLiteral("Y, U — стаффинг")},
        {pictures::H3Byte, QStringLiteral("H3")},
        {pictures::Msoh, QStringLiteral("MSOH")},
        {diagram::colour::Highlight, QStringLiteral("POH VC-4")},
        {pictures::KeyBlue, QStringLiteral("S — стаффинг VC-4")},
        {diagram::colour::Paper, QStringLiteral("x y z — NPI")},
        {Tug3Stuffing(), QStringLiteral("S — стаффинг TUG-3")},
        {pictures::Tug3Colour[0], QStringLiteral("TUG-3 № 1")},
        {pictures::Tug3Colour[1], QStringLiteral("TUG-3 № 2")},
        {pictures::Tug3Colour[2], QStringLiteral("TUG-3 № 3")},
        {Paler(pictures::Tug3Colour[0]), QStringLiteral("соседние VC-4")},
    };
}

} // namespace shell
