/*
 * Writes a run's files below one folder and records their names in .baked, from which the next run
 * learns what to remove. Call removeLeftovers once all writes have ended, as it reads the names
 * without the lock.
 */
#include "Output.h"

#include <fstream>

namespace tolvane::bake {

void Output::write(const Path& name, std::string_view content) {
    {
        // A name gets past this check once, so the file itself can be compared and written without
        // the lock.
        const std::scoped_lock lock{mutex_};
        if (!written_.insert(name).second) {
            throw std::runtime_error{"two sources make " + name.string()};
        }
    }
    const Path file = folder_ / name;
    if (!std::filesystem::exists(file) || readFile(file) != content) {
        writeFile(file, content);
    }
}

void Output::removeLeftovers() {
    const Path index = folder_ / ".baked";
    std::ifstream earlier{index};
    for (std::string name; std::getline(earlier, name);) {
        if (!written_.contains(name)) {
            std::filesystem::remove(folder_ / name);
        }
    }

    std::string names;
    for (const auto& name : written_) {
        names += name.string() + '\n';
    }
    writeFile(index, names);
}

} // namespace tolvane::bake
