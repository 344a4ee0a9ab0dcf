#pragma once
// The period of the animation timers that run "as fast as the timer allows". A
// desktop timer service ticks about every 15 ms, which is the pace the animations
// were made for (a bar of topic 3 takes some 5.5 s); a 1 ms timer would fire far
// faster here.

namespace topics {

inline constexpr int kAnimationTickMs = 14;

} // namespace topics
