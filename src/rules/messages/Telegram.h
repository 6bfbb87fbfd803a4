#pragma once

#include <variant>

namespace tolvane {

template <class Message>
class Receiver;

/// A message as its receiver gets it. Delivery is always at once, inside the sender's call.
template <class Message>
struct Telegram {
    Receiver<Message>* sender = nullptr; ///< if one was named and found
    Receiver<Message>* receiver = nullptr;
    Message msg;

    /// The payload if it is of this type, else null: `if (const auto* hurt = telegram.as<StateEnum::hurt>())`.
    template <class Payload>
    [[nodiscard]] const Payload* as() const {
        return std::get_if<Payload>(&msg);
    }
};

/// Whatever a bus can deliver to. It ignores the payloads that it doesn't know.
template <class Message>
class Receiver {
public:
    virtual ~Receiver() = default;

    virtual void handleMessage(const Telegram<Message>& telegram) = 0;
};

} // namespace tolvane
