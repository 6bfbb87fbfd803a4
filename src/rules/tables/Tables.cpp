/*
 * Looks rows up across the loaded tables by id, calendar day, map name, tide or building. Each
 * result refers into the `Tables` object itself, so it lasts no longer than that object.
 */
#include "rules/tables/Tables.h"

#include "rules/tables/LoadTables.h"

namespace tolvane {

const GoodsRow& Tables::goods(int id) const {
    // Id 10000 is still an item; 10001 is equipment.
    if (isEquipment(id)) {
        return GEquipmentData.at(id);
    }
    return GItemData.at(id);
}

bool Tables::hasGoods(int id) const {
    return GItemData.contains(id) || GEquipmentData.contains(id);
}

const CalendarRow& Tables::calendar(int day) const {
    // Relies on ids running from 1 without gaps: with 120 rows, day 120 reads row 120 and day 121
    // row 1 again. Days start at 1.
    return GDaynight_timeData.at((day - 1) % static_cast<int>(GDaynight_timeData.size()) + 1);
}

const MapRow* Tables::findMap(std::string_view mapName) const {
    for (const MapRow& row : GMap_messageData) {
        if (row.map_name == mapName) {
            return &row;
        }
    }
    return nullptr;
}

const EnemyGroupRow* Tables::findTide(int tide) const {
    // The digits are joined, not added: the ninth tide is 1009 and the tenth 10010.
    return GEnemy_groupData.find(std::stoi("100" + std::to_string(tide)));
}

const BuildingLevels& Tables::levelsOf(Building building) const {
    switch (building) {
    case Building::kitchen:
        return GKitchenData;
    case Building::workshop:
        return GWorkshopData;
    case Building::residence:
        return GResidenceData;
    case Building::defense:
        return GDefenseData;
    case Building::warehouse:
        return GWarehouseData;
    case Building::carport:
        break;
    }
    throw std::invalid_argument("the carport has no levels");
}

const Tables& designTables() {
    // If loading throws, the next call tries again.
    static const Tables tables = loadTables(embeddedTableSources());
    return tables;
}

} // namespace tolvane
