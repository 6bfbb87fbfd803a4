#include "rules/camp/Sleep.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {
namespace {

/// With no more than this share of food or water left, a member can't sleep.
constexpr double kWakingShare = 0.3;

std::optional<SleepRefusal> whyAwake(const RoleAttributes& role) {
    const bool isHungry = role.food / role.fullfood <= kWakingShare;
    const bool isThirsty = role.water / role.fullwater <= kWakingShare;
    if (isHungry) {
        return isThirsty ? SleepRefusal::hungryAndThirsty : SleepRefusal::hungry;
    }
    return isThirsty ? std::optional{SleepRefusal::thirsty} : std::nullopt;
}

/// Those who stay fed and watered for longer also recover faster.
void recoverForAnHour(RoleAttributes& role) {
    const auto gain = [&](int waterDivisor) {
        return role.food_down + (role.water_down + waterDivisor - 1) / waterDivisor * 3;
    };
    role.hp = std::min(role.hp + gain(3), role.fullhp);
    role.mood = std::min(role.mood + gain(5), role.fullmood);
}

/// Stops at the first member who wakes, and answers whether all slept. Those before that one keep their gain.
bool recoverInTurn(RoleDataManager::Party& party) {
    for (RoleData& member : party) {
        if (whyAwake(member.getAttribute())) {
            return false;
        }
        recoverForAnHour(member.getAttribute());
    }
    return true;
}

Rest::Party attributesOf(const RoleDataManager::Party& party) {
    Rest::Party attributes;
    for (const RoleData& member : party) {
        attributes.at(member.position()) = member.getAttribute();
    }
    return attributes;
}

} // namespace

std::optional<SleepRefusal> whyNoSleep(const Game& game) {
    for (const RoleData& member : game.party().getFightRoleData()) {
        if (const auto refusal = whyAwake(member.getAttribute())) {
            return refusal;
        }
    }
    return std::nullopt;
}

Rest sleepFor(Game& game, int hours) {
    RoleDataManager::Party& party = game.party().getFightRoleData();
    Rest rest;
    rest.before = attributesOf(party);
    for (; rest.hours < hours && recoverInTurn(party); ++rest.hours) {
        rest.startedTide |= game.clock().timeStep(game.clock().getPreHourSecondNum());
        for (RoleData& member : party) {
            member.updatePropertyByTime(false);
        }
    }
    rest.after = attributesOf(party);
    return rest;
}

} // namespace tolvane
