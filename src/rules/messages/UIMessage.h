#pragma once

#include "base/Geometry.h"
#include "rules/messages/Telegram.h"
#include "rules/tables/ItemStack.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What the screens' controllers are called, and what they can be told.

namespace tolvane {

namespace receivers {

inline constexpr std::string_view MapUICtr = "MapUICtr";
inline constexpr std::string_view TaskUICtr = "TaskUICtr";
inline constexpr std::string_view MainUICtr = "MainUICtr";
inline constexpr std::string_view BackpackUICtr = "BackpackUICtr";
inline constexpr std::string_view PackUICtr = "PackUICtr";
inline constexpr std::string_view RoleUICtr = "RoleUICtr";
inline constexpr std::string_view PropertyUICtr = "PropertyUICtr";
inline constexpr std::string_view BeltUICtr = "BeltUICtr";
inline constexpr std::string_view PackSelectUICtr = "PackSelectUICtr";
inline constexpr std::string_view PickUpUICtr = "PickUpUICtr";

/// A member's page in the fight HUD.
[[nodiscard]] inline std::string PlayerUICtr(int roleId) {
    return "PlayerUICtr" + std::to_string(roleId);
}

} // namespace receivers

/// The buttons of the item menus.
enum class ItemOperation {
    PackEquip,
    PackUse,
    PackBelt,
    PackDiscard,
    RoleDisburden,
    BeltUse,
    BeltDisburden,
    BeltDiscard
};

/// What a button of an item menu asks for.
struct ItemOperationRequest {
    ItemOperation name = ItemOperation::PackDiscard;
    std::size_t itemIndex = 0; ///< the position in the pack, among the worn slots or on the belt
};

/// A belt item is cooling down while `curCD` is below `nextCD`. Both are seconds.
struct BeltCooldown {
    double curCD = 0;
    double nextCD = 0;

    [[nodiscard]] bool isCooling() const { return curCD < nextCD; }
};

/// By item id.
using BeltCooldowns = std::map<int, BeltCooldown>;

/// The operations, each with its arguments. A widget travels as its rectangle on the screen.
namespace func {

// The map HUD; the first also goes to the backpack's worn slots.
struct updateRolePanel {};
struct updatMapTime {};
struct updateRoleProperty {};
struct showMoveOkBtn {
    std::function<void(bool isConfirmed)> callback;
    Vec2 pos;   ///< the middle of the button's lower edge, over the tile
    Vec2 under; ///< the middle of its upper edge, should there be no room over the tile
};

// The task markers.
struct updateTaskUIShow {};

// The fight HUD and its members' pages.
struct showCurSelectAni {
    Rect itemIns;
};
struct hideCurSelectAni {};
struct showYaoDiao {
    BeltCooldowns* cdtimeData = nullptr; ///< the member's own, live
};
struct updateSelectItem {
    std::size_t index = 0;
};
struct showBulletIsEmpty {};

// The backpack and the loot screen.
struct showDetail {
    ItemStack data;
    std::function<void()> callback; ///< called when the pop-up appears
};
struct stopShowDetail {};
struct itemOperation {
    Rect itemIns;
    std::function<void(const ItemOperationRequest&)> callback;
    std::size_t itemIndex = 0;
};

// The backpack's panels.
struct updateItem {
    std::optional<std::size_t> index; ///< the worn slot that changed
    std::optional<ItemStack> data;    ///< what was put on there
};
struct updateProperty {
    std::optional<std::size_t> index;
};
struct refreshItem {};

// The loot screen.
struct addPackItem {};
struct removeItem {};
struct updatePickItem {
    std::size_t index = 0;
    int num = 0; ///< the units taken
};

} // namespace func

using UIMessage = std::variant<func::updateRolePanel, func::updatMapTime, func::updateRoleProperty, func::showMoveOkBtn,
                               func::updateTaskUIShow, func::showCurSelectAni, func::hideCurSelectAni,
                               func::showYaoDiao, func::updateSelectItem, func::showBulletIsEmpty, func::showDetail,
                               func::stopShowDetail, func::itemOperation, func::updateItem, func::updateProperty,
                               func::refreshItem, func::addPackItem, func::removeItem, func::updatePickItem>;
using UITelegram = Telegram<UIMessage>;
using UIReceiver = Receiver<UIMessage>;

} // namespace tolvane
