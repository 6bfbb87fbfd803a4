/*
 * Checks how a saved game is read, written and rejected. One full save text is the base: it must
 * pass through fromJson and toJson unchanged, and damagedSaves() edits it into broken variants.
 * GameDataStorage has to set a broken text aside before a new game is written in its place, and
 * must not write while that can't be done. The saves live in a MemoryStateFile, so the tests can
 * look at both the kept text and the written one.
 */
#include "rules/Printed.h"
#include "rules/TestGame.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// A game in which no key has its default, laid out as it is written but for the white space.
constexpr std::string_view kPlayedGame = R"({
  "playInScene": "GameCampsite", "reLive": 1, "gameTime": 12345, "preRainTime": 12000, "rainDew": -20,
  "isRainning": true, "zembie_tide_num": 1,
  "playerData": {"selectRoleIDs": [2, 1, 3], "roleDatas": {"2": {
    "attributeData": {"id": 2, "name": "达\u0022尔", "res": "ren1.png", "hp": 0.1, "food": 2, "water": 3, "mood": 100.5,
      "food_down": 4, "water_down": 5, "mood_down": 6, "attack": 7, "defense": 8, "str": 9, "agile": 11, "inte": 12,
      "speed": 13, "observed": 14, "position_1": 1, "initial_equip": [10450], "initial_item": [5026],
      "initial_itemnum": [1], "pro": "a", "txt": "b", "head_res": "c", "skill_id": 15, "fullhp": 16, "fullfood": 17,
      "fullwater": 18, "fullmood": 201, "preFoodDT": 19, "preWaterDT": 20, "preMoodDT": 21},
    "wearEquipmentData": [null, {"id": 10250, "num": 1, "durable": 7}, null, null, null, null, {"id": 10700, "num": 1}, null],
    "beltData": [{"id": 5026, "num": 2, "back_use": 1}]}},
    "isInit": true, "pos": {"x": 0.30000000000000004, "y": -1234.5}},
  "initialData": true,
  "backpackData": {"gridNum": 14, "data": [{"id": 1024, "num": 3}]},
  "WarehoursData": {"gridNum": 30, "data": [{"id": 1025, "num": 400}], "level": 2},
  "kitMakeQueue": {"level": 3, "queue": [[{"id": 5000, "num": 2, "endTime": 13000, "people": 1}]],
    "storageFood": 40, "storageWater": 41},
  "workHouseQueue": {"level": 4, "queue": []}, "residenceData": {"level": 2}, "residence": {"level": 3},
  "defenseData": {"weaponValue": 5, "peopleValue": 6, "level": 2},
  "idlePeople": 7, "workPeople": 8, "goOutPeople": 9,
  "tiredPeople": [{"recoverTime": 14000, "num": 3}], "injuredPeople": [{"recoverTime": 14001, "num": 4}],
  "dispatchData": [{"id": 1, "name": "d", "people": 9, "weapon": 1, "food": 6, "water": 7, "endTime": 15000, "successRate": 180}],
  "mapEvent": {"curMapName": "map_2.tmx", "nextMapName": "map_3.tmx", "mapIdx": 2, "map_2.tmx": {
    "mapName": "map_2.tmx",
    "zombie": {"data": [{"id": 1024, "pos": {"x": 64, "y": 32}}]},
    "treasure": {"data": [{"data": [null, {"id": 1055, "num": 20}, null], "pos": {"x": 1, "y": 2}, "res": "m_box1.png"}]},
    "collectEvent": [{"id": 4, "pos": {"x": 3, "y": 4}, "curStock": 0, "preRegenerate_Time": 500}, {"id": 5, "pos": {"x": 5, "y": 6}}],
    "chuanshong": [{"mapName": "map_4.tmx", "cx": 1, "cy": 2, "x": 3, "y": 4, "targetIdx": 5, "direction": 4}],
    "jieshou": [{"cx": 6, "cy": 7, "x": 8, "y": 9, "targetIdx": 1001}],
    "fruitRes": {}, "oreRes": {}, "treeRes": {}}},
  "task": {"2": {"firstId": "10003", "doingIndex": 1, "curState": 2, "curTaskId": "10004"}},
  "killType": "101", "noteKill": 12, "fightIsWin": true
})";

// Compares text with text, so key order, number format and escapes have to match as well as the
// values. For example, 0.30000000000000004 must keep all its digits.
TEST(Save, APlayedGameComesBackExactly) {
    std::string compact{kPlayedGame};
    // This strips spaces inside strings too, so no string in kPlayedGame may contain one.
    std::erase_if(compact, [](char letter) { return letter == ' ' || letter == '\n'; });
    const GameData data = fromJson(kPlayedGame, designTables());
    EXPECT_EQ(toJson(data), compact);
    // The save holds killType as a string, while in memory it is a number.
    EXPECT_EQ(data.killType, 101);
    // The null entries stay as empty places, so the item keeps its position in the middle.
    EXPECT_THAT(data.mapEvent.pages.at("map_2.tmx").treasure.data.front().data,
                ElementsAre(std::nullopt, ItemStack{1055, 20}, std::nullopt));
}

// Defaults fill in key by key, even inside an object that is partly present. Some derive from keys
// that are there: a gameTime of 3000 also becomes preRainTime and preFoodDT, and curMapName
// becomes nextMapName.
TEST(Save, AbsentKeysGetTheirDefaultsOneByOne) {
    TestGame game{fromJson(R"({"gameTime": 3000, "defenseData": {"level": 3}, "WarehoursData": {"level": 2},
                               "mapEvent": {"curMapName": "map_3.tmx"}, "task": {"2": {"doingIndex": 1}},
                               "playerData": {"roleDatas": {"1": {"attributeData": {"hp": 5}}}}})",
                           designTables())};
    const GameData& data = game.data();
    EXPECT_EQ(data.reLive, 3);
    EXPECT_EQ(data.preRainTime, 3000);
    EXPECT_THAT(data.defenseData, testing::FieldsAre(0, 0, 3));
    // The capacity follows the saved level, so it is looked up in the warehouse row for level 2.
    EXPECT_EQ(data.WarehoursData.gridNum, game.tables().GWarehouseData.at(2).warehouse_capacity);
    EXPECT_EQ(data.mapEvent.nextMapName, "map_3.tmx");
    // Chain 2 begins with 10003 at index 0, so a doingIndex of 1 leads to 10004.
    EXPECT_EQ(data.task.at(2).curTaskId, 10004);
    const RoleAttributes& role = game.member(0).getAttribute();
    EXPECT_EQ(role.hp, 5);
    // Only hp was in the save; its neighbour fullhp still gets its full default instead of
    // following hp down to 5.
    EXPECT_EQ(role.fullhp, 120);
    EXPECT_EQ(role.preFoodDT, 3000);
}

std::vector<std::string> damagedSaves() {
    // These are wrong as a whole: no object at the top, a text cut off after 900 bytes, and 20,000
    // nested arrays, which could exhaust the stack of a reader that recurses without a depth
    // limit.
    std::vector<std::string> saves{"", "[]", "null", std::string(kPlayedGame.substr(0, 900)), std::string(20'000, '[')};
    // The views in edits point into this string, so it has to outlive them.
    const std::string endlessName(5000, 'x');
    // Some edits give a value the wrong type or range. Others leave valid JSON that breaks a rule
    // between values, such as a selectRoleIDs list that names role 2 twice, or weapon 10250 in the
    // slot where 10700 was worn.
    const std::pair<std::string_view, std::string_view> edits[] = {
        {"达", endlessName},
        {R"("GameCampsite")", R"("MainScene")"},
        {R"("reLive": 1)", R"("reLive": "1")"},
        {R"("gameTime": 12345)", R"("gameTime": 1e300)"},
        {R"("gameTime": 12345)", R"("gameTime": -5)"},
        {R"("zembie_tide_num": 1)", R"("zembie_tide_num": 9999999)"},
        {"[2, 1, 3]", "[2, 1]"},
        {"[2, 1, 3]", "[2, 2, 3]"},
        {"[2, 1, 3]", "[2, 1, 8]"},
        {R"("roleDatas": {"2")", R"("roleDatas": {"9")"},
        {R"("food_down": 4)", R"("food_down": 0)"},
        {"ren1.png", "../ren1.png"},
        {R"([null, {"id": 10250)", R"([null, null, {"id": 10250)"},
        {R"("id": 10700)", R"("id": 10250)"},
        {R"("id": 5026)", R"("id": 10250)"},
        {R"("gridNum": 14)", R"("gridNum": 9999999)"},
        {R"("id": 1024, "num": 3)", R"("id": 2999, "num": 3)"},
        {R"("num": 400)", R"("num": -1)"},
        {R"("level": 4)", R"("level": 6)"},
        {R"("level": 4)", R"("level": 0)"},
        {R"("queue": [])", R"("queue": [[]])"},
        {R"([{"id": 1, "name")", R"([{"id": 99, "name")"},
        {"map_3.tmx", "../../etc/passwd"},
        {"map_4.tmx", "map_7.tmx"},
        {R"("map_2.tmx": {)", R"("map_7.tmx": {)"},
        {R"("id": 1024, "pos")", R"("id": 9999, "pos")"},
        {R"("id": 1055)", R"("id": 10000)"},
        {R"("id": 5, "pos")", R"("id": 500, "pos")"},
        {R"("direction": 4)", R"("direction": 5)"},
        {R"("curState": 2)", R"("curState": 0)"},
        {R"("10003")", R"("nan")"},
        {R"("101")", R"("99")"},
    };
    for (const auto& [good, bad] : edits) {
        // Only the first match is replaced, so the edit of "level": 4 hits workHouseQueue. The
        // left side must occur in kPlayedGame exactly, spaces included, as replace() throws when
        // find() returns npos.
        saves.push_back(std::string(kPlayedGame).replace(kPlayedGame.find(good), good.size(), bad));
    }
    return saves;
}

TEST(Save, ADamagedSaveIsKeptAndANewGameStarts) {
    for (const std::string& text : damagedSaves()) {
        MemoryStateFile file;
        file.text = text;
        GameDataStorage storage(designTables(), file);
        EXPECT_THAT(printedBy([&] { storage.saveData(storage.load()); }), EndsWith("\nerror\n")) << text;
        // The damaged text must be kept once and unaltered, and the new save must equal a default
        // GameData, so that no half-read value leaks into the new game.
        EXPECT_TRUE(file.kept == std::vector{text} && file.text == toJson({})) << text;
    }
}

// While setAside() fails, the damaged text is the only copy, so saveData() has to report an error
// and leave it alone.
TEST(Save, ADamagedSaveThatCannotBeMovedIsNotOverwritten) {
    MemoryStateFile file;
    file.text = "damaged";
    file.isStuck = true;
    GameDataStorage storage(designTables(), file);
    const GameData data = storage.load();
    EXPECT_EQ(printedBy([&] { storage.saveData(data); }), "error\n");
    EXPECT_EQ(file.text, "damaged");

    file.isStuck = false;
    // The refusal is not final: the same storage object moves the old text as soon as that works,
    // and then writes.
    EXPECT_EQ(printedBy([&] { storage.saveData(data); }), "");
    // This save replaces a good file, which must not be set aside as well, or kept would gain a
    // second entry.
    storage.saveData(data);
    EXPECT_THAT(file.kept, ElementsAre("damaged"));
}

} // namespace
} // namespace tolvane
