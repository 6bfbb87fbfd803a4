#pragma once

#include <string_view>

namespace tolvane {

class Audio;

/// Plays sounds by their short names, such as "click".
class SoundManager {
public:
    explicit SoundManager(Audio& audio) : audio_(audio) {}

    /// Starts loading every sound, and doesn't wait for it.
    void preload();

    void playEffect(std::string_view name);
    /// Loops the sound in place of the present music.
    void playBGM(std::string_view name);
    void stopBGM();

private:
    Audio& audio_;
};

} // namespace tolvane
