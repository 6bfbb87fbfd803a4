#pragma once

#include "rules/Game.h"

// Changes to a game that fit the party out for a fight. Members are named by their positions.

namespace tolvane {

/// The member holds these weapons and no others.
[[nodiscard]] inline auto wielding(std::size_t member, const std::vector<int>& weapons) {
    return [=](Game& game) {
        RoleData& survivor = game.party().getFightRoleDataForIndex(member);
        survivor.removeWearEquipmentData(WearSlot::weapon1);
        survivor.removeWearEquipmentData(WearSlot::weapon2);
        for (const int id : weapons) {
            survivor.addWearEquipmentData({id});
        }
    };
}

/// The member wears the largest belt, with these stacks on it.
[[nodiscard]] inline auto onBelt(std::size_t member, const std::vector<ItemStack>& stacks) {
    return [=](Game& game) {
        constexpr int kTacticalBelt = 10702;
        RoleData& survivor = game.party().getFightRoleDataForIndex(member);
        survivor.addWearEquipmentData({kTacticalBelt});
        for (const ItemStack& stack : stacks) {
            survivor.addBeltData(stack, stack.num);
        }
    };
}

/// Every member has this many hit points, and room for them.
[[nodiscard]] inline auto partyHp(double hp) {
    return [=](Game& game) {
        for (RoleData& survivor : game.party().getFightRoleData()) {
            RoleAttributes& attributes = survivor.getAttribute();
            attributes.hp = hp;
            attributes.fullhp = std::max(hp, attributes.fullhp);
        }
    };
}

[[nodiscard]] inline auto defencePost(int level, int defenders) {
    return [=](Game& game) {
        game.data().defenseData = {.peopleValue = defenders, .level = level};
        game.data().workPeople += defenders;
    };
}

inline constexpr int kStagedGroup = 9000;

/// The design tables, with one more enemy group: `kStagedGroup`, whose waves come 10 s apart at this distance.
[[nodiscard]] inline Tables tablesWithWaves(const std::vector<IdCount>& waves, double distance) {
    Tables tables = designTables();
    EnemyGroupRow group = tables.GEnemy_groupData.at(1);
    group.id = kStagedGroup;
    group.stray_typ = StrayType::visible;
    group.appear_time = 10;
    group.fight_distence = distance;
    group.enemy_id.clear();
    group.group_number.clear();
    for (const auto [kind, count] : waves) {
        group.enemy_id.push_back(kind);
        group.group_number.push_back(count);
    }
    tables.GEnemy_groupData.put(group);
    return tables;
}

} // namespace tolvane
