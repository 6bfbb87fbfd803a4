/*
 * Loads files on first request and keeps the results in maps by name. Sheets and skeleton atlases
 * go through readSheet and pageOf, and their pages share the texture cache with single pictures. A
 * texture is created with a callback that decodes it later; want gathers textures into a batch and
 * prepareTextures passes that to the renderer. Those callbacks may run on several threads, so
 * report takes a lock. The caches have none, so the calls that fill them belong on one thread.
 */
#include "engine/graphics/Resources.h"

#include "base/Console.h"
#include "engine/graphics/SkeletonData.h"
#include "engine/graphics/Xml.h"
#include "engine/platform/Error.h"
#include "engine/platform/Font.h"
#include "engine/platform/Renderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace tolvane {
namespace {

/// Big enough to be tapped, so that a missing picture doesn't lock the player in.
constexpr Size kMissingPictureSize{128, 128};
/// More than the largest sheet needs, and few enough that a damaged sheet can't ask for a flood of files.
constexpr int kMostPages = 16;

std::string_view withoutHash(std::string_view name) {
    return name.substr(name.starts_with('#') ? 1 : 0);
}

std::string cannotLoad(const std::string& file, const std::exception& error) {
    return fmt::format("Cannot load {}: {}", file, error.what());
}

} // namespace

Resources::Resources(const Files& files) : files_(files) {}

Resources::~Resources() = default;

void Resources::report(const std::string& problem) {
    // Held while printing as well, so that reports from several threads come out one after the
    // other.
    const std::scoped_lock lock{problemsMutex_};
    if (problems_.insert(problem).second) {
        console::print(problem);
    }
}

bool Resources::read(const std::string& file, const std::function<void(const std::string&)>& parse) {
    try {
        // Whatever parse throws is caught here along with read failures, so parsers can simply
        // throw. What parse changed before throwing stays changed.
        parse(files_.read(file));
        return true;
    } catch (const std::exception& error) {
        report(cannotLoad(file, error));
        return false;
    }
}

std::shared_ptr<Texture> Resources::texture(const std::string& file) {
    auto& known = textures_[file];
    if (!known) {
        // The callback keeps a pointer to this object, which must therefore outlive every texture
        // that may still be decoded.
        known = std::make_shared<Texture>([this, file] {
            try {
                return Pixels::load(files_.find(file).value_or(file));
            } catch (const std::exception& error) {
                report(cannotLoad(file, error));
                // The exception must not leave the callback, so a picture that can't be loaded
                // becomes a single pixel.
                return Pixels{1, 1};
            }
        });
    }
    return known;
}

SpriteFrames Resources::readSheet(const std::string& file, const std::string& name) {
    SpriteFrames frames;
    read(file, [&](const std::string& text) {
        const auto document = xml::parse(text);
        // In a property list's dict each key is followed by its value, so next_sibling is the
        // frame's own dict. A malformed frame ends the reading, but the frames before it are kept.
        for (const auto key : xml::property(document.child("plist").child("dict"), "frames").children("key")) {
            const auto field = [&](const char* name, std::size_t count) {
                return xml::numbers(xml::property(key.next_sibling(), name).child_value(), count);
            };
            const auto rect = field("rect", 4), size = field("size", 2), box = field("box", 4),
                       joint = field("origin", 2);
            const pugi::xml_node page = xml::optionalProperty(key.next_sibling(), "page");
            // A frame that names no page lies on page 0.
            const auto onPage = pageOf(name, page ? static_cast<int>(xml::numbers(page.child_value(), 1)[0]) : 0);
            frames[key.child_value()] = {.name = key.child_value(),
                                         .texture = onPage,
                                         .texels = {rect[0], rect[1], rect[2], rect[3]},
                                         .size = {size[0], size[1]},
                                         .box = {box[0], box[1], box[2], box[3]},
                                         .origin = {joint[0], joint[1]}};
        }
    });
    return frames;
}

std::shared_ptr<Texture> Resources::pageOf(const std::string& sheet, int page) {
    auto& pages = sheets_[sheet];
    if (page < 0 || page >= kMostPages) {
        throw Error{fmt::format("a frame is on page {}", page)};
    }
    // Pages are added without gaps, so that a page's index is its number. If page 2 of "map" is
    // asked for first, "map.png", "map-1.png" and "map-2.png" are all added.
    while (std::ssize(pages) <= page) {
        const auto number = static_cast<int>(pages.size());
        pages.push_back(texture(number == 0 ? sheet + ".png" : fmt::format("{}-{}.png", sheet, number)));
    }
    return pages[static_cast<std::size_t>(page)];
}

void Resources::loadSheet(const std::string& name) {
    // The name is entered before the sheet is read, so a sheet that fails isn't read again at the
    // next call.
    if (sheets_.try_emplace(name).second) {
        // merge leaves names that are already known alone: of two sheets with a frame of the same
        // name, the one loaded first wins.
        frames_.merge(readSheet(name + ".plist", name));
    }
    for (const auto& page : sheets_.at(name)) {
        // Done for a sheet read earlier too, since its pages may have been let go of in the
        // meantime.
        want(page);
    }
}

bool Resources::hasFrame(std::string_view name) const {
    return frames_.contains(withoutHash(name));
}

SpriteFrame Resources::readPicture(const std::string& file) {
    try {
        const auto path = files_.find(file);
        if (!path) {
            throw Error{"it is neither a file nor a frame of a loaded sheet"};
        }
        const Size size = Pixels::measure(*path);
        // A finer rendering of the same picture may lie beside it.
        const std::string finer = std::string{file}.insert(std::min(file.rfind('.'), file.size()), "@hd");
        const auto finerPath = files_.find(finer);
        const Size texels = finerPath ? Pixels::measure(*finerPath) : size;
        // The size is the plain picture's even when the finer one is used, so the layout stays the
        // same: 100 by 50 units may be drawn from 200 by 100 texels.
        return {.name = file,
                .texture = texture(finerPath ? finer : file),
                .texels = {0, 0, texels.width, texels.height},
                .size = size,
                .box = {0, 0, size.width, size.height}};
    } catch (const std::exception& error) {
        report(cannotLoad(file, error));
        // This frame has a size but no texture, so whoever draws it has to check for null.
        return {.name = file, .size = kMissingPictureSize};
    }
}

const SpriteFrame& Resources::frame(std::string_view name) {
    name = withoutHash(name);
    // Frames of loaded sheets come before picture files of the same name.
    if (const auto found = frames_.find(name); found != frames_.end()) {
        return found->second;
    }
    auto picture = pictures_.find(name);
    // A failed picture is kept like a good one, so its file isn't looked for again.
    if (picture == pictures_.end()) {
        picture = pictures_.emplace(name, readPicture(std::string{name})).first;
    }
    // Repeated at each request, not just the first, because a kept picture's texture may have been
    // let go of.
    want(picture->second.texture);
    return picture->second;
}

Font* Resources::font(const std::string& name) {
    // A font that fails leaves its null entry behind, so its file is tried only once.
    const auto [entry, isNew] = fonts_.try_emplace(name);
    if (isNew) {
        const std::string file = "fonts/" + name + ".ttf";
        try {
            entry->second = std::make_unique<Font>(files_.find(file).value_or(file));
        } catch (const std::exception& error) {
            report(cannotLoad(file, error));
        }
    }
    return entry->second.get();
}

std::shared_ptr<const SkeletonData> Resources::skeleton(const std::string& name) {
    auto& known = skeletons_[name];
    // Unlike a font, a skeleton that failed is tried again at each call, though report prints the
    // same problem just once.
    if (!known) {
        read(name + ".json", [&](const std::string& text) {
            // readSheet reports its own failure and returns the frames it got, so parse may
            // receive an empty set. These frames go to the skeleton and not into frames_.
            known = std::make_shared<SkeletonData>(SkeletonData::parse(text, readSheet(name + ".atlas", name)));
        });
    }
    return known;
}

void Resources::storeAnimation(const std::string& key, FrameAnimation animation) {
    // The sheets have to be loaded before this call for the check to find their frames. An
    // animation with gaps is reported but stored all the same.
    for (const auto& name : animation.frames) {
        if (!hasFrame(name)) {
            report(fmt::format("The animation {} lacks its frame {}", key, name));
        }
    }
    animations_[key] = std::move(animation);
}

const FrameAnimation& Resources::animation(const std::string& key) {
    if (!animations_.contains(key)) {
        report("There is no animation " + key);
    }
    // An unknown key gains an empty animation here, so there is always something to refer to. A
    // later storeAnimation assigns to that same entry, and references handed out before see the
    // new frames.
    return animations_[key];
}

void Resources::want(const std::shared_ptr<Texture>& texture) {
    // Keeps a texture from entering the batch twice, and lets frames without a texture pass
    // through harmlessly.
    if (texture && std::find(wanted_.begin(), wanted_.end(), texture) == wanted_.end()) {
        wanted_.push_back(texture);
    }
}

void Resources::prepareTextures(Renderer& renderer) {
    // The list is emptied before prepare starts, so anything wanted meanwhile falls into the next
    // batch.
    renderer.prepare(std::exchange(wanted_, {}));
}

void Resources::ageTextures() {
    // The entries themselves stay in the map, so frames go on sharing the same texture objects.
    for (const auto& [file, texture] : textures_) {
        texture->age();
    }
}

} // namespace tolvane
