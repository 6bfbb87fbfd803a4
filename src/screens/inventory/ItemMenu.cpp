/*
 * Lays a dimmed panel over the screen, marks the slot and sets one button for each operation in a
 * row above it. A button passes its operation and the slot's index to the callback that came with
 * the slot, and then removes the menu.
 */
#include "screens/inventory/ItemMenu.h"

#include "engine/ui/Button.h"

#include <array>

namespace tolvane {
namespace {

constexpr Color kDim{0x0b, 0x0c, 0x10, 0x50};
constexpr double kButtonGap = 16;
/// The buttons overlap the slot by about this much.
constexpr double kOverlap = 20;
constexpr double kScreenMargin = 10;
/// The brackets stand around the slot, clear of its count.
constexpr double kMarkerScale = 1.12;

struct ButtonLook {
    const char* name;
    const char* normal;
    const char* pressed;
};

/// By `ItemOperation`.
constexpr auto kLooks = std::to_array<ButtonLook>({
    {"Pack-Equip", "zhuangbei_1.png", "zhuangbei_2.png"},
    {"Pack-Use", "shiyong_1.png", "shiyong_2.png"},
    {"Pack-Belt", "yaodai_1.png", "yaodai_2.png"},
    {"Pack-Discard", "diuqi_1.png", "diuqi_2.png"},
    {"Role-Disburden", "xiexia_1.png", "xiexia_1.png"},
    {"Belt-Use", "shiyong_1.png", "shiyong_2.png"},
    {"Belt-Disburden", "xiexia_1.png", "xiexia_2.png"},
    {"Belt-Discard", "diuqi_1.png", "diuqi_2.png"},
});

void listen(Node& node, bool onPress, std::function<void()> action) {
    if (onPress) {
        node.onPress(std::move(action));
    } else {
        node.onTap(std::move(action));
    }
}

} // namespace

ItemMenu::ItemMenu(Stage& stage, const func::itemOperation& slot, const std::vector<ItemOperation>& operations,
                   Trigger trigger)
    : Panel(stage, kScreenSize, kDim) {
    setName("ItemMenu");
    listen(*this, trigger != Trigger::press, [this] { remove(); });
    add<Sprite>("xuanzhong2.png").setPosition(slot.itemIns.centre()).setScale(kMarkerScale);

    Node& row = add<Node>();
    double x = 0;
    double width = 0;
    for (const ItemOperation operation : operations) {
        // The operation's number is the index into `kLooks`, so the table must follow the order of
        // the enum; `at` throws for a number beyond it.
        const ButtonLook& look = kLooks.at(static_cast<std::size_t>(operation));
        Node& button = row.add<Button>(look.normal, look.pressed).setName(look.name);
        button.setAnchor({0, 0.5}).setPosition({x, 0});
        // The slot is captured by value, since the handler runs long after the constructor's
        // arguments may be gone.
        listen(button, trigger == Trigger::press, [this, slot, operation] {
            slot.callback({operation, slot.itemIndex});
            remove();
        });
        // Buttons step by the slot's width, not their own. With a slot 128 wide they start at 0,
        // 144 and 288, and a last button 120 wide makes the row 408.
        width = button.bounds().right();
        x += slot.itemIns.width + kButtonGap;
    }

    const Vec2 centre = slot.itemIns.centre();
    // A row 408 wide over a slot centred at x 50 would start at -154 and is moved to 10.
    row.setPosition({std::clamp(centre.x - width / 2, kScreenMargin, kScreenSize.width - kScreenMargin - width),
                     centre.y + slot.itemIns.height - kOverlap});
}

} // namespace tolvane
