#pragma once
// The windows of the course that stay on top by design let another program come to
// the front while the course is inactive (the manual's viewer, for one), and stay on
// top again as soon as the course is active.

namespace shell {

// Call once at start-up.
void FollowApplicationActivation();

// The two halves of it: the windows that stay on top come down among the others, and
// go back on top. Their design flags stay as they are.
void NormalizeTopMosts();
void RestoreTopMosts();

} // namespace shell
