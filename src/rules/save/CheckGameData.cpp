/*
 * Walks a loaded `GameData` from the top down and throws at the first value that breaks a rule.
 * Numbers are held to fixed bounds, while ids, levels, pictures and map names are looked up in the
 * design tables. A few rules tie records together, such as a key and the id stored under it.
 * Nothing is repaired or changed, so a game that passes is exactly the one that was read. A new
 * saved field needs its own line here, as no check is derived from the field lists.
 */
#include "rules/save/CheckGameData.h"

#include "rules/json/DataError.h"
#include "rules/party/WearSlots.h"
#include "rules/tables/Tables.h"

#include <algorithm>
#include <set>

namespace tolvane {
namespace {

// Far beyond what any game reaches, and low enough that no sum overflows and no loop hangs.
constexpr int kLargestCount = 100'000;
constexpr int kMostGrids = 1000;
// About 34,722 days of 1440 minutes.
constexpr int kLatestMinute = 50'000'000;
constexpr int kWidestMapTiles = 10'000;

// The methods for single records pass their values to a few small static checks, which all end in
// `that`, the one place that throws. The `what` they hand along is the name that the error shows,
// so a check that covers several fields names them together.
class Checker {
public:
    explicit Checker(const Tables& tables) : tables_(tables) {}

    void checkGame(const GameData& data) const {
        counts("reLive, zembie_tide_num or noteKill", {data.reLive, data.zembie_tide_num, data.noteKill});
        // An absent time is checked as 0, which passes.
        minutes("gameTime or preRainTime", {data.gameTime, data.preRainTime.value_or(0)});
        within("rainDew", data.rainDew, -kLargestCount, kLargestCount);
        // `kNoKillType` is -1 and stands in no table, so it has to be let through before the
        // lookup.
        known("killType", data.killType == GameData::kNoKillType || tables_.GEnemyData.contains(data.killType));
        checkParty(data.playerData);
        checkStore("backpackData", data.backpackData);
        checkStore("WarehoursData", data.WarehoursData);
        checkBuildings(data);
        checkPeople(data);
        checkMaps(data.mapEvent);
        for (const auto& [chain, progress] : data.task) {
            checkChain(chain, progress);
        }
    }

private:
    // The texts are plain pointers, and the message is put together only on failure, so a check
    // that holds builds no string.
    static void that(bool holds, const char* what, const char* problem) {
        if (!holds) {
            throw DataError(std::string("GameData, ") + what, problem);
        }
    }

    static void known(const char* what, bool isKnown) { that(isKnown, what, "names nothing that the tables know"); }

    // Both ends belong to the range. Taking doubles lets whole numbers and attributes share one
    // check, and a 32-bit `int` fits a double exactly.
    static void within(const char* what, double value, double low, double high) {
        that(value >= low && value <= high, what, "is out of range");
    }

    template <class Number = int>
    static void counts(const char* what, std::initializer_list<Number> values, int least = 0) {
        // If the smallest and the largest are in range, so is all between them. The list must not
        // be empty, because `std::min` needs at least one value.
        within(what, std::min(values), least, kLargestCount);
        within(what, std::max(values), least, kLargestCount);
    }

    static void minutes(const char* what, std::initializer_list<int> values) {
        for (const int value : values) {
            within(what, value, 0, kLatestMinute);
        }
    }

    /// A record may carry a picture's name, but only one that a row of its table has.
    template <class Row>
    static void picture(const char* what, const std::string& res, const Table<Row>& table) {
        // Any row's picture will do; it need not be that of the row with the record's own id.
        known(what, std::any_of(table.begin(), table.end(), [&](const Row& row) { return row.res == res; }));
    }

    void checkStack(const char* what, const ItemStack& stack) const {
        known(what, tables_.hasGoods(stack.id));
        // Goods without a durability are checked as if it were 0.
        counts(what, {stack.num, stack.durable.value_or(0)});
    }

    void checkStore(const char* what, const StoreRecord& store) const {
        // Zero passes, as it marks a warehouse whose capacity `G_INIT_DATE` has yet to fill in.
        within(what, store.gridNum, 0, kMostGrids);
        for (const ItemStack& stack : store.data) {
            checkStack(what, stack);
        }
    }

    void checkParty(const PlayerRecord& party) const {
        const std::vector<int>& ids = party.selectRoleIDs;
        // The set drops duplicates: 1, 2, 2 leaves two ids and fails. The length is tested as
        // well, because 1, 2, 3, 3 would leave three.
        that(ids.size() == kPartySize && std::set(ids.begin(), ids.end()).size() == kPartySize, "selectRoleIDs",
             "must be three different survivors");
        for (const int id : ids) {
            known("selectRoleIDs", tables_.GRoleData.contains(id));
        }
        // This covers all recorded survivors, also those who aren't in the party. The id is stored
        // twice, as the key and in the attributes, and the two must agree.
        for (const auto& [id, record] : party.roleDatas) {
            that(record.attributeData.id == id, "attributeData", "has another survivor's id");
            checkAttributes(record.attributeData);
            checkWorn(record.wearEquipmentData);
            for (const ItemStack& stack : record.beltData) {
                checkStack("beltData", stack);
                // Equipment belongs in the wear slots or a store, so a known id isn't enough for a
                // belt.
                that(!isEquipment(stack.id), "beltData", "holds equipment");
            }
        }
    }

    void checkAttributes(const RoleAttributes& role) const {
        const char* const what = "attributeData";
        counts<double>(what, {role.hp, role.food, role.water, role.mood});
        // Full values must be at least 1, so that a division by one of them can't meet a zero. The
        // current values above may be 0, as `hp` is for a member who is down.
        counts<double>(what, {role.fullhp, role.fullfood, role.fullwater, role.fullmood}, 1);
        counts(what, {role.food_down, role.water_down, role.mood_down, role.agile}, 1);
        counts(what, {role.attack, role.defense, role.str, role.inte, role.speed, role.observed});
        minutes(what, {role.preFoodDT, role.preWaterDT, role.preMoodDT});
        picture(what, role.res, tables_.GRoleData);
    }

    void checkWorn(const WornEquipment& worn) const {
        for (std::size_t slot = 0; slot < worn.size(); ++slot) {
            if (const auto& piece = worn[slot]) {
                checkStack("wearEquipmentData", *piece);
                // The lookup yields null for goods that aren't equipment, and the check below
                // refuses those too.
                const EquipmentRow* row = tables_.GEquipmentData.find(piece->id);
                // `slotOf` gives the first weapon slot for every weapon, so the second slot is
                // compared as if it were the first. A helmet in the second slot still fails, since
                // its own slot differs from `weapon1`.
                that(row && slotOf(row->equip_type) == (slot == WearSlot::weapon2 ? WearSlot::weapon1 : slot),
                     "wearEquipmentData", "holds what can't be worn there");
            }
        }
    }

    void checkBuildings(const GameData& data) const {
        // Levels serve as row keys: `G_INIT_DATE`, for one, looks up the warehouse's row by its
        // level. Hence none may be 0 or above the table's last.
        within("kitMakeQueue.level", data.kitMakeQueue.level, 1, tables_.GKitchenData.highestLevel());
        within("workHouseQueue.level", data.workHouseQueue.level, 1, tables_.GWorkshopData.highestLevel());
        within("residenceData.level", data.residenceData.level, 1, tables_.GResidenceData.highestLevel());
        within("defenseData.level", data.defenseData.level, 1, tables_.GDefenseData.highestLevel());
        within("WarehoursData.level", data.WarehoursData.level, 1, tables_.GWarehouseData.highestLevel());
        counts("kitMakeQueue", {data.kitMakeQueue.storageFood, data.kitMakeQueue.storageWater});
        counts("defenseData", {data.defenseData.weaponValue, data.defenseData.peopleValue});
        checkQueue("kitMakeQueue.queue", data.kitMakeQueue.queue);
        checkQueue("workHouseQueue.queue", data.workHouseQueue.queue);
    }

    void checkQueue(const char* what, const std::vector<MakeQueueEntry>& queue) const {
        for (const MakeQueueEntry& entry : queue) {
            // The end time and the people of an entry are kept in its items, so an empty entry
            // would have neither.
            that(!entry.empty(), what, "has an entry without a product");
            for (const MakeQueueItem& item : entry) {
                known(what, tables_.hasGoods(item.id));
                counts(what, {item.num, item.people});
                minutes(what, {item.endTime});
            }
        }
    }

    void checkPeople(const GameData& data) const {
        counts("idlePeople, workPeople or goOutPeople", {data.idlePeople, data.workPeople, data.goOutPeople});
        // Pointers, because a braced list of the vectors themselves would copy them.
        for (const auto* list : {&data.tiredPeople, &data.injuredPeople}) {
            for (const RecoveryEntry& entry : *list) {
                counts("tiredPeople or injuredPeople", {entry.num});
                minutes("recoverTime", {entry.recoverTime});
            }
        }
        for (const ExpeditionRecord& trip : data.dispatchData) {
            known("dispatchData", tables_.GDespatchData.contains(trip.id));
            // The success rate is held to the general limit and not to 100, which it may exceed.
            counts("dispatchData", {trip.people, trip.weapon, trip.food, trip.water, trip.successRate});
            minutes("dispatchData", {trip.endTime});
        }
    }

    void checkMaps(const MapEventRecord& maps) const {
        // An empty name passes, since `G_INIT_DATE` fills it in later.
        known("curMapName", maps.curMapName.empty() || tables_.findMap(maps.curMapName));
        known("nextMapName", maps.nextMapName.empty() || tables_.findMap(maps.nextMapName));
        for (const auto& [mapName, page] : maps.pages) {
            // The page carries its map's name besides the key, and the two must match.
            known("mapEvent", page.mapName == mapName && tables_.findMap(mapName));
            checkPage(page);
        }
    }

    void checkPage(const MapPage& page) const {
        for (const ZombieRecord& zombie : page.zombie.data) {
            known("zombie", tables_.GEnemy_groupData.contains(zombie.id));
        }
        for (const TreasureRecord& box : page.treasure.data) {
            picture("treasure", box.res, tables_.GSupply_boxData);
            that(box.data.size() <= kMostLootEntries, "treasure", "holds too much");
            for (const auto& entry : box.data) {
                // A box may have empty places, which hold nothing to check.
                if (entry) {
                    checkStack("treasure", *entry);
                }
            }
        }
        for (const CollectRecord& point : page.collectEvent) {
            known("collectEvent", tables_.GCollectionData.contains(point.id));
            // A point with no stock or time recorded passes as 0.
            counts("curStock", {point.curStock.value_or(0)});
            minutes("preRegenerate_Time", {point.preRegenerate_Time.value_or(0)});
        }
        for (const ExitRecord& exit : page.chuanshong) {
            known("chuanshong", tables_.findMap(exit.mapName));
            within("direction", exit.direction, 1, 4);
            checkTile("chuanshong", exit.cx, exit.cy);
        }
        for (const ArrivalRecord& arrival : page.jieshou) {
            checkTile("jieshou", arrival.cx, arrival.cy);
        }
    }

    static void checkTile(const char* what, int column, int row) {
        // One test covers both coordinates and both signs: for -3 and 7 it looks at 7. Tiles may
        // thus lie as far below zero as above it.
        within(what, std::max(std::abs(column), std::abs(row)), 0, kWidestMapTiles);
    }

    void checkChain(int chain, const TaskProgress& progress) const {
        counts("task", {progress.firstId, progress.doingIndex, progress.curTaskId});
        // A chain that no row uses any more stays in the save, and is never listed.
        const auto first = std::find_if(tables_.GTaskData.begin(), tables_.GTaskData.end(),
                                        [&](const TaskRow& row) { return row.groupid == chain; });
        // A `firstId` of 0 passes in any chain. Any other must be the key of some task row, though
        // not necessarily one of this chain.
        known("firstId", first == tables_.GTaskData.end() || progress.firstId == 0 ||
                             tables_.GTaskData.contains(progress.firstId));
    }

    const Tables& tables_;
};

} // namespace

void checkGameData(const GameData& data, const Tables& tables) {
    Checker(tables).checkGame(data);
}

} // namespace tolvane
