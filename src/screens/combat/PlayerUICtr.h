#pragma once

#include "engine/ui/Layout.h"
#include "rules/combat/Role.h"

namespace tolvane {

struct Context;
class DigitLabel;
class ItemUseDistanceShow;
class Progress;
class Sprite;

/// A member's page on the fight's HUD, with its portrait behind it. It stays when the member has fallen.
class PlayerUICtr : public Layout, public RoleView, public UIReceiver {
public:
    /// The page is to be a child of `hud`, to which it adds the portrait.
    PlayerUICtr(Stage& stage, Context& context, Node& hud, Role& member, ItemUseDistanceShow& aiming);

    void updateBloodBar(double percent) override;
    void showGrayHead() override;
    void playAttackAni(PortraitAnimation kind) override;
    [[nodiscard]] Rect getRoleRect() const override { return roleRect_; }

    void updateWuqiSelect(const BulletLogic& weapons) override;
    void updateBulletInfo(const BulletLogic& weapons) override;
    void showBulletIsEmpty() override;
    void showChangeBulletting(double seconds, std::function<void()> onReloaded) override;

    void handleMessage(const UITelegram& telegram) override;

private:
    void addTouchCallBack(std::function<void()> callback, std::string_view widget);
    void showYaoDiao(const BeltCooldowns& cooldowns);
    void startAiming(std::size_t beltIndex);

    Context& context_;
    Node& hud_;
    Role& member_;
    ItemUseDistanceShow& aiming_;
    Sprite& roleHead_;
    /// Where the portrait rests, so that a heal doesn't miss a member who lunges at that moment.
    Rect roleRect_;
    Progress& hpBar_;
    DigitLabel& clipLabel_;
    DigitLabel& poolLabel_;
    Handle<Node> emptyNotice_;
};

} // namespace tolvane
