#pragma once

#include "base/Console.h"
#include "rules/messages/Telegram.h"

#include <fmt/core.h>

namespace tolvane {

/// The last step of both buses: hands the telegram over, or warns that nobody answers to `address`.
template <class Message>
void deliver(const Telegram<Message>& telegram, const auto& address) {
    if (telegram.receiver) {
        telegram.receiver->handleMessage(telegram);
    } else {
        console::print(fmt::format("Warning! No Receiver with ID of{}", address));
    }
}

} // namespace tolvane
