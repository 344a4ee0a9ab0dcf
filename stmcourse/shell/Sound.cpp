#include "stmcourse/shell/Sound.h"

#include <QApplication>

namespace shell {

namespace {

std::function<void()>& SoundPlayer() {
    static std::function<void()> player;
    return player;
}

} // namespace

void PlaySystemSound() {
    if (SoundPlayer()) {
        SoundPlayer()();
    } else {
        QApplication::beep();
    }
}

void SetSystemSoundPlayer(std::function<void()> player) {
    SoundPlayer() = std::move(player);
}

} // namespace shell
