/*
 * Stands in for the state file in the rules tests by holding the text in one optional, where
 * nullopt means that there is no file.
 */
#pragma once

#include "base/StateFile.h"

#include <functional>
#include <utility>
#include <vector>

namespace tolvane {

/// A saved game that never touches the disk.
struct MemoryStateFile final : StateFile {
    [[nodiscard]] std::string path() const override { return "memory"; }
    [[nodiscard]] bool exists() const override { return text.has_value(); }
    [[nodiscard]] std::optional<std::string> read() const override { return text; }

    [[nodiscard]] bool write(std::string_view newText) override {
        text = newText;
        ++writes;
        // Runs after text and writes are updated, so the callback sees the finished write.
        if (onWrite) {
            onWrite(newText);
        }
        return true;
    }

    [[nodiscard]] bool setAside() override {
        if (!isStuck) {
            // text must hold a value here, as value() throws on nullopt; afterwards exists() is
            // false.
            kept.push_back(std::exchange(text, std::nullopt).value());
        }
        return !isStuck;
    }

    std::optional<std::string> text;
    int writes = 0;
    std::function<void(std::string_view)> onWrite;
    std::vector<std::string> kept;
    bool isStuck = false; ///< it can't be set aside
};

} // namespace tolvane
