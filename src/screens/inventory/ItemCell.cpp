/*
 * Turns an optional stack into a picture, a node name and a count, and sets all three on every
 * `show`, so one cell can serve stack after stack.
 */
#include "screens/inventory/ItemCell.h"

#include "base/Console.h"
#include "engine/graphics/Resources.h"
#include "engine/scene/Stage.h"
#include "rules/tables/Attributes.h"
#include "screens/common/DigitStrips.h"

namespace tolvane {

ItemCell::ItemCell(Stage& stage, const Tables& tables, std::string emptyFrame)
    : Sprite(stage), tables_(tables), emptyFrame_(std::move(emptyFrame)) {
    setSize(kSize).setTouchable(true);
    show(std::nullopt);
}

void ItemCell::show(const std::optional<ItemStack>& data, std::size_t index) {
    data_ = data;
    index_ = index;
    std::string icon = data ? G_GET_ATTR(tables_, *data, &GoodsRow::res) : emptyFrame_;
    if (data && !stage().resources().hasFrame(icon)) {
        console::print("not find res :" + icon);
        // Only the picture is replaced; the cell keeps the item's data and name.
        icon = "common_guanbi.png";
    }
    setFrame(icon).setName(data ? nameFor(data->id) : "emptyCell");
    // An empty cell counts as 0, which hides a number left by an earlier stack.
    const int count = data ? data->num : 0;
    showCount(*this, count).setVisible(count >= 2);
}

} // namespace tolvane
