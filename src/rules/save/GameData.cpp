/*
 * Takes zero grids or an empty name as absent and leaves other values alone, so a second call
 * changes nothing.
 */
#include "rules/save/GameData.h"

#include "rules/tables/Tables.h"

namespace tolvane {

void G_INIT_DATE(GameData& data, const Tables& tables) {
    WarehouseRecord& warehouse = data.WarehoursData;
    if (warehouse.gridNum == 0) {
        warehouse.gridNum = tables.GWarehouseData.at(warehouse.level).warehouse_capacity.value_or(0);
    }
    MapEventRecord& maps = data.mapEvent;
    if (maps.curMapName.empty()) {
        maps.curMapName = tables.GInitialData.map;
    }
    // This comes after the current map, whose name it copies.
    if (maps.nextMapName.empty()) {
        maps.nextMapName = maps.curMapName;
    }
}

} // namespace tolvane
