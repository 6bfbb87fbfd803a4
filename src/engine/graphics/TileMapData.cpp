/*
 * Reads a staggered map in Tiled's XML format, together with the tile sets it names, and answers
 * questions about its cells and objects. The map's size is checked first, then the tile sets are
 * read, and then the layers, whose cells are checked against the tiles gathered so far. Cells are
 * stored row by row from the top. Malformed maps are turned down with an Error.
 */
#include "engine/graphics/TileMapData.h"

#include "engine/graphics/Resources.h"
#include "engine/graphics/Xml.h"
#include "engine/platform/Error.h"

#include <fmt/core.h>

#include <algorithm>

namespace tolvane {
namespace {

// A cell's number holds flags in its top bits and the tile in the lower 28, so 0x80000005 is tile
// 5 flipped along x. Bits 28 and 29 are dropped.
constexpr unsigned kFlippedXBit = 1U << 31;
constexpr unsigned kFlippedYBit = 1U << 30;
constexpr unsigned kTileBits = (1U << 28) - 1;
// This also keeps columns times rows within an int: 4096 squared is 16,777,216.
constexpr int kMostTilesASide = 4096;

// Tile ids count from 0 within their set, and the map says where the set begins: tile 3 of a set
// that begins at 100 is 103. The offset's y changes sign because it runs downwards in the file.
// Picture paths are taken from the map's folder.
void readTileSet(TileMapData& map, pugi::xml_node tileSet, unsigned firstId, const std::string& folder) {
    const auto offset = tileSet.child("tileoffset");
    for (const auto tile : tileSet.children("tile")) {
        const auto image = tile.child("image");
        map.tiles[firstId + tile.attribute("id").as_uint()] = {
            folder + image.attribute("source").value(),
            {offset.attribute("x").as_double(), -offset.attribute("y").as_double(),
             image.attribute("width").as_double(), image.attribute("height").as_double()}};
    }
}

TileMapData::Layer readLayer(const TileMapData& map, pugi::xml_node source) {
    TileMapData::Layer layer{source.attribute("name").value(),
                             source.attribute("visible").as_bool(true),
                             std::clamp(source.attribute("opacity").as_double(1), 0.0, 1.0),
                             {}};
    for (const double number : xml::numbers(source.child_value("data"), map.columns * map.rows)) {
        // A double holds any 32-bit number exactly, flags included. The clamp comes first because
        // casting a value outside the range of unsigned is undefined.
        const auto bits = static_cast<unsigned>(std::clamp(number, 0.0, 0x1p32 - 1));
        const unsigned tile = bits & kTileBits;
        // Tile 0 is an empty cell. Turning down unknown tiles here lets TileMap look up the tile
        // of any other cell without a check of its own.
        if (tile != 0 && !map.tiles.contains(tile)) {
            throw Error{fmt::format(R"(the layer "{}" has the unknown tile {})", layer.name, tile)};
        }
        layer.cells.push_back({tile, (bits & kFlippedXBit) != 0, (bits & kFlippedYBit) != 0});
    }
    return layer;
}

TileMapData::Object readObject(const TileMapData& map, pugi::xml_node source) {
    // pugixml gives 0 for a missing attribute, so an object without a height, such as a point,
    // needs no special case.
    const auto number = [source](const char* name) { return source.attribute(name).as_double(); };
    // Tiled 1.9 writes an object's type as its class.
    TileMapData::Object object{source.attribute("name").value(),
                               source.attribute("type").as_string(source.attribute("class").value()),
                               {number("x"), map.rows * map.tileSize.height - number("y") - number("height")},
                               {}};
    for (const auto property : source.child("properties").children("property")) {
        object.properties[property.attribute("name").value()] = property.attribute("value").value();
    }
    return object;
}

TileMapData readMap(Resources& resources, pugi::xml_node source, const std::string& folder) {
    TileMapData map{
        .columns = source.attribute("width").as_int(),
        .rows = source.attribute("height").as_int(),
        .tileSize = {source.attribute("tilewidth").as_double(), source.attribute("tileheight").as_double()}};
    // Text without a map element ends up here as well, since its orientation is empty. The least
    // tile size matters to TileMap, which divides by the width and by half the height.
    if (source.attribute("orientation").value() != std::string_view{"staggered"} || map.tileSize.width < 1 ||
        map.tileSize.height < 1 || std::min(map.columns, map.rows) < 1 ||
        std::max(map.columns, map.rows) > kMostTilesASide) {
        throw Error{"it is no staggered map of a sensible size"};
    }
    if (const auto background = source.attribute("backgroundcolor")) {
        map.background = xml::color(background.value());
    }

    for (const auto tileSet : source.children("tileset")) {
        // The layers below need these tiles, so the callback must have run by the time read
        // returns. It also refers to local variables.
        resources.read(folder + tileSet.attribute("source").value(), [&](const std::string& text) {
            readTileSet(map, xml::parse(text).child("tileset"), tileSet.attribute("firstgid").as_uint(), folder);
        });
    }
    for (const auto layer : source.children("layer")) {
        map.layers.push_back(readLayer(map, layer));
    }
    for (const auto group : source.children("objectgroup")) {
        // Groups of the same name share one list, and a group without objects still gets an empty
        // one.
        auto& objects = map.objectGroups[group.attribute("name").value()];
        for (const auto object : group.children("object")) {
            objects.push_back(readObject(map, object));
        }
    }
    return map;
}

} // namespace

TileMapData TileMapData::load(Resources& resources, const std::string& file) {
    TileMapData map;
    resources.read(file, [&](const std::string& text) {
        // For "maps/town.tmx" the folder is "maps/". Without a slash, rfind returns npos, adding 1
        // wraps it to 0, and the folder is empty.
        map = readMap(resources, xml::parse(text).child("map"), file.substr(0, file.rfind('/') + 1));
    });
    return map;
}

// Places outside the map and unknown layers have no tile. Hidden layers count as well, and if
// several share the name, the first decides. With 10 columns, column 3 of row 2 is cell 23.
bool TileMapData::hasTile(std::string_view layer, int column, int row) const {
    if (column < 0 || column >= columns || row < 0 || row >= rows) {
        return false;
    }
    for (const Layer& candidate : layers) {
        if (candidate.name == layer) {
            return candidate.cells[row * columns + column].tile != 0;
        }
    }
    return false;
}

// The caller gets a copy of its own, which is empty for an unknown group.
std::vector<TileMapData::Object> TileMapData::objects(std::string_view group) const {
    const auto found = objectGroups.find(group);
    return found != objectGroups.end() ? found->second : std::vector<Object>{};
}

} // namespace tolvane
