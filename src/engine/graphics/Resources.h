#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/platform/Files.h"

#include <mutex>
#include <set>

namespace tolvane {

class Font;
class Renderer;
struct SkeletonData;

/// Loads pictures, sheets, fonts and skeletons once and keeps them. What is missing or malformed costs one console line
/// that names it, and the game goes on without it.
class Resources {
public:
    explicit Resources(const Files& files);
    ~Resources();

    /// Makes the frames of `name` + ".plist" known by their names. They lie on `name` + ".png" and, in a big sheet, on
    /// the further pages `name` + "-1.png", "-2.png" and so on, which are decoded side by side.
    void loadSheet(const std::string& name);

    /// Whether a loaded sheet has this frame.
    [[nodiscard]] bool hasFrame(std::string_view name) const;

    /// A frame of a loaded sheet, with or without a leading "#", or else a picture file. One that is missing is blank.
    [[nodiscard]] const SpriteFrame& frame(std::string_view name);

    /// Null if "fonts/" + `name` + ".ttf" can't be loaded.
    [[nodiscard]] Font* font(const std::string& name);

    /// Null if `name` + ".json" or `name` + ".atlas" can't be loaded.
    [[nodiscard]] std::shared_ptr<const SkeletonData> skeleton(const std::string& name);

    /// Keeps an animation under `key`, in place of an earlier one.
    void storeAnimation(const std::string& key, FrameAnimation animation);
    [[nodiscard]] const FrameAnimation& animation(const std::string& key);

    /// Hands a file's content to `parse`. If either fails, it reports the file and answers false.
    bool read(const std::string& file, const std::function<void(const std::string&)>& parse);

    /// Prints the problem, unless it has been printed before.
    void report(const std::string& problem);
    [[nodiscard]] const std::set<std::string>& problems() const { return problems_; }

    /// Has the texture decoded before the next frame is drawn, together with the others that are wanted.
    void want(const std::shared_ptr<Texture>& texture);
    void prepareTextures(Renderer& renderer);

    /// Called at each change of scene, to let go of the pictures that the game has left behind.
    void ageTextures();

private:
    [[nodiscard]] std::shared_ptr<Texture> texture(const std::string& file);
    /// The frames of a property list, which lie on the pages of `name`.
    [[nodiscard]] SpriteFrames readSheet(const std::string& file, const std::string& name);
    [[nodiscard]] std::shared_ptr<Texture> pageOf(const std::string& sheet, int page);
    [[nodiscard]] SpriteFrame readPicture(const std::string& file);

    const Files& files_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::vector<std::shared_ptr<Texture>> wanted_;
    /// The pages of each sheet and skeleton atlas that has been read.
    std::map<std::string, std::vector<std::shared_ptr<Texture>>> sheets_;
    SpriteFrames frames_;
    SpriteFrames pictures_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
    std::map<std::string, FrameAnimation> animations_;
    /// Pictures are decoded, and so found wanting, on several threads.
    std::mutex problemsMutex_;
    std::set<std::string> problems_;
};

} // namespace tolvane
