#pragma once
// Byte layout of an assessment data file: one record of 256-byte short-string slots
// in five blocks (leading block, item texts, answer kinds, option texts, correct
// options), the variant the slowest index. Indices are 1-based as the course counts them.

#include <cstddef>

namespace stm {

inline constexpr std::size_t kSlotSize = 256;
inline constexpr std::size_t kMaxSlotText = 255;
inline constexpr int kItemsPerVariant = 10;
inline constexpr int kOptionsPerItem = 3;

inline constexpr std::size_t kSlotsPerVariant = 71;
constexpr std::size_t RecordSize(int variants) {
    return static_cast<std::size_t>(variants) * kSlotsPerVariant * kSlotSize;
}
constexpr std::size_t LeadingBlockSlots(int variants) {
    return static_cast<std::size_t>(variants) * 11;
}

namespace layout_detail {
constexpr std::size_t ItemIndex(int v, int q) {
    return static_cast<std::size_t>((v - 1) * kItemsPerVariant + (q - 1));
}
constexpr std::size_t BlockStart(int variants, int slotsBefore) {
    return static_cast<std::size_t>(variants) * static_cast<std::size_t>(slotsBefore) * kSlotSize;
}
} // namespace layout_detail

constexpr std::size_t ItemTextOffset(int variants, int v, int q) {
    return layout_detail::BlockStart(variants, 11) + layout_detail::ItemIndex(v, q) * kSlotSize;
}
constexpr std::size_t AnswerKindOffset(int variants, int v, int q) {
    return layout_detail::BlockStart(variants, 21) + layout_detail::ItemIndex(v, q) * kSlotSize;
}
constexpr std::size_t OptionTextOffset(int variants, int v, int q, int k) {
    return layout_detail::BlockStart(variants, 31) +
           (layout_detail::ItemIndex(v, q) * kOptionsPerItem + static_cast<std::size_t>(k - 1)) *
               kSlotSize;
}
constexpr std::size_t CorrectOptionOffset(int variants, int v, int q) {
    return layout_detail::BlockStart(variants, 61) + layout_detail::ItemIndex(v, q) * kSlotSize;
}

static_assert(RecordSize(8) == 145408 && RecordSize(2) == 36352);
static_assert(ItemTextOffset(8, 2, 3) == 25600 && AnswerKindOffset(8, 2, 3) == 46080);
static_assert(OptionTextOffset(8, 2, 3, 2) == 72960 && CorrectOptionOffset(8, 2, 3) == 128000);
static_assert(CorrectOptionOffset(2, 2, 10) == 36096);

} // namespace stm
