#pragma once

#include "rules/messages/UIMessage.h"
#include "screens/common/ClockDial.h"

namespace tolvane {

/// Keeps the map's HUD up to date: the dial, the rain and the party's bars. It also asks before a walk to a plain tile.
class MapUICtr : public UIReceiver {
public:
    /// It is the receiver "MapUICtr" for as long as `rootNode`, the HUD's layout in the map scene, is there.
    MapUICtr(Game& game, Node& rootNode);

    void handleMessage(const UITelegram& telegram) override;

private:
    void updateRolePanel();
    void updateMapTime();

    Game& game_;
    Node& rootNode_;
    ClockDial dial_;
    bool isInRoom_;
};

} // namespace tolvane
