#pragma once

#include "engine/scene/Node.h"
#include "rules/messages/UIMessage.h"
#include "rules/save/WorldRecords.h"

namespace tolvane {

class Game;
class MapObject;

/// Keeps a marker on the spot of every giver who has a task to offer or to take back.
class TaskUICtr : public UIReceiver {
public:
    struct Spot {
        Vec2 point;
        int npcId = 0;
    };
    using OnTap = std::function<void(MapObject& marker, TaskProgress& chain)>;

    /// It is the receiver "TaskUICtr" for as long as `tiledMap` is there.
    TaskUICtr(Game& game, Node& tiledMap, std::vector<Spot> spots, OnTap onTap);

    void handleMessage(const UITelegram& telegram) override;

private:
    void updateTaskUIShow();

    Game& game_;
    Node& tiledMap_;
    std::vector<Spot> spots_;
    OnTap onTap_;
    std::vector<Node*> markers_;
};

} // namespace tolvane
