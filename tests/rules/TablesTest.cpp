/*
 * Checks the design tables: how their fields are parsed, how rows are looked up, how a record's
 * own values combine with its row, and how a damaged table is reported. The first three work on
 * the shared designTables(), while the last edits the embedded sources and runs loadTables() on
 * them. Errors are matched by the place they name, not by their full wording.
 */
#include "rules/json/DataError.h"
#include "rules/save/WorldRecords.h"
#include "rules/tables/Attributes.h"
#include "rules/tables/LoadTables.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

TEST(Tables, ListValuesAreParsedInEachOfTheirForms) {
    const Tables& tables = designTables();
    // The source has a bare number here, which becomes a list of one.
    EXPECT_THAT(tables.GEnemy_groupData.at(2).enemy_id, ElementsAre(1));
    EXPECT_THAT(tables.GEnemy_groupData.at(3).group_number, ElementsAre(1, 2));
    // Semicolons part the entries and commas the fields within one: "1004,3;1079,10" gives two
    // pairs.
    EXPECT_THAT(tables.GDespatchData.at(1).resources, ElementsAre(IdCount{1004, 3}, IdCount{1079, 10}));
    EXPECT_EQ(tables.GDespatchData.at(1).building_lv.at(1).building, Building::residence);
    EXPECT_EQ(tables.GEquipmentData.at(10757).atk_distance->far, 15);
    EXPECT_THAT(tables.GTaskData.at(10003).acceptnpc, Optional(FieldsAre("task_npc4", 101)));
    EXPECT_EQ(std::get<std::string>(tables.GTaskData.at(10001).contactnum), "map_1001.tmx");
    // contactnum holds either a map name or a number, so a reader has to ask which one is there
    // before using it.
    EXPECT_EQ(std::get<int>(tables.GTaskData.at(10002).contactnum), 0);
    EXPECT_THAT(tables.GCollectionData.at(1).tool(1), Optional(FieldsAre(10056, ElementsAre(2, 2, 1), 30)));
    EXPECT_FALSE(tables.GCollectionData.at(3).tool(0));
}

TEST(Tables, LookupsAndDerivedTables) {
    const Tables& tables = designTables();
    EXPECT_EQ(tables.calendar(60).id, 60);
    // The calendar has 60 rows and starts over after the last, so day 61 uses row 1.
    EXPECT_EQ(tables.calendar(61).id, 1);
    EXPECT_EQ(tables.findTide(10)->id, 10010);
    EXPECT_EQ(tables.findMap("map_1001.tmx")->id, 16);
    EXPECT_EQ(tables.GKitchenData.highestLevel(), 5);
    EXPECT_EQ(tables.GKitchenData.at(2).work, 5);
    EXPECT_TRUE(tables.GWorkShopMakeData.contains(10753) && tables.GMapMakeData.contains(10753));
    // An item can be in several of these tables: 10753 is in the workshop's and the map's, but not
    // in the kitchen's.
    EXPECT_FALSE(tables.GKitchenMakeData.contains(10753) || tables.GMapMakeData.contains(10752));
}

TEST(Tables, ARecordsOwnValueShadowsItsRowEvenWhenItIsZero) {
    const Tables& tables = designTables();
    ItemStack bandage{5026};
    EXPECT_EQ(G_GET_ATTR(tables, bandage, &ItemRow::back_use), 1);
    G_SET_ATTR(bandage, &ItemStack::back_use, 0);
    // Treating 0 as unset would bring the row's 1 back.
    EXPECT_EQ(G_GET_ATTR(tables, bandage, &ItemRow::back_use), 0);
    EXPECT_EQ(G_GET_ATTR(tables, bandage, &ItemRow::fight_use), 1);
    // A field of a row type that the item has no row for gives nullopt, not an error, so callers
    // can ask without knowing the item's kind.
    EXPECT_EQ(G_GET_ATTR(tables, bandage, &EquipmentRow::atk), std::nullopt);

    const ItemStack briefcase{.id = 10752, .durable = 5};
    EXPECT_EQ(G_GET_ATTR(tables, briefcase, &GoodsRow::name), "手提箱");
    EXPECT_EQ(G_GET_ATTR(tables, briefcase, &EquipmentRow::durable), 5);
    EXPECT_EQ(G_GET_ATTR(tables, briefcase, &EquipmentRow::atk), 8);
    EXPECT_EQ(G_GET_ATTR(tables, briefcase, &ItemRow::backpack_stacking), std::nullopt);
    EXPECT_EQ(G_GET_ATTR(tables, CollectRecord{4}, &CollectionRow::stock), 50);
}

TEST(Tables, ABadTableIsRefusedWithItsRowAndFieldNamed) {
    struct Damage {
        std::string table, good, bad, place;
    };
    // The place is table, row key and field. The key stays when the id inside the row changes, so
    // turning id 17 into 18 is reported at row 17. Several cases are well formed but refer to
    // something that does not exist, such as enemy 99.
    const Damage cases[] = {
        {"GEnemyData", R"("hp": 110)", R"("hp": "110")", "GEnemyData.1.hp"},
        {"GEnemyData", R"("hp": 110)", R"("hp": 1.5)", "GEnemyData.1.hp"},
        {"GEnemyData", R"("hp": 110,)", "", "GEnemyData.1.hp"},
        {"GEnemyData", R"("hp": 110)", R"("hp": 110, "mana": 1)", "GEnemyData.1.mana"},
        {"GEnemyData", R"("id": 17)", R"("id": 18)", "GEnemyData.17.id"},
        {"GEnemy_groupData", R"("stray_typ": 2)", R"("stray_typ": 3)", "GEnemy_groupData.1.stray_typ"},
        {"GEnemy_groupData", R"("enemy_id": 1,)", R"("enemy_id": 99,)", "GEnemy_groupData.2.enemy_id"},
        {"GEnemy_groupData", R"("5,5,5")", R"("5,5")", "GEnemy_groupData.1.drop_rate"},
        {"GEnemy_groupData", R"("5,5,5")", R"("5,5x,5")", "GEnemy_groupData.1.drop_rate"},
        {"GDespatchData", "1004,3;1079,10", "1004;1079,10", "GDespatchData.1.resources"},
        {"GDespatchData", "1004,3;1079,10", "1004,3;2999,10", "GDespatchData.1.resources"},
        {"GInitialData", "map_1001", "map_9", "GInitialData.1.map"},
        {"GTaskData", R"("contactnum": 0)", R"("contactnum": 5)", "GTaskData.10002.contactnum"},
    };
    for (const auto& [table, good, bad, place] : cases) {
        // Loaded anew for each case, so that one case's damage does not reach the next.
        TableSources sources = embeddedTableSources();
        std::string& text = sources.at(table);
        // Changes the first match only, which has to lie in the row that the case expects to see
        // named.
        text.replace(text.find(good), good.size(), bad);
        EXPECT_THAT([&] { (void)loadTables(sources); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(place + ": ")))
            << bad;
    }
}

} // namespace
} // namespace tolvane
