/*
 * Photographs the maps, the walks and confirm buttons on them, the party's state, the weather and
 * the tasks. Most sessions start from a save past the guide that arrives at a chosen point of a
 * chosen map, and an Explorer then points at or uses what stands there. The task shots begin with
 * a brand-new game instead, as only that one shows the guide.
 */
#include "Gallery.h"

#include "engine/ui/Button.h"
#include "screens/map/MapObject.h"
#include "support/Explorer.h"

namespace tolvane {
namespace {

void placeShots(Gallery& gallery) {
    // Each map, with one of its arrival points.
    const std::vector<std::pair<int, int>> places{
        {2, 1001},   {3, 1005},   {4, 1008},   {5, 1011},   {6, 1014},   {101, 1017}, {102, 1020},
        {103, 1022}, {104, 1025}, {105, 1027}, {201, 1029}, {202, 1032}, {203, 1034}, {204, 1037},
        {205, 1039}, {1002, 1},   {1004, 1},   {1005, 1},   {1008, 1},   {1011, 1},   {1014, 1},
        {1017, 1},   {1021, 1},   {1025, 1},   {1029, 1},   {1033, 1},   {1040, 1}};
    for (const auto& [number, arrival] : places) {
        const std::string name = std::to_string(number);
        // A new session for each map, since the place of arrival is part of the save.
        Session game{saveWith(pastTheGuide, atTime(2, 10), arrivingAt("map_" + name + ".tmx", arrival))};
        Explorer{game}.agree();
        gallery.shoot(game, name);
    }
}

void walkShots(Gallery& gallery) {
    Session game{saveWith(pastTheGuide, atTime(2, 10), arrivingAt("map_2.tmx", 1001))};
    Explorer party{game};
    const TileCoord start = party.map().partyTile();
    party.pointAt(TileCoord{start.x + 1, start.y + 7});
    gallery.shoot(game, "path");
    for (const std::string object : {"box", "collect_1", "zombie_101", "giver_101", "campsite", "exit_map_1002.tmx",
                                     "exit_map_3.tmx", "exit_map_4.tmx", "exit_map_5.tmx"}) {
        // Taps the corner first to clear the last confirm button, so that each shot shows only its
        // own.
        game.tapAt({1, 1});
        party.pointAt(party.nearest(object));
        // Cuts the name at the first dot: exit_map_3.tmx gives confirm-exit_map_3. A name without
        // a dot, such as box, stays whole, because find returns npos.
        gallery.shoot(game, "confirm-" + object.substr(0, object.find('.')));
    }
    game.tapAt({1, 1});
    party.use("box");
    gallery.shoot(game.wait(1), "searching");

    // The first session is still busy with the box, so the journey starts in a new one, at another
    // arrival point.
    Session road{saveWith(pastTheGuide, atTime(2, 10), arrivingAt("map_2.tmx", 3))};
    Explorer{road}.use("exit_map_3.tmx");
    gallery.shoot(road, "travel");
}

/// The confirm buttons of a walk and of a task giver that stand at the edges of the screen and under the HUD.
void bubbleShots(Gallery& gallery) {
    const std::array<std::pair<const char*, Vec2>, 4> places{
        {{"right", {1070, 900}}, {"left", {10, 900}}, {"under-tasks", {985, 1540}}, {"under-banner", {700, 1690}}}};
    // Two kinds of button at four places make eight shots, each from a new session because the map
    // is shifted by hand.
    for (const bool isWalk : {false, true}) {
        for (const auto& [where, point] : places) {
            Session game{saveWith(pastTheGuide, atTime(2, 10), arrivingAt("map_2.tmx", 1001))};
            Explorer party{game};
            MapObject& giver = party.nearest("giver_101");
            const TileCoord start = party.map().partyTile();
            const TileCoord tile{start.x + 1, start.y + 7};
            // Has to come before the positions are read below, because it moves the view.
            party.lookAt(start);
            Node& tiledMap = *giver.parent();
            const Vec2 from = isWalk ? party.map().screenPointOf(tile) : giver.btn().screenRect().centre();
            // Shifts the whole map so that the tile or the giver's button lands on the wanted
            // point. If it is at (600, 1000) and should be at (1070, 900), the map moves by (470,
            // -100).
            tiledMap.setPosition(tiledMap.position() + point - from);
            // The tile now lies under the point, so tapping there picks it as the walk's goal; the
            // giver is tapped through his own button.
            isWalk ? game.tapAt(point) : game.tap(giver.btn());
            gallery.shoot(game, std::string{isWalk ? "walk-" : "giver-"} + where);
        }
    }
}

/// The ranger has fallen, dry; the courier is starving.
void partyShots(Gallery& gallery) {
    // The needs are written into the save, so the session shows them from its start.
    Session game{saveWith(pastTheGuide, atTime(2, 10), arrivingAt("map_2.tmx", 1001), [](Game& start) {
        start.party().getFightRoleDataForIndex(0).getAttribute().food = 0;
        RoleAttributes& ranger = start.party().getFightRoleDataForIndex(1).getAttribute();
        ranger.hp = ranger.food = ranger.water = 0;
    })};
    gallery.shoot(game, "fallen-and-starving");
}

void weatherShots(Gallery& gallery) {
    Session rain{saveWith(pastTheGuide, atTime(2, 10), arrivingAt("map_3.tmx", 1005), inTheRain)};
    gallery.shoot(rain.wait(3), "rain");
    // Same rain and same wait as above, but at 23 hours instead of 10, which makes it the night
    // shot.
    Session night{saveWith(pastTheGuide, atTime(2, 23), arrivingAt("map_2.tmx", 1002), inTheRain)};
    gallery.shoot(night.wait(3), "rainy-night");
}

void taskShots(Gallery& gallery) {
    // Without a save the game starts from the beginning, with the guide still to be heard.
    Session first;
    gallery.shoot(first, "guide");
    // The guide has to be heard out before the fight button can be tapped for the first room.
    Explorer{first}.listen();
    gallery.shoot(first, "guide-end");
    gallery.shoot(first.tap("fightBtn"), "first-room");
    gallery.shoot(first.tap("taskBtn"), "list-empty");

    Session game{saveWith(pastTheGuide, atTime(2, 10), arrivingAt("map_2.tmx", 1001),
                          atTask(10006, TASK_STATE::accepted), atTask(10007, TASK_STATE::accepted))};
    gallery.shoot(game.tap("taskBtn"), "list");
    // Closes the task list, which would otherwise lie over the map when the giver is used.
    game.tapAt(kScreenCentre);
    Explorer{game}.use("giver_101").listen();
    gallery.shoot(game, "battle-offer");
}

} // namespace

void mapShots(Gallery& gallery) {
    gallery.series("map-place", [&] { placeShots(gallery); });
    gallery.series("map-walk", [&] { walkShots(gallery); });
    gallery.series("map-bubble", [&] { bubbleShots(gallery); });
    gallery.series("map-party", [&] { partyShots(gallery); });
    gallery.series("map-weather", [&] { weatherShots(gallery); });
    gallery.series("map-task", [&] { taskShots(gallery); });
}

} // namespace tolvane
