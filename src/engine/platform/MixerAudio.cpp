/*
 * Plays effects and looping music through SDL_mixer from the chunks in `sounds_`. `preload` fills
 * a separate map on another thread, and `update` moves it into `sounds_` on the caller's thread,
 * so no lock is needed. Until then `sound` gives null: effects are dropped, while `playMusic`
 * leaves the wanted file in `music_` for `update` to start.
 */
#include "engine/platform/MixerAudio.h"

#include "base/Console.h"
#include "engine/platform/InBackground.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tolvane {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kMusicChannel = 0;
// Mix_PlayChannel takes this as the first free channel that isn't reserved; for volume, pausing
// and resuming it means all of them.
constexpr int kEveryChannel = -1;
/// Leaves room for several shots and blasts at once before the mix clips.
constexpr int kVolume = MIX_MAX_VOLUME * 3 / 4;

std::shared_ptr<Mix_Chunk> load(const std::optional<std::string>& path) {
    return {path ? Mix_LoadWAV(path->c_str()) : nullptr, Mix_FreeChunk};
}

} // namespace

MixerAudio::MixerAudio(const Files& files) : files_(files) {
    isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!isOpen_) {
        console::print(std::string{"Playing without sound: "} + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Keeps effects off the music's channel, which leaves them 23.
    Mix_ReserveChannels(kMusicChannel + 1);
    Mix_Volume(kEveryChannel, kVolume);
}

MixerAudio::~MixerAudio() {
    // Chunks have to be freed before the mixer closes, including those of a preload that is still
    // running.
    if (loading_.valid()) {
        loading_.get();
    }
    sounds_.clear();
    if (isOpen_) {
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::preload(std::vector<std::string> files, FailureHandler onFailure) {
    if (!isOpen_) {
        return;
    }
    onFailure_ = std::move(onFailure);
    // The thread searches a copy of `files_`, so search paths added meanwhile don't disturb it.
    loading_ = inBackground([names = std::move(files), search = files_] {
        Sounds sounds;
        for (const auto& name : names) {
            sounds[name] = load(search.find(name));
        }
        return sounds;
    });
}

void MixerAudio::update() {
    if (!isLoading() || loading_.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
        return;
    }
    // `get` leaves the future invalid, which ends `isLoading` and lets `startMusic` below find its
    // chunk.
    for (const auto& [file, chunk] : loading_.get()) {
        sounds_.emplace(file, chunk);
        if (!chunk) {
            onFailure_(file);
        }
    }
    startMusic();
}

Mix_Chunk* MixerAudio::sound(const std::string& file) {
    if (!isOpen_ || isLoading() || file.empty()) {
        return nullptr;
    }
    // A failed load stays as a null entry, so it is reported once and not tried again.
    if (!sounds_.contains(file)) {
        // A sound named by the design data may be missing although every preloaded one is there.
        if (!(sounds_[file] = load(files_.find(file))) && onFailure_) {
            onFailure_(file);
        }
    }
    return sounds_[file].get();
}

void MixerAudio::playEffect(const std::string& file) {
    if (Mix_Chunk* chunk = sound(file); chunk != nullptr && !paused_) {
        Mix_PlayChannel(kEveryChannel, chunk, 0);
    }
}

void MixerAudio::playMusic(const std::string& file) {
    if (file == music_) {
        return;
    }
    stopMusic();
    music_ = file;
    startMusic();
}

void MixerAudio::startMusic() {
    constexpr int kForever = -1;
    if (Mix_Chunk* chunk = sound(music_)) {
        Mix_PlayChannel(kMusicChannel, chunk, kForever);
        // A newly started channel plays even during a pause, so the pause is applied again.
        setPaused(paused_);
    }
}

void MixerAudio::stopMusic() {
    music_.clear();
    if (isOpen_) {
        Mix_HaltChannel(kMusicChannel);
    }
}

void MixerAudio::setPaused(bool paused) {
    paused_ = paused;
    if (isOpen_) {
        (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
    }
}

} // namespace tolvane
