/*
 * Runs the series whose names match the filter and saves each shot under the folder, the series
 * and its own name; shoot() belongs inside series(), which sets the name it puts in front.
 */
#include "Gallery.h"

#include <fmt/core.h>

#include <filesystem>

namespace tolvane {

Gallery::Gallery(std::string folder, std::string filter, Size pixels)
    : folder_(std::move(folder)), filter_(std::move(filter)), pixels_(pixels) {
    std::filesystem::create_directories(folder_);
}

void Gallery::series(const std::string& name, const std::function<void()>& play) {
    // An empty filter is found in any name, so it lets each series through.
    if (name.find(filter_) == std::string::npos) {
        return;
    }
    series_ = name;
    try {
        play();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The series {} failed: {}\n", name, error.what());
        ++failures_;
    }
}

void Gallery::shoot(HeadlessPlayer& player, const std::string& name) {
    const std::string file = fmt::format("{}/{}-{}.png", folder_, series_, name);
    // Set for each shot, since a series may bring a new session every time.
    player.setWindowSize(pixels_);
    player.screenshot().savePng(file);
    fmt::print(stderr, "{}\n", file);
}

} // namespace tolvane
