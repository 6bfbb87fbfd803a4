/*
 * Builds a panel with one button for each stack on the belt and closes itself on a choice or on a
 * press outside. Nothing is laid out again after the constructor. The dials then run down by
 * themselves, while a tap asks the cooldown itself whether the item is ready.
 */
#include "screens/combat/BeltPopUp.h"

#include "engine/graphics/Progress.h"
#include "engine/ui/Button.h"
#include "rules/tables/Attributes.h"
#include "screens/common/DigitStrips.h"

namespace tolvane {
namespace {

constexpr double kCellWidth = 128;
constexpr double kCellGap = 20;
constexpr double kMargin = 30;
constexpr double kPanelHeight = 172;

// `curCD` is the time already waited and `nextCD` the whole wait. With 3 of 12 seconds gone the
// dial starts at 75 percent and sweeps to 0 in the remaining 9. The division needs a `nextCD`
// above zero, so call this only for an item that is cooling.
void addSweep(Node& button, BeltCooldown cooldown) {
    auto& dial = button.add<ProgressDial>("#gameScene_mengban.png").setAnticlockwise(true);
    const double percent = 100 - cooldown.curCD / cooldown.nextCD * 100;
    dial.setPercent(percent).setPosition(button.size().centre());
    dial.run(dial.sweep(cooldown.nextCD - cooldown.curCD, percent, 0));
}

} // namespace

BeltPopUp::BeltPopUp(Stage& stage, const Tables& tables, const std::vector<ItemStack>& belt,
                     const BeltCooldowns& cooldowns, const std::function<void(std::size_t)>& onChosen)
    : Node(stage) {
    setName(kName).setSize(kScreenSize).onPress([this] { remove(); });

    // The last cell has no gap after it, hence the one taken off: three items give 3 * 148 - 20 +
    // 60 = 484.
    const double width = static_cast<double>(belt.size()) * (kCellWidth + kCellGap) - kCellGap + 2 * kMargin;
    Node& panel = add<Sprite>("#xuanwup.png").setSlice({90, 50, 90, 50}).setName("belt");
    panel.setSize({width, kPanelHeight}).setPosition({kScreenCentre.x, kScreenCentre.x});

    for (std::size_t index = 0; index < belt.size(); ++index) {
        // Centres of the cells: 94 for the first, 242 for the second.
        const Vec2 place{kMargin + kCellWidth / 2 + static_cast<double>(index) * (kCellWidth + kCellGap),
                         kPanelHeight / 2};
        Node& button = panel.add<Button>(G_GET_ATTR(tables, belt[index], &GoodsRow::res));
        button.setName("beltItem" + std::to_string(index + 1)).setPosition(place);
        showCount(button, belt[index].num);

        const BeltCooldown& cooldown = cooldowns.at(belt[index].id);
        if (cooldown.isCooling()) {
            addSweep(button, cooldown);
        }
        // `cooldown` is captured by reference so that an item that becomes ready while the panel
        // is open can be chosen. The caller's cooldowns must therefore outlive the panel.
        // `onChosen` is copied, as the tap comes after the constructor has returned.
        button.onTap([this, &cooldown, onChosen, index] {
            if (cooldown.isCooling()) {
                return;
            }
            remove();
            onChosen(index);
        });
    }
}

} // namespace tolvane
