#pragma once

#include <string_view>

namespace tolvane {

/// Calls into the activity that hosts the game on a phone. A desktop has none, so this one does nothing.
class PhoneBridge {
public:
    virtual ~PhoneBridge() = default;

    virtual void callStaticMethod(std::string_view /*method*/, std::string_view /*signature*/) {}
};

} // namespace tolvane
