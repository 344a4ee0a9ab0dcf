#pragma once
// The desktop's default alert sound that most hand-overs of the course play.

#include <functional>

namespace shell {

// Plays the sound without waiting for it. Tests replace the player to see when the
// sound is played; an empty function restores QApplication::beep.
void PlaySystemSound();
void SetSystemSoundPlayer(std::function<void()> player);

} // namespace shell
