#pragma once

#include <string>

namespace tolvane {

/// The portrait that a script's or a giver's picture key stands for, in the sheet "task".
[[nodiscard]] inline std::string speakerFrame(const std::string& pictureKey) {
    return "task_" + pictureKey + ".png";
}

} // namespace tolvane
