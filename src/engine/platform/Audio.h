#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tolvane {

/// Plays sound files. A file that can't be played is passed over in silence.
class Audio {
public:
    using FailureHandler = std::function<void(const std::string& file)>;

    virtual ~Audio() = default;

    /// Starts loading the files and returns at once. `onFailure` is called from a later `update`, and for any other
    /// file that fails when it is first played.
    virtual void preload(std::vector<std::string> files, FailureHandler onFailure) = 0;

    virtual void playEffect(const std::string& file) = 0;

    /// Loops the file in place of the present music. Music that is already playing plays on.
    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;

    /// Pauses or resumes the music and every effect.
    virtual void setPaused(bool paused) = 0;

    /// To be called once a frame.
    virtual void update() = 0;
};

} // namespace tolvane
