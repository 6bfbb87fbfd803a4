/*
 * Turns a `GameData` into JSON text and back. Both directions are driven by the field lists that
 * the records declare, with overloads of `write` and `read` chosen by type, so a field added to a
 * list is saved and loaded without further code here. The special cases come in pairs, one in
 * `Writer` and one in `Reader`, and must be changed together: row keys, map pages and the
 * attributes of survivors. Loading lays the saved values over defaults and ends with
 * `checkGameData`.
 */
#include "rules/save/GameDataJson.h"

#include "rules/json/JsonWriter.h"
#include "rules/json/ReadValue.h"
#include "rules/save/CheckGameData.h"
#include "rules/tables/Tables.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr std::string_view kMapScene = "GameMapScene";
constexpr std::string_view kCampsiteScene = "GameCampsite";
constexpr std::size_t kLongestList = 1000;
/// Saved texts are names and descriptions, which the screens lay out and draw whole.
constexpr std::size_t kLongestTextBytes = 1000;

// Gives a `Vec2` a field list, so that the general code for records can handle it.
struct Point {
    double x = 0, y = 0;

    TOLVANE_FIELDS(x, y)
};

/// Three fields hold the key of a design row, and keys are texts. "None" is the number -1.
template <class Record>
bool holdsRowKey(std::string_view field) {
    // The record's type is settled at compile time, so for records without such a field the answer
    // is a plain false.
    if constexpr (std::is_same_v<Record, TaskProgress>) {
        return field == "firstId" || field == "curTaskId";
    } else {
        return std::is_same_v<Record, GameData> && field == "killType";
    }
}

// Matches lists that can grow, and the worn equipment, whose number of slots is fixed. Texts stay
// out, because `std::string` has no `emplace_back`.
template <class T>
concept Sequence = requires(T list) {
    list.emplace_back();
}
|| std::is_same_v<T, WornEquipment>;

class Writer {
public:
    // Callable on a temporary only, because finishing moves the text's writer away and leaves
    // nothing to write with.
    std::string textOf(const GameData& data) && {
        write(data);
        return std::move(json_).finish();
    }

private:
    void write(bool value) { json_.boolean(value); }
    void write(int value) { json_.integer(value); }
    void write(double value) { json_.real(value); }
    void write(const std::string& value) { json_.text(value); }
    void write(NumberedCode auto code) { json_.integer(static_cast<int>(code)); }
    void write(PlayScene scene) { json_.text(scene == PlayScene::GameCampsite ? kCampsiteScene : kMapScene); }
    void write(Vec2 point) { write(Point{point.x, point.y}); }

    void write(EmptyRecord) {
        json_.open('{');
        json_.close('}');
    }

    template <class T>
    void write(const std::optional<T>& element) {
        // Inside a list an empty element must be written as null, or the ones after it would move
        // up: in the worn equipment the position is the slot.
        element ? write(*element) : json_.null();
    }

    void write(const Sequence auto& list) {
        json_.open('[');
        for (const auto& element : list) {
            write(element);
        }
        json_.close(']');
    }

    template <class Record>
    void write(const std::map<int, Record>& records) {
        json_.open('{');
        for (const auto& [id, record] : records) {
            writeField(std::to_string(id), record);
        }
        json_.close('}');
    }

    template <HasFields Record>
    void write(const Record& record) {
        json_.open('{');
        // The fields of `RoleRow` take a pass of their own, ahead of the record's, and lie in the
        // same JSON object.
        if constexpr (std::is_same_v<Record, RoleAttributes>) {
            writeFields<RoleRow>(record);
        }
        writeFields(record);
        if constexpr (std::is_same_v<Record, MapEventRecord>) {
            // Pages stand beside the ordinary fields, with the map's name as key, and not in an
            // object of their own.
            for (const auto& [mapName, page] : record.pages) {
                writeField(mapName, page);
            }
        }
        json_.close('}');
    }

    template <class Record>
    void writeFields(const Record& record) {
        record.forEachField([&]<class T>(std::string_view name, const T& value) {
            if constexpr (std::is_same_v<T, int>) {
                // A kill type of 12 is written as the text "12", while -1 falls through and stays
                // a number.
                if (holdsRowKey<Record>(name) && value >= 0) {
                    writeField(name, std::to_string(value));
                    return;
                }
            }
            writeField(name, value);
        });
    }

    void writeField(std::string_view name, const auto& value) {
        json_.key(name);
        write(value);
    }

    template <class T>
    void writeField(std::string_view name, const std::optional<T>& value) {
        // An absent field is left out altogether, unlike an empty list element. On loading, the
        // default then stands.
        if (value) {
            writeField(name, *value);
        }
    }

    JsonWriter json_;
};

/// Reads each value over the default that is already in its place.
class Reader {
public:
    Reader(const Tables& tables, GameData& data) : tables_(tables), data_(data) {}

    void readGame(const JsonValue& json) { read(json, data_); }

private:
    template <class T>
    requires requires(const JsonValue& json, T& value) { readValue(json, value); }
    void read(const JsonValue& json, T& value) { readValue(json, value); }

    void read(const JsonValue&, EmptyRecord&) {}

    void read(const JsonValue& json, std::string& text) {
        text = json.text();
        // The limit counts bytes, so a text in UTF-8 may reach it with fewer characters.
        if (text.size() > kLongestTextBytes) {
            json.fail("is too long");
        }
    }

    void read(const JsonValue& json, PlayScene& scene) {
        if (json.text() != kMapScene && json.text() != kCampsiteScene) {
            json.fail("names no scene");
        }
        scene = json.text() == kMapScene ? PlayScene::GameMapScene : PlayScene::GameCampsite;
    }

    void read(const JsonValue& json, Vec2& value) {
        Point point;
        read(json, point);
        value = {point.x, point.y};
    }

    template <class T>
    void read(const JsonValue& json, std::optional<T>& value) {
        value.reset();
        if (!json.isNull()) {
            // The value is built anew, so fields that the save lacks get the defaults of `T` and
            // not what stood here before.
            read(json, value.emplace(T{}));
        }
    }

    template <Sequence List>
    void read(const JsonValue& json, List& list) {
        const std::vector<JsonValue> elements = json.elements();
        // For the worn equipment `max_size` is the number of slots, which keeps the walk below
        // from running past the end. For a vector `kLongestList` decides.
        if (elements.size() > std::min(list.max_size(), kLongestList)) {
            json.fail("is too long");
        }
        if constexpr (!std::is_same_v<List, WornEquipment>) {
            // Makes as many default elements as were saved, which the loop then fills. The worn
            // equipment can't be resized, so a shorter list leaves its last slots as they were.
            list = List(elements.size());
        }
        auto place = list.begin();
        for (const JsonValue& element : elements) {
            read(element, *place++);
        }
    }

    template <class Record>
    void read(const JsonValue& json, std::map<int, Record>& records) {
        for (const JsonValue& member : json.members()) {
            const int id = member.integerIn(member.key());
            if constexpr (std::is_same_v<Record, RoleRecord>) {
                // The survivor's own design values must be in place before the saved ones are read
                // over them. Otherwise a field that the save lacks would get the general default
                // of the type.
                records[id].attributeData = defaultAttributes(member, id);
            }
            read(member, records[id]);
        }
    }

    template <HasFields Record>
    void read(const JsonValue& json, Record& record) {
        if constexpr (std::is_same_v<Record, RoleAttributes>) {
            readFields<RoleRow>(json, record);
        }
        readFields(json, record);
        if constexpr (std::is_same_v<Record, MapEventRecord>) {
            readPages(json, record.pages);
        }
    }

    template <class Record>
    void readFields(const JsonValue& json, Record& record) {
        record.forEachField([&]<class T>(std::string_view name, T& value) {
            const std::optional<JsonValue> field = json.member(name);
            // A missing key is no error; it keeps the default already in place.
            if (!field) {
                return;
            }
            if constexpr (std::is_same_v<T, int>) {
                // Takes the text form of a row key, so "12" becomes 12. A plain number, such as
                // the -1 for none, goes the usual way below.
                if (holdsRowKey<Record>(name) && field->isText()) {
                    value = field->integerIn(field->text());
                    return;
                }
            }
            read(*field, value);
        });
    }

    void readPages(const JsonValue& json, std::map<std::string, MapPage>& pages) {
        const auto& otherFields = MapEventRecord::kFieldNames;
        for (const JsonValue& member : json.members()) {
            // Whatever isn't a declared field counts as a map's name. A stray key thus becomes a
            // page, which `checkGameData` refuses if no map has that name.
            if (std::find(otherFields.begin(), otherFields.end(), member.key()) == otherFields.end()) {
                MapPage& page = pages[std::string(member.key())];
                page.mapName = member.key();
                read(member, page);
            }
        }
    }

    /// The time is known by now, as it stands before the party among the fields of `GameData`.
    [[nodiscard]] RoleAttributes defaultAttributes(const JsonValue& json, int roleId) const {
        // Tested before the lookup, so that the failure is reported at its place in the JSON.
        if (!tables_.GRoleData.contains(roleId)) {
            json.fail("names no survivor");
        }
        return RoleAttributes::fresh(tables_.GRoleData.at(roleId), data_.gameTime);
    }

    const Tables& tables_;
    GameData& data_;
};

} // namespace

std::string toJson(const GameData& data) {
    return Writer().textOf(data);
}

GameData fromJson(std::string_view text, const Tables& tables) {
    GameData data;
    Reader(tables, data).readGame(JsonValue::parse(text, "GameData"));
    // The check needs the finished game, as some rules compare one record with another.
    // `G_INIT_DATE` isn't called here, so a map name or the warehouse's capacity may still be
    // unset in the result.
    checkGameData(data, tables);
    return data;
}

} // namespace tolvane
