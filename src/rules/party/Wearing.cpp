/*
 * Moves equipment between the pack and the current member, and reads off what worn pieces give.
 * Both moves rehearse on a trial of the pack and touch the real one once everything has been found
 * to fit. `equip` has to put the piece on first, because that is how it learns what is displaced,
 * and it restores the old equipment on a refusal. `takeOff` changes the member last.
 */
#include "rules/party/Wearing.h"

#include "rules/Game.h"
#include "rules/Texts.h"

#include <algorithm>
#include <span>

namespace tolvane {
namespace {

using Stacks = std::vector<ItemStack>;

// A piece whose field is empty counts as 0.
int sumOf(const Tables& tables, std::span<const ItemStack> pieces, std::optional<int> EquipmentRow::*field) {
    int sum = 0;
    for (const ItemStack& piece : pieces) {
        sum += G_GET_ATTR(tables, piece, field).value_or(0);
    }
    return sum;
}

/// Adds the stacks in order. Returns whether all of them fitted whole.
bool addAll(ItemStore& store, const Stacks& stacks) {
    // `all_of` stops at the first stack that leaves units over, so the stacks after it aren't
    // tried. For a trial that is enough to refuse.
    return std::all_of(stacks.begin(), stacks.end(),
                       [&](const ItemStack& stack) { return store.addData(stack, stack.num) == 0; });
}

refusal::Limits checkLimits(const EquipmentRow& piece, const RoleAttributes& role) {
    refusal::Limits limits;
    const auto check = [&](std::optional<int> need, std::optional<int> have, std::string_view text) {
        // An attribute that the member lacks counts as 0 in the shortfall: a need of 8 against 5
        // gives 3, and against none gives 8.
        if (need && (!have || *have < *need)) {
            limits.shortfalls.push_back({text, *need - have.value_or(0)});
        }
    };
    check(piece.limit_speed, role.speed, TEXTS::limit_speed);
    check(piece.limit_inte, role.inte, TEXTS::limit_inte);
    check(piece.limit_observed, role.observed, TEXTS::limit_observed);
    check(piece.limit_skill, std::nullopt, TEXTS::limit_skill); // no survivor has any
    check(piece.limit_str, role.str, TEXTS::limit_str);
    check(piece.limit_agile, role.agile, TEXTS::limit_agile);
    return limits;
}

/// The stacks beyond the first `places`, the last first.
Stacks overflowOf(const Stacks& belt, int places) {
    // With 5 stacks and 3 places this yields the stacks at 4 and 3. The `min` keeps the end within
    // the list when the belt holds fewer stacks than there are places.
    return {belt.rbegin(), belt.rend() - std::min<std::ptrdiff_t>(places, std::ssize(belt))};
}

/// Why the pack can't give up one piece and take `overflow` and the displaced pieces, if it can't.
std::optional<WearRefusal> checkExchange(const ItemStore& pack, int pieceId, const Stacks& overflow,
                                         const Stacks& displaced, int gridsGained) {
    StoreTrial trial = pack.trial();
    // The piece leaves first, so that the room it frees counts for the overflow.
    trial.removeDataForId(pieceId, 1);
    if (!addAll(trial, overflow)) {
        return refusal::BeltLoad{};
    }
    // The trial keeps the old capacity, so gained grids count for the displaced pieces but not for
    // the overflow. Each displaced piece is reckoned at one grid: 1 free, 2 lost and 1 piece make
    // -2, so 2 are missing.
    const int freeGrids = trial.freeGrids() + gridsGained - static_cast<int>(displaced.size());
    if (freeGrids < 0) {
        return refusal::Grids{-freeGrids};
    }
    return std::nullopt;
}

} // namespace

std::optional<WearRefusal> equip(Game& game, std::size_t packIndex) {
    const Tables& tables = game.tables();
    BackpackData& pack = game.pack();
    RoleData& role = game.party().getCurSelectRole();
    // A copy, because the pack's list changes below.
    const ItemStack piece = pack.getData().at(packIndex);
    const EquipmentRow& row = tables.GEquipmentData.at(piece.id);
    if (refusal::Limits limits = checkLimits(row, role.getAttribute()); !limits.shortfalls.empty()) {
        return limits;
    }

    const WornEquipment wornBefore = role.getWearEquipmentData();
    const Stacks displaced = role.addWearEquipmentData(piece);
    // This may be negative: a piece that brings 3 grids in place of one that brought 5 gives -2.
    const int gridsGained = row.back_cap.value_or(0) - sumOf(tables, displaced, &EquipmentRow::back_cap);
    const int beltPlaces = row.belt_cap.value_or(0);
    // The belt's stacks are at stake only if a piece with belt places comes off.
    const bool isBeltExchange = sumOf(tables, displaced, &EquipmentRow::belt_cap) > 0;
    const Stacks overflow = isBeltExchange ? overflowOf(role.getBeltData(), beltPlaces) : Stacks{};
    if (auto refused = checkExchange(pack, piece.id, overflow, displaced, gridsGained)) {
        role.restoreWearEquipmentData(wornBefore);
        return refused;
    }

    // The capacity comes first: the displaced pieces may fit only thanks to the grids that the new one brings.
    pack.setMaxPackGridNum(pack.getMaxPackGridNum() + gridsGained);
    pack.removeDataForId(piece.id, 1);
    addAll(pack, overflow);
    // Unlike `disburdenBeltData`, this also works when the new piece holds no stacks at all.
    std::size_t beltEnd = static_cast<std::size_t>(beltPlaces) + overflow.size();
    for (const ItemStack& stack : overflow) {
        // `overflow` runs from the last stack to the first, and so does the index, so a removal
        // shifts none of those still to go. With 3 places and 2 stacks over, it starts at 5 and
        // takes 4, then 3.
        role.removebeltData(--beltEnd, stack.num);
    }
    addAll(pack, displaced);
    return std::nullopt;
}

std::optional<WearRefusal> takeOff(Game& game, std::size_t slot) {
    BackpackData& pack = game.pack();
    RoleData& role = game.party().getCurSelectRole();
    // An empty slot throws here, before anything has changed.
    const ItemStack piece = role.getWearEquipmentData().at(slot).value();
    const EquipmentRow& row = game.tables().GEquipmentData.at(piece.id);
    const int gridsLost = row.back_cap.value_or(0);
    // The piece needs a grid itself, on top of those that go with it: 4 lost and 3 free leave 2
    // missing.
    const int missing = gridsLost + 1 - pack.freeGrids();
    // A belt that brings no grids goes on to the trial even when no grid is free, and is then
    // refused for its load if that doesn't fit.
    if (missing > 0 && (row.back_cap || !row.belt_cap)) {
        return refusal::Grids{missing};
    }

    Stacks load = row.belt_cap ? role.getBeltData() : Stacks{};
    load.push_back(piece);
    const auto stow = [&](ItemStore& store) {
        store.setMaxPackGridNum(store.getMaxPackGridNum() - gridsLost);
        return addAll(store, load);
    };
    // The same steps run on the trial and then on the pack, so the two can't drift apart.
    if (StoreTrial trial = pack.trial(); !stow(trial)) {
        return refusal::BeltLoad{};
    }
    stow(pack);
    role.removeWearEquipmentData(slot);
    return std::nullopt;
}

WornBonus wornBonus(const Tables& tables, const WornEquipment& worn) {
    WornBonus bonus;
    // With both hands empty this names the empty second slot, and the checks for a piece below
    // leave the attack unset.
    const std::size_t weapon = worn[WearSlot::weapon1] ? WearSlot::weapon1 : WearSlot::weapon2;
    for (std::size_t slot = 0; slot < worn.size(); ++slot) {
        const std::optional<ItemStack>& piece = worn[slot];
        if (piece && slot == weapon) {
            // A weapon without an `atk` gives 0, which is not the same as no weapon.
            bonus.attack = G_GET_ATTR(tables, *piece, &EquipmentRow::atk).value_or(0);
        }
        if (piece && (slot == weapon || slot >= WearSlot::helmet)) {
            bonus.defense += G_GET_ATTR(tables, *piece, &EquipmentRow::def).value_or(0);
        }
    }
    return bonus;
}

bool isSecondHandClosed(const Tables& tables, const WornEquipment& worn) {
    const std::optional<ItemStack>& weapon = worn[WearSlot::weapon1];
    return weapon && G_GET_ATTR(tables, *weapon, &EquipmentRow::equip_type) == EquipType::twoHandClosed;
}

} // namespace tolvane
