#pragma once

#include "engine/platform/Audio.h"

namespace tolvane {

/// Plays nothing, and notes the short name of each sound that it is asked for.
struct RecordingAudio : Audio {
    void preload(std::vector<std::string> files, FailureHandler /*onFailure*/) override {
        preloaded = std::move(files);
    }
    void playEffect(const std::string& file) override { effects.push_back(shortName(file)); }
    void playMusic(const std::string& file) override { music = shortName(file); }
    void stopMusic() override { music.clear(); }
    void setPaused(bool paused) override { isPaused = paused; }
    void update() override {}

    [[nodiscard]] static std::string shortName(const std::string& file) {
        const std::size_t start = file.rfind('/') + 1;
        return file.substr(start, file.rfind('.') - start);
    }

    std::vector<std::string> preloaded;
    std::vector<std::string> effects;
    std::string music;
    bool isPaused = false;
};

} // namespace tolvane
