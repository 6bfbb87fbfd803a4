/*
 * One test tours the maps from the first room outward, checks each as it is entered, and then
 * checks the world as a whole. Survey::visit reads the running scene's map, stores its plan under
 * the map's name and runs the checks that need only that map. Survey::visitAllBeyond follows the
 * exits of a stored plan, depth first, into maps that have no plan yet. The checks of the whole
 * world read the plans and givers gathered on the way, so they have to come after the tour.
 */
#include "engine/graphics/TileMap.h"
#include "engine/scene/TouchRouter.h"
#include "engine/ui/Button.h"
#include "rules/world/MapNames.h"
#include "screens/map/MapObject.h"
#include "screens/map/ReadTiledMap.h"
#include "screens/map/TaskBtn.h"
#include "support/Explorer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

// Checks the maps that ship with the game, each as its real scene builds it.

namespace tolvane {
namespace {

using testing::Contains;
using testing::Not;

const Tables& tables = designTables();

/// The steps from one tile to each tile that can be reached, by index, found without the game's own search.
std::map<int, std::size_t> breadthFirst(const WalkMap& map, TileCoord start) {
    // The start counts 0 steps, its neighbours 1, theirs 2. The result doubles as the record of
    // the tiles already seen.
    const StaggeredGrid& grid = map.grid();
    std::map<int, std::size_t> steps{{grid.tiledMapCoordToStaggeredIndex(start), 0}};
    Path queue{start};
    // The queue grows during the loop, so it is read by index and the tile is copied: push_back
    // may invalidate iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const TileCoord tile = queue[next];
        const std::size_t further = steps.at(grid.tiledMapCoordToStaggeredIndex(tile)) + 1;
        for (const TileCoord neighbour : grid.getAroundPos(tile)) {
            // Of the tiles around, only those one row up or down count as a step. The emplace
            // comes last, so a blocked tile is never recorded, and it fails for a tile seen
            // before, which keeps the first and smallest count.
            if (std::abs(neighbour.y - tile.y) == 1 && map.isWalkable(neighbour) &&
                steps.emplace(grid.tiledMapCoordToStaggeredIndex(neighbour), further).second) {
                queue.push_back(neighbour);
            }
        }
    }
    return steps;
}

void expectShortestPaths(const WalkMap& map, TileCoord start) {
    constexpr int kEveryNthTile = 17;
    for (const auto& [index, steps] : breadthFirst(map, start)) {
        // Only indexes that are multiples of 17 are compared, such as 17, 34 and 51, as each
        // comparison runs a search of its own.
        if (index % kEveryNthTile == 0) {
            // A path includes the tile it starts from, so a tile 3 steps away needs a path of 4
            // tiles.
            EXPECT_EQ(map.pathTo(start, map.grid().StaggeredIndexTiledMapCoord(index)).size(), steps + 1);
        }
    }
}

// The party must be able to walk between the start and each arrival point, and no visible enemy
// group may stand on that point or on a tile around it. Groups of other kinds are not held to
// this.
void expectSafeArrivals(const WalkMap& map, const MapPlan& plan, TileCoord start) {
    for (const auto& [index, tile] : plan.jieshou) {
        SCOPED_TRACE("arrival point " + std::to_string(index));
        EXPECT_FALSE(map.pathTo(start, tile).empty());
        for (const auto& group : plan.diren) {
            if (tables.GEnemy_groupData.at(group.id).stray_typ == StrayType::visible) {
                EXPECT_NE(group.tile, tile);
                EXPECT_THAT(map.grid().getAroundPos(group.tile), Not(Contains(tile)));
            }
        }
    }
}

void expectEveryObjectInReach(Session& game) {
    Explorer party{game};
    const WalkMap& map = party.map().walkMap();
    for (MapObject* object : game.all<MapObject>()) {
        SCOPED_TRACE(object->btn().name());
        const TileCoord tile = object->TiledMapCoord(map.grid());
        EXPECT_FALSE(map.pathNextTo(party.map().partyTile(), tile).empty());
        // canTap refuses a point outside the scene's area, so the object is brought towards the
        // middle of the screen first.
        party.lookAt(tile);
        const Node* taker = TouchRouter::nodeAt(game.scene(), object->btn().screenRect().centre());
        EXPECT_TRUE(game.canTap(object->btn()))
            << "at " << tile.x << "," << tile.y << " it lies under " << (taker != nullptr ? taker->name() : "the edge");
        // The question is opened directly and with an empty answer, so nothing starts to walk.
        // What counts is that its button doesn't reach past the height of the screen.
        object->showOkBtn(party.map().hud(), [](bool) {});
        EXPECT_LE(game.find("okBtn").screenRect().top(), kScreenSize.height);
        // This tap closes the question, as in Explorer::lookAt, before the next object has its
        // turn.
        game.tapAt({1, 1});
    }
}

std::vector<bool> floorPlan(const WalkMap& map) {
    std::vector<bool> plan;
    // Staggered indexes run from 1 up to and including tileCount.
    for (int index = 1; index <= map.grid().tileCount(); ++index) {
        plan.push_back(map.isWalkable(map.grid().StaggeredIndexTiledMapCoord(index)));
    }
    return plan;
}

/// Where a building's back walls stand: the outline that tells one interior's floor plan from another's.
std::vector<bool> shell(const TileMapData& map) {
    std::vector<bool> walls;
    // The order is row by row, and hasTile takes the column before the row.
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            walls.push_back(map.hasTile("back walls", column, row));
        }
    }
    return walls;
}

/// Paving looks walkable, so an interior's paved tile is, unless something stands on it.
void expectPavingToBeWalkable(const TileMapData& source, const WalkMap& map) {
    // The layer has to exist, because the result of find is dereferenced as it is.
    const auto layerCalled = [&](std::string_view name) -> const TileMapData::Layer& {
        return *std::ranges::find(source.layers, name, &TileMapData::Layer::name);
    };
    // A cell with tile 0 is empty, so a furniture layer counts only where it has a tile.
    const auto standsOn = [&](int index) {
        return std::ranges::any_of(source.layers, [&](const TileMapData::Layer& layer) {
            return layer.name.starts_with("furniture") && layer.cells[index].tile != 0;
        });
    };
    const TileMapData::Layer& floor = layerCalled("floor");
    for (int index = 0; index < source.rows * source.columns; ++index) {
        const unsigned tile = floor.cells[index].tile;
        // This index counts from 0, row by row, unlike the staggered one: with 7 columns, index 17
        // is column 3 of row 2.
        const TileCoord where{index % source.columns, index / source.columns};
        // Tile 0 is ruled out first, so it is never looked up among the tiles.
        if (tile != 0 && source.tiles.at(tile).picture.ends_with("pavement.png") && !standsOn(index)) {
            EXPECT_TRUE(map.isWalkable(where)) << "the paving at " << where.x << "," << where.y;
        }
    }
}

/// What a tour of every map that can be reached from the first room has found.
struct Survey {
    // Keyed by map name. A map with an entry here counts as visited.
    std::map<std::string, MapPlan> plans;
    std::set<std::vector<bool>> floorPlans;
    std::set<std::vector<bool>> shells;
    std::set<int> givers;

    void visit(Session& game) {
        const std::string name = game.game().mapEvents().curMapName();
        SCOPED_TRACE(name);
        const GameMapScene& scene = Explorer{game}.map();
        const WalkMap& map = scene.walkMap();
        TileMap& tiledMap = *game.all<TileMap>().at(0);
        const TileMapData& source = tiledMap.data();
        // Storing the plan marks the map as visited and lets visitAllBeyond look up its exits.
        const MapPlan& plan = plans[name] = readPlan(source);

        EXPECT_TRUE(source.rows % 2 == 0 && source.rows >= 44 && source.columns >= 7);
        // An insert that adds nothing means that an earlier map has the same floor plan.
        EXPECT_TRUE(floorPlans.insert(floorPlan(map)).second);
        if (isInRoom(name)) {
            EXPECT_TRUE(shells.insert(shell(source)).second) << "its walls stand where another interior's do";
            expectPavingToBeWalkable(source, map);
        }
        expectShortestPaths(map, scene.partyTile());
        expectSafeArrivals(map, plan, scene.partyTile());
        for (const auto& [giver, tile] : readObjects(source, "renwu")) {
            givers.insert(giver);
            // Most givers show only later in the story.
            if (!game.shows("giver_" + std::to_string(giver))) {
                // A giver that isn't shown gets a button on its tile, so that
                // expectEveryObjectInReach, which runs last, covers it too.
                tiledMap.addAt<TaskBtn>(kTopZ, "task_renwup2.png", TaskNpc{"task_npc4", giver})
                    .setPosition(map.grid().getPositionForStaggeredAt(tile));
            }
        }
        expectEveryObjectInReach(game);
    }

    // The named map must have been visited already, or its plan isn't found and at() throws.
    void visitAllBeyond(Session& game, const std::string& name) {
        // The recursion adds plans while this loop runs over one of them. That works because a
        // std::map leaves its other elements in place when it grows.
        for (const MapPlan::Exit& exit : plans.at(name).chuanshong) {
            // Exits lead back as well as on, so without this check the recursion wouldn't end.
            if (plans.contains(exit.mapName)) {
                continue;
            }
            game.game().mapEvents().setNextMapNameAndTargetIdx(exit.mapName, exit.targetIdx);
            game.stage().replaceScene<GameMapScene>(game.context());
            game.step();
            // A dialogue may be open on arrival and would lie over the map. Without one, agree
            // does nothing.
            Explorer{game}.agree();
            visit(game);
            visitAllBeyond(game, exit.mapName);
        }
    }

    // The pointer to member picks which list of the plans to gather. An id that is placed on
    // several maps appears once.
    [[nodiscard]] std::set<int> placed(std::vector<MapPlan::Object> MapPlan::*group) const {
        std::set<int> ids;
        for (const auto& [name, plan] : plans) {
            for (const MapPlan::Object& object : plan.*group) {
                ids.insert(object.id);
            }
        }
        return ids;
    }
};

void expectExitsToJoinBothWays(const Survey& world) {
    for (const auto& [name, plan] : world.plans) {
        for (const MapPlan::Exit& exit : plan.chuanshong) {
            SCOPED_TRACE(name + " to " + exit.mapName);
            // at() throws if an exit names a map that the tour hasn't stored.
            const MapPlan& beyond = world.plans.at(exit.mapName);
            // An exit from map_1001.tmx to map_2.tmx with target 1001 would need an arrival point
            // 1001 on map_2.tmx, and an exit there that names map_1001.tmx.
            EXPECT_THAT(beyond.jieshou, Contains(testing::Field(&MapPlan::Object::id, exit.targetIdx)));
            EXPECT_THAT(beyond.chuanshong, Contains(testing::Field(&MapPlan::Exit::mapName, name)));
        }
    }
}

void expectTheTablesToBePlaced(const Survey& world) {
    const std::set<int> kinds = world.placed(&MapPlan::caiji), groups = world.placed(&MapPlan::diren);
    for (const CollectionRow& kind : tables.GCollectionData) {
        EXPECT_THAT(kinds, Contains(kind.id));
    }
    for (const EnemyGroupRow& group : tables.GEnemy_groupData) {
        // Only groups of the hiddenZone kind have to be on a map; a group of another kind passes
        // unplaced.
        EXPECT_TRUE(group.stray_typ != StrayType::hiddenZone || groups.contains(group.id)) << "zone " << group.id;
    }
    for (const TaskRow& task : tables.GTaskData) {
        // A task may lack either giver, and then there is nothing to find for it.
        for (const auto& giver : {task.acceptnpc, task.reachnpc}) {
            EXPECT_TRUE(!giver || world.givers.contains(giver->id)) << "task " << task.id;
        }
    }
    // This check goes the other way, from the maps to the table: at() throws for a placed box
    // without a row, and a row without items fails.
    for (const int box : world.placed(&MapPlan::xiangzi)) {
        EXPECT_FALSE(tables.GSupply_boxData.at(box).items.empty()) << "box " << box;
    }
}

TEST(World, EveryMapAndAllThatIsOnItCanBeReachedFromTheFirstRoom) {
    Session game{saveWith(pastTheGuide, atTime(2, 10))};
    EXPECT_EQ(Explorer{game}.map().partyTile(), (TileCoord{6, 18}));
    Survey world;
    world.visit(game);
    // The name has to be the one that visit has just stored for the first room.
    world.visitAllBeyond(game, "map_1001.tmx");

    // A map that has a row in the table but no way in makes the tour come up short.
    EXPECT_EQ(world.plans.size(), tables.GMap_messageData.size());
    expectExitsToJoinBothWays(world);
    expectTheTablesToBePlaced(world);
}

} // namespace
} // namespace tolvane
