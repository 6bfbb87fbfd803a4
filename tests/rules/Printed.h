#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tolvane {

/// What `action` prints on the console.
std::string printedBy(const auto& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

} // namespace tolvane
