#include "content/stmcourse/pictures/TopicPictures.h"

#include "content/stmcourse/pictures/Draw.h"

#include <array>

namespace pictures {

namespace {

template <int Highlighted, bool Factors = false> void BannerOf(QPainter& painter, QSize size) {
    Banner(painter, size, Highlighted, Factors);
}

// Blocks that show the same picture share its entry or its function: topic 4's
// Image16 shows the layout of Image30; topic 8's Image13 and Image15 the bits of
// H1 and H2.
constexpr std::array Assets = {
    // The banners of topics 2 to 9, one per topic, shared by its pages.
    TPictureAsset{"t2.banner", BannerOf<7>},
    TPictureAsset{"t3.banner", BannerOf<6>},
    TPictureAsset{"t4.banner", BannerOf<5>},
    TPictureAsset{"t5.banner", BannerOf<4, true>},
    TPictureAsset{"t6.banner", BannerOf<3>},
    TPictureAsset{"t7.banner", BannerOf<2>},
    TPictureAsset{"t8.banner", BannerOf<1>},
    TPictureAsset{"t9.banner", BannerOf<0>},

    TPictureAsset{"t1.Image2", SdhLevels},
    TPictureAsset{"t1.Image1", MultiplexingScheme},

    TPictureAsset{"t2.Image2", C12Multiframe},
    TPictureAsset{"t2.Image3", C12Frames},
    TPictureAsset{"t2.Image4", C12NumberedFrames},
    TPictureAsset{"t2.Image5", C12Serial},
    TPictureAsset{"t2.Image6", C12SerialColoured},
    TPictureAsset{"t2.Image7", C12Placement},
    TPictureAsset{"t2.Image19", C12LastFrameNone},
    TPictureAsset{"t2.Image20", C12LastFrameNegative},
    TPictureAsset{"t2.Image21", C12LastFramePositive},
    TPictureAsset{"t2.Image8", C12BitSynchronousPlacement},
    TPictureAsset{"t2.Image9", C12ByteSynchronous},

    TPictureAsset{"t3.Image2", C12WithFreeBytes},
    TPictureAsset{"t3.Image3", C12UnderBars},
    TPictureAsset{"t3.Image4", V5Bip},
    TPictureAsset{"t3.Image5", StationsBip},
    TPictureAsset{"t3.Image6", V5Rei},
    TPictureAsset{"t3.Image7", StationsRei},
    TPictureAsset{"t3.Image8", V5Functions},
    TPictureAsset{"t3.Image9", V5Keys},
    TPictureAsset{"t3.Image10", Vc12Frames},

    TPictureAsset{"t4.Image3", Tu12Structure},
    TPictureAsset{"t4.Image5", Vc12InTu12},
    TPictureAsset{"t4.Image8", Tu12PointerBits},
    TPictureAsset{"t4.Image10", Tu12InvertI},
    TPictureAsset{"t4.Image12", Tu12InvertD},
    TPictureAsset{"t4.Image30", Tu12PointerLayout},
    TPictureAsset{"t4.Image31", Tu12Pointer33},
    TPictureAsset{"t4.Image32", Tu12Pointer33InvertI},
    TPictureAsset{"t4.Image33", Tu12Pointer34},
    TPictureAsset{"t4.Image14", Tu12PayloadAt11},
    TPictureAsset{"t4.Image16", Tu12PointerLayout},
    TPictureAsset{"t4.Image17", Tu12Pointer11},
    TPictureAsset{"t4.Image18", Tu12Pointer15NewData},
    TPictureAsset{"t4.Image19", Tu12Pointer15},
    TPictureAsset{"t4.Image21", Tu12V3And35},
    TPictureAsset{"t4.Image26", Tu12NoJustification},
    TPictureAsset{"t4.Image27", Tu12PositiveJustification},
    TPictureAsset{"t4.Image28", Tu12NegativeJustification},

    TPictureAsset{"t5.Image3", Tu12FramesAndEmptyTug2},
    TPictureAsset{"t5.Image5", FinishedTug2},

    TPictureAsset{"t6.Image5", SevenTug2IntoTug3},
    TPictureAsset{"t6.Image1", Tug3Structure},

    TPictureAsset{"t7.Image7", ThreeTug3IntoVc4},
    TPictureAsset{"t7.Image8", PohJ1},
    TPictureAsset{"t7.Image9", PohB3},
    TPictureAsset{"t7.Image10", PohG1},
    TPictureAsset{"t7.Image11", G1Bits},
    TPictureAsset{"t7.Image12", PohOthers},

    TPictureAsset{"t8.Image12", Au4Structure},
    TPictureAsset{"t8.Image13", Au4PointerLayout},
    TPictureAsset{"t8.Image14", TriadNumbering},
    TPictureAsset{"t8.Image15", Au4PointerLayout},
    TPictureAsset{"t8.Image16", Au4Pointer123},
    TPictureAsset{"t8.Image17", PayloadFromTriad123},
    TPictureAsset{"t8.Image18", Au4PointerNamesRow},
    TPictureAsset{"t8.Image19", Au4PointerRow123},
    TPictureAsset{"t8.Image20", Au4PointerRowNewData170},
    TPictureAsset{"t8.Image21", Au4PointerRow170},
    TPictureAsset{"t8.Image22", Au4JustificationBytes},
    TPictureAsset{"t8.Image23", Au4PointerLayoutDecrement},
    TPictureAsset{"t8.Image24", Au4NegativeJustificationCycles},
    TPictureAsset{"t8.Image11", Au4PointerLayoutIncrement},
    TPictureAsset{"t8.Image26", Au4PositiveJustificationCycles},

    TPictureAsset{"t9.Image2", Stm1Frame},
    TPictureAsset{"t9.Image5", RsohBytes},
    TPictureAsset{"t9.Image7", MsohBytes},
};

} // namespace

std::span<const TPictureAsset> TopicPictures() {
    return Assets;
}

const TPictureAsset* FindPicture(std::string_view id) {
    for (const TPictureAsset& asset : Assets) {
        if (id == asset.Id) {
            return &asset;
        }
    }
    return nullptr;
}

} // namespace pictures
