#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

/// Finds resources by name: in the search paths in the order they were added, then in the root folder.
class Files {
public:
    /// Relative search paths count from `root`.
    explicit Files(std::string root = programFolder());

    void addSearchPath(const std::string& folder);

    /// The full path of a resource, if it exists.
    [[nodiscard]] std::optional<std::string> find(const std::string& name) const;

    /// The content of a resource. Throws if it is missing.
    [[nodiscard]] std::string read(const std::string& name) const;

    /// The folder that the program lies in, ending in a slash.
    [[nodiscard]] static std::string programFolder();

    /// The player's own folder for this application, made if need be, ending in a slash. Throws if there is none.
    [[nodiscard]] static std::string writableFolder(const char* application);

private:
    /// The root is always last.
    std::vector<std::string> folders_;
};

} // namespace tolvane
