#pragma once

#include <array>

/// The start-up settings. The screen's are fixed in the engine: upright, `kScreenSize`, stretched to fit exactly.
namespace tolvane::config {

inline constexpr const char* kWindowTitle = "Tolvane";
/// The name of the player's folder, which holds the save.
inline constexpr const char* kFolderName = "tolvane";

inline constexpr std::array kSearchPaths{"/mnt/sdcard/tolvaneScript/res", "/mnt/sdcard/tolvaneScript/src", "res/"};

} // namespace tolvane::config
