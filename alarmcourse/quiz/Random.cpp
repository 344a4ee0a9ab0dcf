#include "alarmcourse/quiz/Random.h"

namespace quiz {

std::uint32_t TLcgRandom::DrawBelow(std::uint32_t n) {
    State_ = State_ * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(State_) * n) >> 32);
}

std::int32_t DrawRange(TRandomSource& random, std::int32_t from, std::int32_t to) {
    const auto span = static_cast<std::uint32_t>(to - from);
    return from + static_cast<std::int32_t>(random.DrawBelow(span));
}

} // namespace quiz
