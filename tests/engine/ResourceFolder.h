/*
 * Gives resource tests a scratch folder that exists while the fixture lives and is on the player's
 * search path.
 */
#pragma once

#include "support/HeadlessPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tolvane {

/// A player with a folder of resources that the test writes itself.
class ResourceFolder : public testing::Test {
protected:
    ResourceFolder() {
        std::filesystem::create_directories(folder_);
        player.files().addSearchPath(folder_);
    }
    ~ResourceFolder() override { std::filesystem::remove_all(folder_); }

    void write(const std::string& name, const std::string& content) { std::ofstream{folder_ / name} << content; }
    void write(const std::string& name, const Pixels& pixels) { pixels.savePng(folder_ / name); }

    HeadlessPlayer player;
    // Both references point into the player, so they must be declared after it.
    Scene& scene = player.scene();
    Resources& resources = player.stage().resources();

private:
    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path folder_ = testing::TempDir() + "tolvane-" + std::to_string(getpid());
};

} // namespace tolvane
