#pragma once

#include "engine/scene/Node.h"
#include "rules/messages/UIMessage.h"

namespace tolvane {

class FrameAnimateManager;
class Label;
class Sprite;

/// What the fight's HUD shows beside the members' pages: the count of monsters, the speed button and the retreat.
class MainUICtr : public UIReceiver {
public:
    /// `onRetreat` is called when a countdown has run out, and answers whether the party got away.
    MainUICtr(Node& hud, const FrameAnimateManager& animations, std::function<bool()> onRetreat);

    void updateZombieNum(int num);
    void forbidRetreat();
    /// The fight is over: countdowns and pop-ups go, and nothing on the HUD or under it takes a touch any more.
    void shutDown();

    void handleMessage(const UITelegram& telegram) override;

private:
    void changeSpeed();
    void startRetreat();
    void endRetreat();

    Node& hud_;
    const FrameAnimateManager& animations_;
    std::function<bool()> onRetreat_;
    Node& retreatButton_;
    Label& count_;
    Sprite& selection_;
    int shownCount_ = -1;
    int speed_ = 1;
};

} // namespace tolvane
