/*
 * Shows recipes in a recycled grid and the selected one's details in widgets of the shared root
 * layout. A new list, a tap on a cell and a refresh all end in select, which reloads the grid and
 * rebuilds the details, so that both follow the same selection and the present stock. As the
 * grid's delegate, it fills cells by their index in recipes_.
 */
#include "screens/crafting/MakeUICtr.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/common/Context.h"
#include "screens/common/Palette.h"
#include "screens/common/ZOrder.h"
#include "screens/crafting/CraftingLooks.h"
#include "screens/inventory/ItemCell.h"
#include "screens/inventory/ItemInfoLayer.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr Vec2 kGridPosition{25, 25};
// The margins come off first, which leaves 1002 by 710 for the cells and their gaps.
constexpr Size kGridSize{1032, 760};
constexpr double kRowMargin = 50;
constexpr double kColumnMargin = 30;
constexpr double kMaterialGap = 20;
/// For a recipe whose materials are not at hand.
constexpr Color kDimmed{0x78, 0x78, 0x78};

std::string describeTime(int minutes) {
    const auto [number, unit] = durationText(minutes);
    return formatText("%s%s", number, unit);
}

} // namespace

// The delegate base is private, so the cast to it is made here, where the class has access to it.
MakeUICtr::MakeUICtr(Stage& stage, Context& context, Layout& root, MakeType type)
    : Node(stage),
      context_(context),
      root_(root),
      type_(type),
      gesture_(context, [&root]() -> Node& { return root; }),
      grid_(add<TableView>(static_cast<Delegate&>(*this), kGridSize, ItemCell::kSize, kRowMargin, kColumnMargin)) {
    grid_.setName("recipeGrid").setPosition(kGridPosition);
}

void MakeUICtr::showData(std::vector<const FormulaRow*> recipes) {
    recipes_ = std::move(recipes);
    // Selecting the same recipe again reloads the grid from the new list, even if the recipe isn't
    // in it.
    select(selectMakeItem_);
}

void MakeUICtr::clearSelectionIfUnlisted() {
    if (std::find(recipes_.begin(), recipes_.end(), selectMakeItem_) == recipes_.end()) {
        select(nullptr);
    }
}

std::unique_ptr<Node> MakeUICtr::makeCell() {
    auto cell = std::make_unique<ItemCell>(stage(), context_.game.tables());
    cell->add<Sprite>("xuanzhong2.png").setName("selected").setPosition(ItemCell::kSize.centre());
    // Binds the node itself, as the unique_ptr is given away on return. The index is read at the
    // touch, because scrolling reuses the cell for other recipes.
    cell->onTouch([this, &cell = *cell](const Touch& touch) {
        gesture_.touched(touch, cell.data(), [&] { select(recipes_.at(cell.index())); });
    });
    return cell;
}

void MakeUICtr::tableCellAtIndex(Node& cell, std::size_t index) {
    const FormulaRow* recipe = recipes_[index];
    const bool isSelected = recipe == selectMakeItem_;
    dynamic_cast<ItemCell&>(cell).show(ItemStack{recipe->id}, index);
    // Tint and mark are set either way, since a reused cell still carries those of its last
    // recipe. The selected one is never dimmed.
    cell.setTint(isSelected || isMakeable(context_.game, *recipe, type_) ? kWhite : kDimmed);
    cell.find("selected").setVisible(isSelected);
}

void MakeUICtr::select(const FormulaRow* recipe) {
    // Must be set before the reload, because tableCellAtIndex compares each recipe with it.
    selectMakeItem_ = recipe;
    grid_.loadData();
    root_.find("nothingChosen").setVisible(recipe == nullptr);
    root_.find("itemInfo").setVisible(recipe != nullptr);
    root_.find("materialPanel").removeChildren();
    if (recipe != nullptr) {
        showProduct(*recipe);
        showMaterials(*recipe);
    }
}

void MakeUICtr::showProduct(const FormulaRow& recipe) {
    const Node& info = root_.find("itemInfo");
    const GoodsRow& product = context_.game.tables().goods(recipe.id);
    explainOnTap(info.find<Sprite>("icon").setFrame(product.res), product.id);
    info.find<Label>("name").setText(recipe.name);
    info.find<Label>("des").setText(product.txt);
    info.find<Label>("useTime").setText(describeTime(recipe.use_time));
    showStock(info.find<Label>("usePeople"), context_.game.data().idlePeople, recipe.use_pop);
    // A recipe may list several products; only the amount of the one that shares its id is shown.
    for (const auto& [id, num] : productsOf(recipe)) {
        if (id == recipe.id) {
            info.find<Label>("getNum").setText(std::to_string(num));
        }
    }
}

void MakeUICtr::showMaterials(const FormulaRow& recipe) {
    Node& panel = root_.find("materialPanel");
    // Tracks the left edge of the next button: widths of 100 and 80 put the middles at 70 and 180.
    double left = kMaterialGap;
    for (const auto& [id, num] : materialsOf(recipe)) {
        const GoodsRow& material = context_.game.tables().goods(id);
        auto& button = panel.add<Button>(material.res, material.res);
        button.setName(formatText("material%d", id));
        button.setPosition({left + button.size().width / 2, panel.size().height / 2});
        left += button.size().width + kMaterialGap;
        explainOnTap(button, id);

        // Each button gets its own copy of the labels and searches only below itself, so the
        // repeated names don't clash.
        button.adopt(root_.clone("materialLabels"));
        button.find<Label>("caption").setText(material.name);
        showStock(button.find<Label>("stock"), stockOf(context_.game, id, supplyOf(type_)), num);
    }
}

void MakeUICtr::explainOnTap(Node& icon, int id) {
    // The layer goes on the root, so kTopZ ranks it among the root's children and not inside this
    // node.
    icon.onTap([this, id] { root_.addAt<ItemInfoLayer>(kTopZ, context_, ItemStack{id}); });
}

} // namespace tolvane
