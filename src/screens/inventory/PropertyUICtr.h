#pragma once

#include "rules/messages/UIMessage.h"

namespace tolvane {

class Game;
class Node;

/// The backpack's tab of attributes: the survivor's own values, and beside them what the equipment adds.
class PropertyUICtr : public UIReceiver {
public:
    PropertyUICtr(Game& game, Node& root);

    void handleMessage(const UITelegram& telegram) override;

private:
    void show(const std::string& name, int value, std::optional<int> bonus = std::nullopt);

    Game& game_;
    Node& root_;
};

} // namespace tolvane
