/*
 * Turns the JSON text of each table into typed rows and returns them as one checked `Tables`.
 * `loadTables` finds each source by name and lets the target's type pick a `readTable` overload,
 * which goes through `readRow` to the `readField` for each field's type, and on to `parsePiece`
 * for lists and structs written as text. The camp tables are then derived from rows already read,
 * and the whole set is checked last.
 */
#include "rules/tables/LoadTables.h"

#include "rules/json/DataError.h"
#include "rules/json/ReadValue.h"
#include "rules/tables/CheckTables.h"

#include <algorithm>

namespace tolvane {
namespace {

// Empty pieces are kept: "1,,2" gives three, and an empty text gives one empty piece, never none.
// The pieces are views into `text`, so its characters must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

/// Parses `piece`, the whole text of the list value `json` or a part of it.
template <class T>
void parsePiece(const JsonValue& json, std::string_view piece, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        value = piece;
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.realIn(piece);
    } else if constexpr (std::is_same_v<T, int>) {
        value = json.integerIn(piece);
    } else if constexpr (NumberedCode<T>) {
        value = codeOf<T>(json, json.integerIn(piece));
    } else {
        const std::vector<std::string_view> elements = split(piece, ',');
        if (elements.size() != T::kFieldNames.size()) {
            json.fail('"' + std::string(piece) + "\" must have " + std::to_string(T::kFieldNames.size()) + " elements");
        }
        // Elements go to fields in `TOLVANE_FIELDS` order: "5,1" makes `far` 5 in an
        // `AttackDistance` but `near` 5 in a `UseDistance`.
        auto element = elements.begin();
        value.forEachField([&](std::string_view, auto& member) { parsePiece(json, *element++, member); });
    }
}

struct TwoReals {
    double first = 0, second = 0;

    TOLVANE_FIELDS(first, second)
};

template <class T>
void readField(const JsonValue& json, T& value) {
    if constexpr (HasFields<T>) {
        parsePiece(json, json.text(), value);
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Size>) {
        TwoReals reals;
        // `TwoReals` has listed fields, so this call takes the first branch and splits "3,4" into
        // 3 and 4.
        readField(json, reals);
        value = {reals.first, reals.second};
    } else {
        readValue(json, value);
    }
}

void readField(const JsonValue& json, std::variant<int, std::string>& value) {
    // The JSON type decides, not the content: 7 becomes the number, while "7" in quotes stays
    // text.
    if (json.isText()) {
        value = json.text();
    } else {
        value = json.integer();
    }
}

template <class T>
void readField(const JsonValue& json, std::vector<T>& list) {
    if constexpr (std::is_same_v<T, int>) {
        // A list of one number may be written bare, so 5 reads the same as "5".
        if (!json.isText()) {
            list = {json.integer()};
            return;
        }
    }
    // Structs already use the comma between their own elements, so "7,2;9,1" becomes the two pairs
    // {7, 2} and {9, 1}.
    for (const std::string_view piece : split(json.text(), HasFields<T> ? ';' : ',')) {
        parsePiece(json, piece, list.emplace_back());
    }
}

template <class T>
void readField(const JsonValue& json, std::optional<T>& value) {
    T present{};
    readField(json, present);
    value = std::move(present);
}

// Only an optional or a list may be left out. Any other field must be in the row even where its
// struct has a default, as `backpack_stacking` does.
template <class T>
constexpr bool kMayBeAbsent = false;
template <class T>
constexpr bool kMayBeAbsent<std::optional<T>> = true;
template <class T>
constexpr bool kMayBeAbsent<std::vector<T>> = true;

template <class Row>
Row readRow(const JsonValue& json) {
    // Without this check a misspelt optional field would pass as one that was left out.
    for (const JsonValue& field : json.members()) {
        if (std::find(Row::kFieldNames.begin(), Row::kFieldNames.end(), field.key()) == Row::kFieldNames.end()) {
            field.fail("no such field");
        }
    }
    Row row;
    row.forEachField([&]<class T>(std::string_view name, T& member) {
        if (const auto field = json.member(name)) {
            readField(*field, member);
        } else if (!kMayBeAbsent<T>) {
            throw DataError(json.place() + '.' + std::string(name), "is missing");
        }
    });
    return row;
}

template <class Row>
void readTable(const JsonValue& json, Table<Row>& table) {
    for (const JsonValue& member : json.members()) {
        Row row = readRow<Row>(member);
        // Two different keys can thus never carry the same id, which would make `put` replace the
        // earlier row without a word. The key must be spelt as the number prints: "012" does not
        // match 12.
        if (std::to_string(row.id) != member.key()) {
            throw DataError(member.place() + ".id", "differs from the row's key");
        }
        table.put(std::move(row));
    }
}

void readTable(const JsonValue& json, TimeRow& record) {
    record = readRow<TimeRow>(json);
}

void readTable(const JsonValue& json, InitialRow& row) {
    const auto only = json.member("1");
    if (!only || json.members().size() != 1) {
        json.fail("expected the one row \"1\"");
    }
    row = readRow<InitialRow>(*only);
}

void readTable(const JsonValue& json, std::vector<FramesRow>& rows) {
    for (const JsonValue& element : json.elements()) {
        rows.push_back(readRow<FramesRow>(element));
    }
}

// Levels count up from 0 and stop at the first gap: rows for 0, 1 and 3 give two levels. A row's
// index therefore equals its level.
BuildingLevels deriveLevels(const Table<BuildingRow>& table, Building building) {
    BuildingLevels levels;
    for (int level = 0;; ++level) {
        const auto row = std::find_if(table.begin(), table.end(), [&](const BuildingRow& candidate) {
            return candidate.building_typ == building && candidate.building_lv == level;
        });
        if (row == table.end()) {
            return levels;
        }
        levels.rows.push_back(*row);
    }
}

void deriveCampTables(Tables& tables) {
    tables.GKitchenData = deriveLevels(tables.GCamp_dataData, Building::kitchen);
    tables.GWorkshopData = deriveLevels(tables.GCamp_dataData, Building::workshop);
    tables.GResidenceData = deriveLevels(tables.GCamp_dataData, Building::residence);
    tables.GDefenseData = deriveLevels(tables.GCamp_dataData, Building::defense);
    tables.GWarehouseData = deriveLevels(tables.GCamp_dataData, Building::warehouse);
    // Recipes for any room but the kitchen go to the workshop, and those of level 1, the kitchen's
    // included, are also listed as made by hand.
    for (const FormulaRow& recipe : tables.GFormulaData) {
        (recipe.use_room == Building::kitchen ? tables.GKitchenMakeData : tables.GWorkShopMakeData).put(recipe);
        if (recipe.level == 1) {
            tables.GMapMakeData.put(recipe);
        }
    }
}

} // namespace

Tables loadTables(const TableSources& sources) {
    const auto read = [&](const std::string& name, auto& table) {
        const auto source = sources.find(name);
        if (source == sources.end()) {
            throw DataError(name, "the table is missing");
        }
        readTable(JsonValue::parse(source->second, name), table);
    };
    Tables tables;
    read("GItemData", tables.GItemData);
    read("GEquipmentData", tables.GEquipmentData);
    read("GTimeData", tables.GTimeData);
    read("GInitialData", tables.GInitialData);
    read("GDaynight_timeData", tables.GDaynight_timeData);
    read("GRoleData", tables.GRoleData);
    read("GSkillData", tables.GSkillData);
    read("GMap_messageData", tables.GMap_messageData);
    read("GSupply_boxData", tables.GSupply_boxData);
    read("GCollectionData", tables.GCollectionData);
    read("GTaskData", tables.GTaskData);
    read("GEnemyData", tables.GEnemyData);
    read("GEnemy_groupData", tables.GEnemy_groupData);
    read("GFramesData", tables.GFramesData);
    read("GFangyutaData", tables.GFangyutaData);
    read("GTrapData", tables.GTrapData);
    read("GCamp_dataData", tables.GCamp_dataData);
    read("GFormulaData", tables.GFormulaData);
    read("GDespatchData", tables.GDespatchData);
    // Derivation needs the buildings and recipes read above, and the check receives the derived
    // tables too.
    deriveCampTables(tables);
    checkTables(tables);
    return tables;
}

} // namespace tolvane
