#pragma once
// The random draws of the shuffles. A test start seeds the generator with the
// seed it is given (the lab window's comes from the clock); tests pass a fixed
// seed, or a generator that always yields 0.

#include <cstdint>

namespace quiz {

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // A whole number r with 0 <= r < n, uniformly distributed; 0 for n == 0.
    virtual std::uint32_t DrawBelow(std::uint32_t n) = 0;
};

// 32-bit linear congruential generator: state := state * 134775813 + 1 (mod 2^32);
// a draw below n is the upper 32 bits of the 64-bit product of the new state and n.
class TLcgRandom final : public TRandomSource {
public:
    explicit TLcgRandom(std::uint32_t seed = 0) : State_(seed) {}
    void Seed(std::uint32_t seed) { State_ = seed; }
    std::uint32_t State() const { return State_; }
    std::uint32_t DrawBelow(std::uint32_t n) override;

private:
    std::uint32_t State_ = 0;
};

// A whole number r with from <= r < to (from when to == from). Requires from <= to.
std::int32_t DrawRange(TRandomSource& random, std::int32_t from, std::int32_t to);

} // namespace quiz
