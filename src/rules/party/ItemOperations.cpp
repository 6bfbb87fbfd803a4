/*
 * Carries out what an item's menu offers, on stacks of the shared pack or of the selected member's
 * belt. Using an item removes one unit, puts its vessel into the pack, applies the effects to the
 * member and then tells the role panel and the map HUD. Stacks are addressed by position, so an
 * index holds only until its list changes.
 */
#include "rules/party/ItemOperations.h"

#include "rules/Game.h"
#include "rules/Texts.h"

#include <algorithm>

namespace tolvane {
namespace {

// Both give copies, because a stack is still read after it has left its list.

ItemStack packStack(Game& game, std::size_t index) {
    return game.pack().getData().at(index);
}

ItemStack beltStack(Game& game, std::size_t index) {
    return game.party().getCurSelectRole().getBeltData().at(index);
}

bool isUsableFromPack(const Game& game, const ItemStack& stack) {
    // An item without the attribute gives an empty optional, which never equals 1.
    return G_GET_ATTR(game.tables(), stack, &ItemRow::back_use) == 1;
}

/// Only the stack's own record counts here, so what came as loot is used from the pack.
bool isUsableFromBelt(const ItemStack& stack) {
    return stack.back_use == 1;
}

void applyEffect(double& need, std::optional<int> effect, double full) {
    if (effect) {
        // A negative effect works too: a need of 10 with an effect of -15 ends at 0, and 90 with
        // 20 ends at a full 100.
        need = std::clamp(need + *effect, 0.0, full);
    }
}

/// The unit has already left its stack, so the grid that it may have freed is there for the vessel.
std::optional<LostVessel> use(Game& game, int id) {
    const ItemRow& item = game.tables().GItemData.at(id);
    const std::optional<LostVessel> lost = returnVessels(game, {id, 1});

    RoleAttributes& role = game.party().getCurSelectRole().getAttribute();
    applyEffect(role.hp, item.treatment_effect, role.fullhp);
    applyEffect(role.food, item.food, role.fullfood);
    applyEffect(role.water, item.water, role.fullwater);
    applyEffect(role.mood, item.mood, role.fullmood);
    game.ui().dispatchMessage(receivers::RoleUICtr, func::updateRolePanel{});
    game.ui().dispatchMessage(receivers::MapUICtr, func::updateRolePanel{});
    return lost;
}

} // namespace

std::string LostVessel::describe(const Tables& tables) const {
    return formatText(TEXT_BACKPACK_IS_FULL, tables.goods(usedId).name, tables.goods(vesselId).name);
}

std::optional<LostVessel> returnVessels(Game& game, const ItemStack& used) {
    const std::optional<int> vessel = G_GET_ATTR(game.tables(), used, &ItemRow::use_retum);
    // addData returns the vessels that found no room. With three used and room for two, two go
    // into the pack and the result reports the loss without its count.
    if (vessel && game.pack().addData(ItemStack::fromRow(game.tables(), *vessel), used.num) > 0) {
        return LostVessel{used.id, *vessel};
    }
    return std::nullopt;
}

std::vector<ItemOperation> packOperations(Game& game, std::size_t packIndex) {
    const ItemStack stack = packStack(game, packIndex);
    std::vector<ItemOperation> operations;
    if (isEquipment(stack.id)) {
        operations.push_back(ItemOperation::PackEquip);
    }
    if (isUsableFromPack(game, stack)) {
        operations.push_back(ItemOperation::PackUse);
    }
    // This asks whether the worn belt has a capacity, not whether there is room on it.
    if (G_GET_ATTR(game.tables(), stack, &ItemRow::fight_use) == 1 && game.party().getCurSelectRole().beltCapacity()) {
        operations.push_back(ItemOperation::PackBelt);
    }
    operations.push_back(ItemOperation::PackDiscard);
    return operations;
}

std::vector<ItemOperation> beltOperations(Game& game, std::size_t beltIndex) {
    if (isUsableFromBelt(beltStack(game, beltIndex))) {
        return {ItemOperation::BeltUse, ItemOperation::BeltDisburden, ItemOperation::BeltDiscard};
    }
    return {ItemOperation::BeltDisburden, ItemOperation::BeltDiscard};
}

std::optional<LostVessel> useFromPack(Game& game, std::size_t packIndex) {
    const ItemStack stack = packStack(game, packIndex);
    // The caller gets the same empty result for a refused use, which takes no unit, as for one
    // that lost no vessel.
    if (!isUsableFromPack(game, stack)) {
        return std::nullopt;
    }
    game.pack().removeData(packIndex, 1);
    return use(game, stack.id);
}

std::optional<LostVessel> useFromBelt(Game& game, std::size_t beltIndex) {
    const ItemStack stack = beltStack(game, beltIndex);
    if (!isUsableFromBelt(stack)) {
        return std::nullopt;
    }
    game.party().getCurSelectRole().removebeltData(beltIndex, 1);
    return use(game, stack.id);
}

void moveToBelt(Game& game, std::size_t packIndex, int num) {
    // Asked for 5 with room for 3, the belt returns 2 and the pack gives up 3. The number must not
    // exceed the stack, as the belt is filled first.
    const int rest = game.party().getCurSelectRole().addBeltData(packStack(game, packIndex), num);
    game.pack().removeData(packIndex, num - rest);
}

bool moveToPack(Game& game, std::size_t beltIndex) {
    const ItemStack stack = beltStack(game, beltIndex);
    // Tried on a copy first, since addData would keep a part of the stack and the move must be
    // whole or not at all.
    if (game.pack().testAddData(stack, stack.num) > 0) {
        return false;
    }
    game.party().getCurSelectRole().disburdenBeltData(beltIndex);
    game.pack().addData(stack, stack.num);
    return true;
}

void discardFromPack(Game& game, std::size_t packIndex) {
    // Discarding bypasses returnVessels, so no vessel comes back.
    game.pack().removeData(packIndex, packStack(game, packIndex).num);
}

void discardFromBelt(Game& game, std::size_t beltIndex) {
    game.party().getCurSelectRole().removebeltData(beltIndex, beltStack(game, beltIndex).num);
}

} // namespace tolvane
