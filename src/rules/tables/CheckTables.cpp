/*
 * Validates the design tables and throws at the first field that fails a test, so the order of the
 * calls decides which problem is reported. For each row, checkTables pairs the tables with the
 * row's place in a RowCheck, and the row's type selects the checkRow overload. The overloads state
 * what a row must satisfy through RowCheck's tests, which look ids and names up in the other
 * tables.
 */
#include "rules/tables/CheckTables.h"

#include "rules/json/DataError.h"

#include <algorithm>

namespace tolvane {
namespace {

/// The tests that the fields of one row can be put to.
struct RowCheck {
    const Tables& tables;
    // The start of an error's location, such as GItemData.1001, to which the test adds a dot and
    // the field's name.
    std::string place;

    void that(bool holds, std::string_view field, std::string_view problem) const {
        if (!holds) {
            throw DataError(place + '.' + std::string(field), problem);
        }
    }

    void positive(std::string_view field, double value) const { that(value > 0, field, "must be above 0"); }

    // An id of none passes, so a required field needs a test of its own. The lookup comes before
    // the call because the message would otherwise be built even for rows that pass.
    template <class Row>
    void rowOf(const Table<Row>& table, std::string_view field, std::optional<int> id) const {
        if (id && !table.contains(*id)) {
            that(false, field, std::to_string(*id) + " names no row");
        }
    }

    // The id alone decides which table it must be in. For a none the choice doesn't matter, since
    // rowOf accepts it in either.
    void goods(std::string_view field, std::optional<int> id) const {
        if (isEquipment(id.value_or(0))) {
            rowOf(tables.GEquipmentData, field, id);
        } else {
            rowOf(tables.GItemData, field, id);
        }
    }

    void goods(std::string_view field, const std::vector<int>& ids) const {
        for (const int id : ids) {
            goods(field, id);
        }
    }

    void goods(std::string_view field, const std::vector<IdCount>& pairs) const {
        for (const IdCount& pair : pairs) {
            goods(field, pair.id);
        }
    }

    // Compares just the lengths: 3 ids with 2 numbers fail, while two empty lists pass.
    void paired(std::string_view field, const std::vector<int>& list, const std::vector<int>& partner) const {
        if (list.size() != partner.size()) {
            that(false, field,
                 "has " + std::to_string(list.size()) + " elements, but the list it pairs with has " +
                     std::to_string(partner.size()));
        }
    }

    void map(std::string_view field, std::string_view name) const {
        that(tables.findMap(name) != nullptr, field, "names no map");
    }

    void animation(std::string_view field, const std::optional<std::string>& key) const {
        const auto isIt = [&](const FramesRow& row) { return row.key == key; };
        that(!key || std::any_of(tables.GFramesData.begin(), tables.GFramesData.end(), isIt), field,
             "names no animation");
    }
};

void checkRow(const RowCheck& check, const ItemRow& row) {
    check.that(row.id >= 1000 && row.id <= 9999, "id", "is no item id");
    check.positive("backpack_stacking", row.backpack_stacking);
    check.positive("warehouse_stacking", row.warehouse_stacking);
    check.rowOf(check.tables.GItemData, "use_retum", row.use_retum);
    if (row.belt_res_typ == EffectPicture::animation) {
        // A missing belt_res becomes a key to look up, because a none would pass the animation
        // test.
        check.animation("belt_res", row.belt_res.value_or(""));
    }
}

void checkRow(const RowCheck& check, const EquipmentRow& row) {
    check.that(isEquipment(row.id), "id", "is no equipment id");
    check.rowOf(check.tables.GItemData, "bullet", row.bullet);
    check.animation("hit_effects", row.hit_effects);
}

void checkRow(const RowCheck& check, const CalendarRow& row) {
    // Each row but the first needs its predecessor, which over the whole table makes the ids run
    // from 1 without a hole: with 1, 2 and 4, row 4 fails because 3 is absent.
    check.that(row.id == 1 || check.tables.GDaynight_timeData.contains(row.id - 1), "id", "follows a gap");
    check.that(row.season >= 1 && row.season <= 4, "season", "must be 1 to 4");
}

void checkRow(const RowCheck& check, const RoleRow& row) {
    check.positive("food_down", row.food_down);
    check.positive("water_down", row.water_down);
    check.positive("mood_down", row.mood_down);
    for (const int id : row.initial_equip) {
        check.rowOf(check.tables.GEquipmentData, "initial_equip", id);
    }
    check.goods("initial_item", row.initial_item);
    check.paired("initial_itemnum", row.initial_itemnum, row.initial_item);
}

void checkRow(const RowCheck& check, const MapRow& row) {
    // Of two rows with one name, findMap can return just one, so the other's address differs and
    // it fails. This needs the row to be the table's own element, not a copy.
    check.that(check.tables.findMap(row.map_name) == &row, "map_name", "is used twice");
}

void checkRow(const RowCheck& check, const SupplyBoxRow& row) {
    check.goods("items", row.items);
    check.paired("number", row.number, row.items);
}

void checkRow(const RowCheck& check, const CollectionRow& row) {
    check.goods("item", row.item);
    check.positive("regenerate_time", row.regenerate_time);
    check.that(row.regenerate_season.size() == 4, "regenerate_season", "must have 4 elements");
    check.that(row.typ == CollectionType::water || row.tool(0), "tool_0_number", "is missing");
    for (int number = 0; number <= CollectionRow::kLastTool; ++number) {
        if (const auto tool = row.tool(number)) {
            const std::string field = "tool_" + std::to_string(number);
            // Tool 0 may come without an id, which the goods test accepts as none. A higher tool
            // that is present must name one.
            check.that(number == 0 || tool->id, field, "is missing");
            check.goods(field, tool->id);
            // The numbers run beside the point's items: with 2 items, each tool present needs 2
            // numbers.
            check.paired(field + "_number", tool->number, row.item);
            check.positive(field + "_time", tool->time);
        }
    }
}

void checkRow(const RowCheck& check, const TaskRow& row) {
    const Tables& tables = check.tables;
    check.that(row.id == TaskRow::kFirstId || tables.GTaskData.contains(row.id - 1), "id", "follows a gap");
    // The meaning of contactnum hangs on contact, and a text is accepted just for atPlace, as a
    // map's name. Handling the text first leaves a number for the std::get<int> calls below, which
    // would throw on a text.
    if (const auto* mapName = std::get_if<std::string>(&row.contactnum)) {
        check.that(row.contact == TaskContact::atPlace, "contactnum", "expected a number");
        check.map("contactnum", *mapName);
    } else if (row.contact == TaskContact::afterTask) {
        check.rowOf(tables.GTaskData, "contactnum", std::get<int>(row.contactnum));
    } else if (row.contact == TaskContact::atPlace) {
        check.that(std::get<int>(row.contactnum) == 0, "contactnum", "must name a map, or be 0 for the campsite");
    }
    if (row.target == TaskTarget::killMonsters) {
        // The size is tested before front, which is undefined on an empty list.
        check.that(row.targetnum.size() == 1, "targetnum", "must be one pair");
        check.rowOf(tables.GEnemyData, "targetnum", row.targetnum.front().id);
    } else if (row.target == TaskTarget::holdItems) {
        check.goods("targetnum", row.targetnum);
    }
    // rowOf lets a none through, so a battle task without an id has to be caught here.
    check.that(row.target != TaskTarget::winBattle || row.battleid, "battleid", "is missing");
    check.rowOf(tables.GEnemy_groupData, "battleid", row.battleid);
    check.goods("reward", row.reward);
}

void checkRow(const RowCheck& check, const EnemyGroupRow& row) {
    if (row.stray_typ == StrayType::hiddenZone) {
        // A missing value counts as 0 and so fails as a zero would; visible groups are exempt.
        check.positive("appear_range", row.appear_range.value_or(0));
        check.positive("appear_probability", row.appear_probability.value_or(0));
    }
    for (const int id : row.enemy_id) {
        check.rowOf(check.tables.GEnemyData, "enemy_id", id);
    }
    check.paired("group_number", row.group_number, row.enemy_id);
    check.goods("item", row.item);
    check.paired("drop_rate", row.drop_rate, row.item);
    check.paired("amount", row.amount, row.item);
}

void checkRow(const RowCheck& check, const TowerRow& row) {
    // The type, not the id, picks the table, so a gun that names an item fails although the goods
    // test would take that id.
    if (row.typ == TowerType::gun) {
        check.rowOf(check.tables.GEquipmentData, "atk_id", row.atk_id);
    } else {
        check.rowOf(check.tables.GItemData, "atk_id", row.atk_id);
    }
    check.positive("atk_time", row.atk_time);
}

void checkRow(const RowCheck& check, const BuildingRow& row) {
    check.goods("upmaterial_lv", row.upmaterial_lv);
    check.paired("upmaterial_num", row.upmaterial_num, row.upmaterial_lv);
    const Building type = row.building_typ;
    // The carport leaves before levelsOf is asked for its levels; its material lists have been
    // checked by then.
    if (type == Building::carport) {
        return;
    }
    const BuildingLevels& levels = check.tables.levelsOf(type);
    // The range is tested first because at throws on a level outside the list. The row kept at
    // that level must then be this one, so if two rows claim level 2, at least one of them fails.
    check.that(row.building_lv >= 0 && row.building_lv <= levels.highestLevel() &&
                   levels.at(row.building_lv).id == row.id,
               "building_lv", "follows a gap or is used twice");

    // Level 0, the empty plot, owes nothing, and a field the type doesn't need passes. A kitchen
    // at level 1 without work fails, but one at level 0 doesn't.
    const auto provides = [&](bool isNeeded, std::string_view field, bool isThere) {
        check.that(row.building_lv == 0 || !isNeeded || isThere, field, "is missing");
    };
    provides(type == Building::kitchen || type == Building::workshop, "work", row.work.has_value());
    provides(type == Building::kitchen, "kitchen_capacity", row.kitchen_capacity.has_value());
    provides(type == Building::warehouse, "warehouse_capacity", row.warehouse_capacity.has_value());
    provides(type == Building::residence || type == Building::defense, "max_pop", row.max_pop.has_value());
    provides(type == Building::defense, "weapon_capacity", !row.weapon_capacity.empty());
}

void checkRow(const RowCheck& check, const FormulaRow& row) {
    // Together with the equal length of make_quantity, this gives the product exactly one
    // quantity: recipe 2001 with results 2001 and 2002 and quantities 3 and 1 makes 3 of its own.
    check.that(std::count(row.result_item.begin(), row.result_item.end(), row.id) == 1, "result_item",
               "must list the recipe's own id once");
    check.goods("result_item", row.result_item);
    check.paired("make_quantity", row.make_quantity, row.result_item);
    check.goods("materials", row.materials);
    check.paired("materials_num", row.materials_num, row.materials);
    check.that(row.use_room == Building::kitchen || row.use_room == Building::workshop, "use_room", "must be 1 or 2");
}

void checkRow(const RowCheck& check, const DespatchRow& row) {
    for (const BuildingNeed& need : row.building_lv) {
        check.that(need.building != Building::carport, "building_lv", "the carport has no level");
    }
    check.goods("resources", row.resources);
}

} // namespace

void checkTables(const Tables& tables) {
    const auto checkRows = [&](const std::string& name, const auto& table) {
        for (const auto& row : table) {
            checkRow({tables, name + '.' + std::to_string(row.id)}, row);
        }
    };
    checkRows("GItemData", tables.GItemData);
    checkRows("GEquipmentData", tables.GEquipmentData);
    checkRows("GDaynight_timeData", tables.GDaynight_timeData);
    checkRows("GRoleData", tables.GRoleData);
    checkRows("GMap_messageData", tables.GMap_messageData);
    checkRows("GSupply_boxData", tables.GSupply_boxData);
    checkRows("GCollectionData", tables.GCollectionData);
    checkRows("GTaskData", tables.GTaskData);
    checkRows("GEnemy_groupData", tables.GEnemy_groupData);
    checkRows("GFangyutaData", tables.GFangyutaData);
    checkRows("GCamp_dataData", tables.GCamp_dataData);
    checkRows("GFormulaData", tables.GFormulaData);
    checkRows("GDespatchData", tables.GDespatchData);

    // The starting data and the time data are single records rather than tables of rows, so their
    // places are spelled out.
    const RowCheck newGame{tables, "GInitialData.1"};
    newGame.map("map", tables.GInitialData.map);
    newGame.goods("warehouse_item", tables.GInitialData.warehouse_item);
    RowCheck{tables, "GTimeData"}.positive("oneDaySecondNum", tables.GTimeData.oneDaySecondNum);
}

} // namespace tolvane
