#include "content/stmcourse/pictures/Pictures.h"
#include "content/stmcourse/pictures/topics5to9/Drawings.h"

#include <array>

namespace pictures {

namespace {

// Blocks that show the same picture share its function: topic 8's Image13 and
// Image15 (the bits of H1 and H2).
constexpr std::array<TPictureAsset, 28> Assets = {{
    {"t5.Image3", topic5::Tu12FramesAndEmptyTug2},
    {"t5.Image5", topic5::FinishedTug2},
    {"t6.Image5", topic6::SevenTug2IntoTug3},
    {"t6.Image1", topic6::Tug3Structure},
    {"t7.Image7", topic7::ThreeTug3IntoVc4},
    {"t7.Image8", topic7::PohJ1},
    {"t7.Image9", topic7::PohB3},
    {"t7.Image10", topic7::PohG1},
    {"t7.Image11", topic7::G1Bits},
    {"t7.Image12", topic7::PohOthers},
    {"t8.Image12", topic8::Au4Structure},
    {"t8.Image13", topic8::PointerLayout},
    {"t8.Image14", topic8::TriadNumbering},
    {"t8.Image15", topic8::PointerLayout},
    {"t8.Image16", topic8::Pointer123},
    {"t8.Image17", topic8::PayloadFromTriad123},
    {"t8.Image18", topic8::PointerNamesRow},
    {"t8.Image19", topic8::PointerRow123},
    {"t8.Image20", topic8::PointerRowNewData170},
    {"t8.Image21", topic8::PointerRow170},
    {"t8.Image22", topic8::JustificationBytes},
    {"t8.Image23", topic8::PointerLayoutDecrement},
    {"t8.Image24", topic8::NegativeJustificationCycles},
    {"t8.Image11", topic8::PointerLayoutIncrement},
    {"t8.Image26", topic8::PositiveJustificationCycles},
    {"t9.Image2", topic9::Stm1Frame},
    {"t9.Image5", topic9::RsohBytes},
    {"t9.Image7", topic9::MsohBytes},
}};

} // namespace

std::span<const TPictureAsset> TopicPictures5to9() {
    return Assets;
}

} // namespace pictures
