#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane {

/// An exception that remembers the calls that led to it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    [[nodiscard]] const std::vector<void*>& calls() const { return calls_; }

private:
    std::vector<void*> calls_;
};

/// The top-level error handler: prints the banner with the message and a traceback, and does nothing else.
/// An exception that is not an `Error` is traced from where it was caught.
void printErrorBanner(const std::exception& error);

} // namespace tolvane
