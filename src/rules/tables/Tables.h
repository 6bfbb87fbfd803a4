#pragma once

#include "rules/tables/CampRows.h"
#include "rules/tables/CombatRows.h"
#include "rules/tables/GoodsRows.h"
#include "rules/tables/PartyRows.h"
#include "rules/tables/Table.h"
#include "rules/tables/WorldRows.h"

#include <string_view>
#include <vector>

namespace tolvane {

/// All design data. The game only ever sees it as a constant; a test may change a copy.
struct Tables {
    Table<ItemRow> GItemData;
    Table<EquipmentRow> GEquipmentData;

    TimeRow GTimeData;
    InitialRow GInitialData;
    Table<CalendarRow> GDaynight_timeData;
    Table<RoleRow> GRoleData;
    Table<SkillRow> GSkillData;

    Table<MapRow> GMap_messageData;
    Table<SupplyBoxRow> GSupply_boxData;
    Table<CollectionRow> GCollectionData;
    Table<TaskRow> GTaskData;

    Table<EnemyRow> GEnemyData;
    Table<EnemyGroupRow> GEnemy_groupData;
    std::vector<FramesRow> GFramesData;
    Table<TowerRow> GFangyutaData;
    Table<TrapRow> GTrapData;

    Table<BuildingRow> GCamp_dataData;
    Table<FormulaRow> GFormulaData;
    Table<DespatchRow> GDespatchData;

    // Derived from `GCamp_dataData` and `GFormulaData`.
    BuildingLevels GKitchenData, GWorkshopData, GResidenceData, GDefenseData, GWarehouseData;
    Table<FormulaRow> GKitchenMakeData, GWorkShopMakeData;
    Table<FormulaRow> GMapMakeData; ///< what can be made by hand

    /// The item or the piece of equipment with this id, for its name, description and icon.
    [[nodiscard]] const GoodsRow& goods(int id) const;
    [[nodiscard]] bool hasGoods(int id) const;

    /// The calendar's row for a game day, counted from 1; the year repeats.
    [[nodiscard]] const CalendarRow& calendar(int day) const;

    /// The row of the map with this file name, or null.
    [[nodiscard]] const MapRow* findMap(std::string_view mapName) const;

    /// The group that makes the tide with this number, counted from 1, or null after the last.
    [[nodiscard]] const EnemyGroupRow* findTide(int tide) const;

    /// The levels of any building but the carport, which has none.
    [[nodiscard]] const BuildingLevels& levelsOf(Building building) const;
};

/// The tables that are compiled into the program, loaded at the first call.
[[nodiscard]] const Tables& designTables();

} // namespace tolvane
