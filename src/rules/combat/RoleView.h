#pragma once

#include "base/Geometry.h"

#include <functional>

namespace tolvane {

class BulletLogic;

enum class PortraitAnimation { attack, hit };

/// How a fight member shows what happens to it: its page and its portrait.
class RoleView {
public:
    virtual ~RoleView() = default;

    virtual void updateBloodBar(double percent) = 0;
    virtual void showGrayHead() = 0;
    virtual void playAttackAni(PortraitAnimation kind) = 0;
    /// Where the member can be aimed at.
    [[nodiscard]] virtual Rect getRoleRect() const = 0;

    virtual void updateWuqiSelect(const BulletLogic& weapons) = 0;
    virtual void updateBulletInfo(const BulletLogic& weapons) = 0;
    virtual void showBulletIsEmpty() = 0;
    /// Shows a reload, and calls back when it is over. The speed button shortens it.
    virtual void showChangeBulletting(double seconds, std::function<void()> onReloaded) = 0;
};

} // namespace tolvane
