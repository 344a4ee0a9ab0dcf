#include "content/stmcourse/pictures/Pictures.h"

#include "content/stmcourse/pictures/topics1to4/Banner.h"
#include "content/stmcourse/pictures/topics1to4/Topics.h"

#include <array>

namespace pictures {

namespace {

template <int Highlighted, bool Factors = false> void Banner(QPainter& painter, QSize size) {
    DrawBanner(painter, size, Highlighted, Factors);
}

constexpr std::array assets = {
    // The banners of topics 2 to 9, one per topic, shared by its pages.
    TPictureAsset{"t2.banner", Banner<7>},
    TPictureAsset{"t3.banner", Banner<6>},
    TPictureAsset{"t4.banner", Banner<5>},
    TPictureAsset{"t5.banner", Banner<4, true>},
    TPictureAsset{"t6.banner", Banner<3>},
    TPictureAsset{"t7.banner", Banner<2>},
    TPictureAsset{"t8.banner", Banner<1>},
    TPictureAsset{"t9.banner", Banner<0>},

    TPictureAsset{"t1.Image2", topic1::SdhLevels},
    TPictureAsset{"t1.Image1", topic1::MultiplexingScheme},

    TPictureAsset{"t2.Image2", topic2::Multiframe},
    TPictureAsset{"t2.Image3", topic2::Frames},
    TPictureAsset{"t2.Image4", topic2::NumberedFrames},
    TPictureAsset{"t2.Image5", topic2::Serial},
    TPictureAsset{"t2.Image6", topic2::SerialColoured},
    TPictureAsset{"t2.Image7", topic2::Placement},
    TPictureAsset{"t2.Image19", topic2::LastFrameNone},
    TPictureAsset{"t2.Image20", topic2::LastFrameNegative},
    TPictureAsset{"t2.Image21", topic2::LastFramePositive},
    TPictureAsset{"t2.Image8", topic2::BitSynchronousPlacement},
    TPictureAsset{"t2.Image9", topic2::ByteSynchronous},

    TPictureAsset{"t3.Image2", topic3::EmptyFrames},
    TPictureAsset{"t3.Image3", topic3::BarFrames},
    TPictureAsset{"t3.Image4", topic3::V5Bip},
    TPictureAsset{"t3.Image5", topic3::StationsBip},
    TPictureAsset{"t3.Image6", topic3::V5Rei},
    TPictureAsset{"t3.Image7", topic3::StationsRei},
    TPictureAsset{"t3.Image8", topic3::V5Functions},
    TPictureAsset{"t3.Image9", topic3::V5Keys},
    TPictureAsset{"t3.Image10", topic3::Vc12},

    TPictureAsset{"t4.Image3", topic4::TuStructure},
    TPictureAsset{"t4.Image5", topic4::Vc12InTu},
    TPictureAsset{"t4.Image8", topic4::PointerBitsPicture},
    TPictureAsset{"t4.Image10", topic4::InvertI},
    TPictureAsset{"t4.Image12", topic4::InvertD},
    TPictureAsset{"t4.Image30", topic4::PointerLayoutRow},
    TPictureAsset{"t4.Image31", topic4::Pointer33},
    TPictureAsset{"t4.Image32", topic4::Pointer33InvertI},
    TPictureAsset{"t4.Image33", topic4::Pointer34},
    TPictureAsset{"t4.Image14", topic4::PayloadAt11},
    TPictureAsset{"t4.Image16", topic4::PointerLayoutRow},
    TPictureAsset{"t4.Image17", topic4::Pointer11},
    TPictureAsset{"t4.Image18", topic4::Pointer15NewData},
    TPictureAsset{"t4.Image19", topic4::Pointer15},
    // Page 13 shows this picture again as its Image26.
    TPictureAsset{"t4.Image21", topic4::V3And35Marked},
    TPictureAsset{"t4.Image27", topic4::PositiveJustification},
    TPictureAsset{"t4.Image28", topic4::NegativeJustification},
};

} // namespace

std::span<const TPictureAsset> TopicPictures1to4() {
    return assets;
}

} // namespace pictures
