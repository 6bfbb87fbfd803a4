#pragma once

#include "base/Handle.h"
#include "rules/messages/UIMessage.h"

namespace tolvane {

/// Knows the screens' controllers by name. Nobody unregisters: a receiver whose screen has closed is simply absent.
class UIEntityManager {
public:
    /// Replaces any earlier receiver of that name. `lifeline` is that of the receiver's screen.
    void registerEntity(UIReceiver& receiver, std::string_view name, const Lifeline& lifeline) {
        receivers_.insert_or_assign(std::string(name), Handle<UIReceiver>(receiver, lifeline));
    }

    /// The receiver of that name, or null.
    [[nodiscard]] UIReceiver* getEntityForId(std::string_view name) const {
        const auto found = receivers_.find(name);
        return found == receivers_.end() ? nullptr : found->second.get();
    }

    void clear() { receivers_.clear(); }

private:
    std::map<std::string, Handle<UIReceiver>, std::less<>> receivers_;
};

} // namespace tolvane
