#pragma once

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"

#include <future>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace tolvane {

/// Audio through the sound card. Without one it stays silent.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(const Files& files);
    ~MixerAudio() override;

    void preload(std::vector<std::string> files, FailureHandler onFailure) override;
    void playEffect(const std::string& file) override;
    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void setPaused(bool paused) override;
    void update() override;

    [[nodiscard]] bool isLoading() const { return loading_.valid(); }

private:
    using Sounds = std::map<std::string, std::shared_ptr<Mix_Chunk>>;

    /// Null while the preload runs, and for a file that can't be played.
    [[nodiscard]] Mix_Chunk* sound(const std::string& file);
    void startMusic();

    const Files& files_;
    bool isOpen_ = false;
    Sounds sounds_;
    std::future<Sounds> loading_;
    FailureHandler onFailure_;
    std::string music_;
    bool paused_ = false;
};

} // namespace tolvane
