/*
 * Works the backpack and crafting screens, and reckons what food and drink are worth. Need ties a
 * level, its maximum and an item's effect together through member pointers, so hunger and thirst
 * share the same code. The public actions of Packer open their screen, turn to the member if one
 * is concerned, operate on items by id and close the screen again. The exception is orderRecipe,
 * which expects the crafting screen to be open.
 */
#include "playthrough/player/Packer.h"

#include "playthrough/player/Gestures.h"
#include "rules/camp/Recipes.h"
#include "rules/party/WearSlots.h"

namespace tolvane {
namespace {

constexpr double kPageTurnSeconds = 0.5;
/// In the order of `RecipeTab`.
constexpr std::string_view kRecipeTabs[] = {"equip", "armor", "decorations", "consumables", "materials"};

} // namespace

int Need::pointsIn(const Tables& tables, int id) const {
    // Ids of equipment aren't in this table and give no points.
    const ItemRow* item = tables.GItemData.find(id);
    if (item == nullptr) {
        return 0;
    }
    const int points = (item->*effect).value_or(0);
    // The larger effect decides: an item with food 5 and water 20 gives hunger 0 and thirst 20.
    // Equal effects count for both needs.
    return points == std::max(item->food, item->water) ? points : 0;
}

int Need::pointsIn(const Tables& tables, const ItemStore& store) const {
    int points = 0;
    for (const ItemStack& stack : store.getData()) {
        points += pointsIn(tables, stack.id) * stack.num;
    }
    return points;
}

int Need::pointsInStore(const Game& game) const {
    return pointsIn(game.tables(), game.pack()) + pointsIn(game.tables(), game.warehouse());
}

bool Packer::eatAndDrink(double belowShare) {
    const RoleDataManager::Party& party = session_.game().party().getFightRoleData();
    // A low level isn't enough: the pack must hold something suitable, or the backpack would be
    // opened for nothing.
    const auto mustBeServed = [&](const RoleData& member) {
        const auto feels = [&](const Need& need) {
            return need.shareOf(member.getAttribute()) < belowShare && helpingFor(member.getAttribute(), need);
        };
        return feels(kHunger) || feels(kThirst);
    };
    if (std::none_of(party.begin(), party.end(), mustBeServed)) {
        return false;
    }

    session_.tap("backpackBtn");
    // Those in need come first, in case there isn't enough for all.
    for (const double upToShare : {belowShare, 1.0}) {
        for (const RoleData& member : party) {
            for (const Need& need : {kHunger, kThirst}) {
                // Level and pack are read anew after each helping, as both have changed. It ends
                // when the share is reached or nothing suitable is left.
                while (const auto helping = need.shareOf(member.getAttribute()) < upToShare
                                                ? helpingFor(member.getAttribute(), need)
                                                : std::nullopt) {
                    turnTo(member.position());
                    operate(*helping, "Pack-Use");
                }
            }
        }
    }
    session_.tap("closeBtn");
    return true;
}

std::optional<int> Packer::helpingFor(const RoleAttributes& role, const Need& need) const {
    const ItemStack* smallest = nullptr;
    for (const ItemStack& stack : session_.game().pack().getData()) {
        const int points = need.pointsIn(session_.game().tables(), stack.id);
        // Below a third, waste no longer matters.
        const bool isParched = need.shareOf(role) < 1.0 / 3;
        // At 70 of 100, an item of 30 goes down and one of 40 doesn't; at 30 of 100, either does.
        const bool goesDown = points > 0 && (isParched || role.*need.level + points <= role.*need.full);
        if (goesDown && (smallest == nullptr || stack.num < smallest->num)) {
            smallest = &stack;
        }
    }
    // Hands out the id rather than the stack, which lies in the pack and changes with the meal.
    return smallest != nullptr ? std::optional{smallest->id} : std::nullopt;
}

void Packer::wear(std::size_t member, int id) {
    const EquipmentRow& piece = session_.game().tables().GEquipmentData.at(id);
    // A copy, because the slot is emptied before the old weapon's id is needed again.
    const std::optional<ItemStack> oldWeapon =
        session_.game().party().getFightRoleDataForIndex(member).getWearEquipmentData()[WearSlot::weapon1];
    const bool swapsWeapon = slotOf(piece.equip_type) == WearSlot::weapon1 && oldWeapon;

    session_.tap("backpackBtn");
    turnTo(member);
    if (swapsWeapon) {
        // The first hand must be free before the new weapon goes on, or the order of the two would
        // be left to the screen.
        session_.tap("weapon1").tap("Role-Disburden");
    }
    operate(id, "Pack-Equip");
    // A gun for one hand leaves the other free, so the old weapon is put on again after it.
    if (swapsWeapon && piece.bullet && !isTwoHanded(piece.equip_type)) {
        operate(oldWeapon->id, "Pack-Equip");
    }
    session_.tap("closeBtn");
}

void Packer::putOnBelt(std::size_t member, int id, int num) {
    session_.tap("backpackBtn");
    turnTo(member);
    operate(id, "Pack-Belt");
    pickQuantity(session_, num);
    session_.tap("closeBtn");
}

void Packer::makeByHand(int recipeId) {
    session_.tap("makeBtn");
    orderRecipe(recipeId);
    waitForBar(session_);
    // The screen may have closed by itself once the work was done.
    if (session_.canTap("closeBtn")) {
        session_.tap("closeBtn");
    }
}

void Packer::orderRecipe(int recipeId) {
    // A recipe without a tab throws here. The tab must be open before its grid can be searched.
    session_.tap(kRecipeTabs[static_cast<std::size_t>(tabOf(session_.game().tables(), recipeId).value())]);
    tapItem(session_, "recipeGrid", recipeId);
    session_.tap("make");
}

void Packer::turnTo(std::size_t member) {
    // Saves the tap and the wait when the member is already selected; the buttons count from 1.
    if (session_.game().party().getCurSelectRole().position() != member) {
        session_.tap("roleBtn" + std::to_string(member + 1)).wait(kPageTurnSeconds);
    }
}

void Packer::operate(int id, std::string_view operation) {
    tapItem(session_, "packGrid", id);
    session_.tap(operation);
}

} // namespace tolvane
