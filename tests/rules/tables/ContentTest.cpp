// What keeps the game playable, so that an edit to a design table cannot strand a player.

#include "rules/tables/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tolvane {
namespace {

using Ids = std::set<int>;

// Tides are numbered from 1 to kTides. kLastHorde is the one group id above 1000 that need not
// belong to a tide.
constexpr int kTides = 20;
constexpr int kLastHorde = 1024;

// Relies on the order of EquipType: a new kind of weapon has to stand before twoHandClosed, or the
// tests below take it for armour.
bool isWeapon(const EquipmentRow& piece) {
    return piece.equip_type <= EquipType::twoHandClosed;
}

void add(Ids& ids, const std::vector<int>& more) {
    ids.insert(more.begin(), more.end());
}

// Drops the amounts. Reachability asks whether a thing can be had, not how many of it.
void add(Ids& ids, const std::vector<IdCount>& more) {
    for (const IdCount& pair : more) {
        ids.insert(pair.id);
    }
}

// True for an empty list, so a recipe without materials can be made from nothing.
bool hasAll(const Ids& ids, const std::vector<int>& wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](int id) { return ids.contains(id); });
}

class ContentTest : public testing::Test {
protected:
    const Tables& tables = designTables();

    /// Everything that `goods` lead to by gathering, using up and crafting with these recipes.
    [[nodiscard]] Ids reachableFrom(Ids goods, const Table<FormulaRow>& recipes) const {
        // Repeats until a round adds nothing. If a recipe needs the product of one further down
        // the table, it succeeds in the next round. Ids are added but not removed, so comparing
        // sizes is enough to notice a change, and the loop ends because the tables are finite.
        std::size_t known = 0;
        do {
            known = goods.size();
            for (const CollectionRow& point : tables.GCollectionData) {
                gather(point, goods);
            }
            for (const FormulaRow& recipe : recipes) {
                // Materials are not used up here, so one find can serve several recipes.
                if (hasAll(goods, recipe.materials)) {
                    add(goods, recipe.result_item);
                }
            }
            for (const ItemRow& item : tables.GItemData) {
                // Using up such an item leaves another one behind, which may in turn be a material
                // or a tool.
                if (item.use_retum && goods.contains(item.id)) {
                    goods.insert(*item.use_retum);
                }
            }
        } while (goods.size() > known);
        return goods;
    }

    /// What never runs out. Boxes and visible groups do, and a mission may need the very upgrade that is in question.
    [[nodiscard]] Ids renewableGoods() const {
        Ids drops;
        for (const EnemyGroupRow& group : tables.GEnemy_groupData) {
            // Counts what a hidden group lists, whatever its drop rate, as long as the group is of
            // the kind that returns.
            if (group.stray_typ == StrayType::hiddenZone) {
                add(drops, group.item);
            }
        }
        return reachableFrom(drops, tables.GFormulaData);
    }

    [[nodiscard]] Ids startingGoods() const {
        Ids goods;
        add(goods, tables.GInitialData.warehouse_item);
        // Takes the kit of each role in the table, without asking when or whether that person
        // joins.
        for (const RoleRow& role : tables.GRoleData) {
            add(goods, role.initial_equip);
            add(goods, role.initial_item);
        }
        return goods;
    }

    [[nodiscard]] int hitPointsOf(const EnemyGroupRow& group) const {
        int sum = 0;
        // Kinds and numbers are matched by position: kinds 1 and 3 with the numbers 2 and 1 give 2
        // * 110 + 2000 = 2220.
        for (const IdCount& wave : pairUp(group.enemy_id, group.group_number)) {
            sum += tables.GEnemyData.at(wave.id).hp * wave.num;
        }
        return sum;
    }

private:
    static void gather(const CollectionRow& point, Ids& goods) {
        for (int number = 0; number <= CollectionRow::kLastTool; ++number) {
            const auto tool = point.tool(number);
            // A tool without an id needs nothing in the goods, which is how an empty set can start
            // to grow. A point with a regenerate_number of 0 is left out altogether, because it
            // would run dry.
            if (!tool || (tool->id && !goods.contains(*tool->id)) || point.regenerate_number == 0) {
                continue;
            }
            // The amounts belong to this tool and follow the order of the point's items. With {2,
            // 0} it brings the first item and not the second.
            for (const IdCount& yield : pairUp(point.item, tool->number)) {
                if (yield.num > 0) {
                    goods.insert(yield.id);
                }
            }
        }
    }
};

TEST_F(ContentTest, WhateverIsAskedForHasARenewableSource) {
    const Ids renewable = renewableGoods();
    // Names the asker and its row in the message and goes on after a failure, so one run lists
    // whatever is lacking.
    const auto expectRenewable = [&](const std::vector<int>& ids, const char* asker, int row) {
        for (const int id : ids) {
            EXPECT_TRUE(renewable.contains(id)) << asker << ' ' << row << " asks for " << id;
        }
    };
    for (const FormulaRow& recipe : tables.GFormulaData) {
        expectRenewable(recipe.materials, "recipe", recipe.id);
    }
    for (const BuildingRow& level : tables.GCamp_dataData) {
        expectRenewable(level.upmaterial_lv, "building row", level.id);
    }
    for (const EquipmentRow& piece : tables.GEquipmentData) {
        if (piece.bullet) {
            expectRenewable({*piece.bullet}, "gun", piece.id);
        }
    }
    for (const CollectionRow& point : tables.GCollectionData) {
        // Starts at 1 because number 0 is the entry without a tool, and the id is read below
        // without a check.
        for (int number = 1; number <= CollectionRow::kLastTool; ++number) {
            if (const auto tool = point.tool(number)) {
                expectRenewable({*tool->id}, "collection point", point.id);
            }
        }
    }
    for (const TaskRow& task : tables.GTaskData) {
        // The ids in targetnum are items for this target alone among those tested here; for
        // killMonsters they are kinds of monster.
        if (task.target == TaskTarget::holdItems) {
            for (const IdCount& wanted : task.targetnum) {
                expectRenewable({wanted.id}, "task", task.id);
            }
        }
    }
}

TEST_F(ContentTest, EverythingCanBeHadAndIsGoodForSomething) {
    // Unlike the test above, this one also accepts sources that run out: the first stock, the
    // boxes and the visible groups.
    Ids found = startingGoods();
    for (const SupplyBoxRow& box : tables.GSupply_boxData) {
        add(found, box.items);
    }
    for (const EnemyGroupRow& group : tables.GEnemy_groupData) {
        add(found, group.item);
    }
    found = reachableFrom(found, tables.GFormulaData);

    Ids needed;
    for (const FormulaRow& recipe : tables.GFormulaData) {
        add(needed, recipe.materials);
    }
    for (const BuildingRow& level : tables.GCamp_dataData) {
        add(needed, level.upmaterial_lv);
    }
    for (const EquipmentRow& piece : tables.GEquipmentData) {
        EXPECT_TRUE(found.contains(piece.id)) << piece.id;
        // A piece without ammunition adds 0, which does no harm as long as no item has that id.
        needed.insert(piece.bullet.value_or(0));
    }
    for (const CollectionRow& point : tables.GCollectionData) {
        for (const auto& tool : {point.tool_1, point.tool_2, point.tool_3, point.tool_4, point.tool_5}) {
            needed.insert(tool.value_or(0));
        }
    }
    for (const ItemRow& item : tables.GItemData) {
        EXPECT_TRUE(found.contains(item.id)) << item.id;
        // An item earns its place by being usable in the pack or in a fight, or by being a
        // material, ammunition or a tool.
        EXPECT_TRUE(item.back_use == 1 || item.fight_use == 1 || needed.contains(item.id)) << item.id;
    }
}

TEST_F(ContentTest, BareHandsLeadToFoodWaterMedicineAndGearWithoutAnyPeople) {
    bool hasFood = false, hasWater = false, hasMedicine = false, hasWeapon = false, hasArmour = false;
    // Starts from an empty set, so the first goods must come from points that need no tool. The
    // recipes are those of GMapMakeData, not the ones the other tests use.
    for (const int id : reachableFrom({}, tables.GMapMakeData)) {
        if (const ItemRow* item = tables.GItemData.find(id)) {
            // One item has to reach the threshold by itself. Two foods of 20 do not make up for
            // one of 40.
            hasFood |= item->food >= 40;
            hasWater |= item->water >= 60;
            hasMedicine |= item->treatment_effect > 0;
        } else {
            // Items and equipment share one range of ids, so what is not an item must be found
            // here.
            const EquipmentRow& piece = tables.GEquipmentData.at(id);
            hasWeapon |= piece.atk >= 20;
            hasArmour |= piece.def > 0;
        }
    }
    EXPECT_TRUE(hasFood);
    EXPECT_TRUE(hasWater);
    EXPECT_TRUE(hasMedicine);
    EXPECT_TRUE(hasWeapon);
    EXPECT_TRUE(hasArmour);
}

TEST_F(ContentTest, TasksBringEnoughPeopleAndTheResidenceHoldsThem) {
    int people = 0;
    for (const TaskRow& task : tables.GTaskData) {
        if (task.contact != TaskContact::atPlace) { // A task that tells itself hands over nobody.
            people += task.people.value_or(0);
        }
    }
    EXPECT_GE(people, 70);

    const BuildingLevels& residence = tables.GResidenceData;
    // The highest row is left out, so the people have to fit into the level below it.
    const int lastBuilt = residence.highestLevel() - 1;
    EXPECT_GE(residence.at(lastBuilt).max_pop, people);
    for (int level = 2; level <= lastBuilt; ++level) {
        // The people for an upgrade must fit into the residence as it was before, with room to
        // spare. If level 1 holds 10, level 2 may ask for 9 but not for 10.
        EXPECT_LT(residence.at(level).upmaterial_pop, residence.at(level - 1).max_pop) << level;
    }

    // Defenders never come back, so a full post must leave enough idle hands for any upgrade.
    const int defenders = tables.GDefenseData.rows.back().max_pop.value();
    for (const BuildingRow& level : tables.GCamp_dataData) {
        // With 70 people and a full post of 30, for example, an upgrade may ask for 40 at most. A
        // level that names no number asks for nobody.
        EXPECT_LE(level.upmaterial_pop.value_or(0), people - defenders) << level.id;
    }
}

TEST_F(ContentTest, EveryTaskCanBeReachedAndFinished) {
    // The prey of a hunting task must be among these kinds, since a visible group could be gone
    // before the task is accepted.
    Ids returningKinds;
    for (const EnemyGroupRow& group : tables.GEnemy_groupData) {
        if (group.stray_typ == StrayType::hiddenZone) {
            add(returningKinds, group.enemy_id);
        }
    }
    Ids killChains;
    int chain = 0;
    for (const TaskRow& task : tables.GTaskData) {
        SCOPED_TRACE(task.id);
        // Rising group ids keep a chain together: 1, 1, 2 passes, while 1, 2, 1 fails at the last
        // row.
        EXPECT_GE(task.groupid, chain) << "a chain's ids must be consecutive";
        chain = task.groupid;
        EXPECT_FALSE(task.acceptCG1.empty());
        EXPECT_TRUE(task.reward.empty()) << "a reward is shown but never given";
        EXPECT_TRUE(task.target != TaskTarget::neverDone4 && task.target != TaskTarget::neverDone5);
        // Tasks of this kind are excused from the checks below, which concern the people to talk
        // to, their lines and the target.
        if (task.contact == TaskContact::atPlace) {
            continue;
        }
        if (task.contact == TaskContact::afterTask) {
            // Waiting for smaller ids alone rules out a circle: 5 may wait for 3 and 3 for 1, but
            // 1 cannot wait for 5.
            EXPECT_LT(std::get<int>(task.contactnum), task.id) << "tasks could wait for each other";
        }
        EXPECT_TRUE(task.acceptnpc && task.reachnpc);
        // Both texts are required; one of them missing is enough to fail.
        EXPECT_FALSE(task.ingCG.empty() || task.reachCG1.empty());
        EXPECT_TRUE(task.target);
        EXPECT_EQ(task.kind == TaskKind::fight, task.target == TaskTarget::winBattle);
        if (task.target == TaskTarget::killMonsters) {
            // Collects chains, not tasks, so several hunts within one chain count once. The final
            // check also fails if there is no hunt at all.
            killChains.insert(task.groupid);
            EXPECT_TRUE(returningKinds.contains(task.targetnum.front().id));
        }
    }
    EXPECT_EQ(killChains.size(), 1U) << "only one kind is counted at a time";
}

TEST_F(ContentTest, TheKitNeedsNoAmmunitionAndDisplacesNothing) {
    for (const RoleRow& role : tables.GRoleData) {
        std::set<EquipType> slots;
        for (const int id : role.initial_equip) {
            // Weapons of whatever type are entered as oneHand, so a second weapon in a kit
            // collides with the first, just as two pieces of armour for the same place do.
            const EquipmentRow& piece = tables.GEquipmentData.at(id);
            EXPECT_FALSE(piece.bullet) << id;
            EXPECT_TRUE(slots.insert(isWeapon(piece) ? EquipType::oneHand : piece.equip_type).second) << id;
        }
    }
    // The first guns wait in the warehouse, and so does what they shoot.
    Ids stock;
    add(stock, tables.GInitialData.warehouse_item);
    for (const int id : stock) {
        if (const EquipmentRow* gun = tables.GEquipmentData.find(id); gun && gun->bullet) {
            EXPECT_TRUE(stock.contains(*gun->bullet)) << id;
        }
    }
}

TEST_F(ContentTest, RecipesShowInATabAndListAMaterialOnce) {
    for (const FormulaRow& recipe : tables.GFormulaData) {
        // The set drops repeats: {3, 3, 5} shrinks to two ids against three materials and fails.
        EXPECT_EQ(Ids(recipe.materials.begin(), recipe.materials.end()).size(), recipe.materials.size()) << recipe.id;
        // Looks up the recipe's own id, not its result_item. Recipes whose id is no piece of
        // equipment, or one that is no weapon, pass.
        if (const EquipmentRow* piece = tables.GEquipmentData.find(recipe.id); piece && isWeapon(*piece)) {
            EXPECT_EQ(piece->equip_type, EquipType::oneHandCrafted) << recipe.id;
        }
    }
}

TEST_F(ContentTest, EquipmentIsCompleteAndReachesEveryMonster) {
    const Ids renewable = renewableGoods();
    double reach = 0;
    for (const EquipmentRow& piece : tables.GEquipmentData) {
        SCOPED_TRACE(piece.id);
        EXPECT_EQ(piece.belt_cap.has_value(), piece.equip_type == EquipType::belt);
        // A piece without belt_cap passes too, because an empty optional compares as less than a
        // number.
        EXPECT_LE(piece.belt_cap, 7) << "the belt's pop-up would be wider than the screen";
        EXPECT_FALSE(piece.limit_skill) << "nobody could wear it";
        if (piece.bullet) {
            // The clip must hold at least one full shot, so a gun that spends two rounds a shot
            // needs room for two.
            EXPECT_TRUE(piece.bullet_number > 0 && piece.gun_clip >= piece.bullet_number && piece.filling_time);
        }
        if (isWeapon(piece)) {
            // Has to stop the test here, because the lines below read atk_distance without asking
            // whether it is there.
            ASSERT_TRUE(piece.atk && piece.atk_speed && piece.atk_distance);
            EXPECT_EQ(piece.atk_distance->near, 0);
            // Weapons that cannot be had again do not count, so losing one cannot leave a monster
            // out of reach.
            if (renewable.contains(piece.id)) {
                reach = std::max(reach, piece.atk_distance->far);
            }
        }
    }
    // Has to wait until the loop above has seen the whole table, as reach grows until its end. An
    // equal distance is enough.
    for (const EnemyRow& enemy : tables.GEnemyData) {
        EXPECT_LE(enemy.atk_distance, reach) << enemy.id;
    }
}

TEST_F(ContentTest, ItemsHaveTheFieldsThatTheirUseNeeds) {
    for (const ItemRow& item : tables.GItemData) {
        SCOPED_TRACE(item.id);
        // Demanded in both directions: food or water needs both conversions, and an item with
        // neither must have none.
        EXPECT_EQ(item.food_conversion.has_value(), item.food || item.water);
        EXPECT_EQ(item.water_conversion.has_value(), item.food || item.water);

        // A zone needs its size as well as its time, and one without the other fails. The same
        // goes for the three below.
        EXPECT_EQ(item.burning_range.has_value(), item.burning_range_time.has_value());
        EXPECT_EQ(item.retard_range.has_value(), item.retard_range_time.has_value());
        EXPECT_EQ(item.bleed_range.has_value(), item.bleed_range_time.has_value());
        EXPECT_EQ(item.unconscious_range.has_value(), item.unconscious_range_time.has_value());

        // Also fails when an item has a use type and a cooldown but is not meant for fights.
        EXPECT_EQ(item.fight_use == 1, item.item_use_type && item.cd_time);
        // What is used on a member needs neither a distance nor a picture, so the rest does not
        // apply to it.
        if (item.fight_use != 1 || item.use_aims == UseAims::member) {
            continue;
        }
        // Near must be strictly less than far, or no point would lie within the band.
        EXPECT_TRUE(item.use_distance && item.use_distance->near < item.use_distance->far);
        EXPECT_TRUE(item.belt_res);
        const bool hasZone = item.burning_range || item.retard_range || item.bleed_range || item.unconscious_range;
        if (item.item_use_type == ItemUseType::trap) {
            EXPECT_TRUE(item.collision_wh);
        } else if (!hasZone) {
            EXPECT_TRUE(item.belt_res_typ == EffectPicture::animation && !item.effloop)
                << "a still or looping picture lasts only as long as its zone";
        }
    }
}

TEST_F(ContentTest, GroupsDropSomethingAndShowEveryKind) {
    Ids kinds;
    for (const EnemyGroupRow& group : tables.GEnemy_groupData) {
        // rollLoot falls back on one of the listed items when the dice give nothing, so the list
        // must hold at least one.
        EXPECT_FALSE(group.item.empty()) << group.id;
        EXPECT_GT(hitPointsOf(group), 0) << group.id;
        if (group.stray_typ == StrayType::hiddenZone) {
            EXPECT_TRUE(group.appear_range > 0 && group.appear_probability > 0) << group.id;
        }
        add(kinds, group.enemy_id);
    }
    // hitPointsOf looks the kinds up in GEnemyData, so they are a part of that table, and equal
    // sizes mean that no monster is left without a group.
    EXPECT_EQ(kinds.size(), tables.GEnemyData.size());
}

TEST_F(ContentTest, TidesGrowAndKeepTheirKeysToThemselves) {
    Ids tides;
    int hitPoints = 0;
    for (int number = 1; number <= kTides; ++number) {
        const EnemyGroupRow* tide = tables.findTide(number);
        // Stops the test, since the next line reads the tide through the pointer.
        ASSERT_NE(tide, nullptr) << number;
        // The total has to rise strictly from one tide to the next, and the first is compared with
        // 0.
        EXPECT_GT(hitPointsOf(*tide), hitPoints) << number;
        hitPoints = hitPointsOf(*tide);
        tides.insert(tide->id);
    }
    for (const EnemyGroupRow& group : tables.GEnemy_groupData) {
        EXPECT_TRUE(group.id <= 1000 || group.id == kLastHorde || tides.contains(group.id)) << group.id;
    }
    for (const TaskRow& task : tables.GTaskData) {
        // No task may send the player into a tide's group. A task without a battle counts as 0
        // here.
        EXPECT_FALSE(tides.contains(task.battleid.value_or(0))) << task.id;
    }
}

} // namespace
} // namespace tolvane
