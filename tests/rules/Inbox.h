#pragma once

#include "base/Handle.h"
#include "rules/messages/Telegram.h"

#include <vector>

namespace tolvane {

/// A receiver that only keeps what it is sent.
template <class Message>
struct Inbox : Receiver<Message> {
    void handleMessage(const Telegram<Message>& telegram) override { telegrams.push_back(telegram); }

    std::vector<Telegram<Message>> telegrams;
    Lifeline lifeline;
};

} // namespace tolvane
