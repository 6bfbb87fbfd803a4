#pragma once

#include "engine/scene/Scene.h"
#include "rules/combat/Battle.h"
#include "rules/save/WorldRecords.h"
#include "screens/combat/DistanceBarCtr.h"
#include "screens/combat/FrameAnimateManager.h"
#include "screens/combat/ItemEffectZOrderCtr.h"
#include "screens/combat/ItemUseDistanceShow.h"
#include "screens/combat/MainUICtr.h"
#include "screens/combat/SpineCacheManager.h"

namespace tolvane {

struct Context;
class TouchZombieCtr;

/// The fight against the group of the fight record, which must be set. It shows a `Battle`, ticks it once a frame, and
/// leads on to the loot, the defeat screens or the map.
class MainScene : public Scene, private BattleView {
public:
    MainScene(Stage& stage, Context& context);

    [[nodiscard]] Battle& battle() { return battle_; }
    /// Whether the fight has been won, lost or fled.
    [[nodiscard]] bool isOver() const { return !isUpdating(); }

    [[nodiscard]] const Monster* getSelectTarget() const override;

protected:
    void update(double seconds) override { tick(seconds); }

private:
    [[nodiscard]] RoleView& addRoleView(Role& role) override;
    [[nodiscard]] MonsterView& addMonsterView(const Monster& monster) override;
    void playSound(const std::string& name) override;
    void addItemEffect(const ItemRow& item, Vec2 point, double seconds) override;
    [[nodiscard]] std::function<void()> addTrap(const ItemRow& item, Vec2 point) override;

    /// Makes way for the fight and sets its backdrop up. Returns the HUD.
    [[nodiscard]] Node& setTheScene();
    void startWaves();
    void tick(double seconds);
    void orderMonsters();

    void endFight();
    void win();
    void lose();
    [[nodiscard]] bool retreat();
    void leaveForOrigin();

    Context& context_;
    SpineCacheManager skeletons_;
    Node& hud_;
    FrameAnimateManager animations_;
    MainUICtr mainUICtr_;
    ItemEffectZOrderCtr itemEffects_{*this, animations_};
    Battle battle_;
    ItemUseDistanceShow aiming_{*this, battle_};
    DistanceBarCtr distanceBar_;
    ActionId waves_ = ActionId::none;
    TouchZombieCtr& touchZombieCtr_;
    Handle<Node> towers_;
    LootList loot_;
};

} // namespace tolvane
