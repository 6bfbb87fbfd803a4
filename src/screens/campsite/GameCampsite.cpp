/*
 * Builds the campsite scene, ties its buttons to the screens they open, and keeps clock dial and
 * rain up to date. Entering marks this scene as the place to resume, brings the weather up to date
 * and saves, in that order, so that the save holds both. The tide check is switched on last, after
 * which any advance of the clock made from a screen here can start a tide.
 */
#include "screens/campsite/GameCampsite.h"

#include "rules/Game.h"
#include "screens/campsite/CarportLayer.h"
#include "screens/campsite/DefenseLayer.h"
#include "screens/campsite/DispatchLayer.h"
#include "screens/campsite/GoOutLayer.h"
#include "screens/campsite/ResidenceLayer.h"
#include "screens/common/Rain.h"
#include "screens/common/SoundManager.h"
#include "screens/common/SystemLayer.h"
#include "screens/common/ZOrder.h"
#include "screens/crafting/MakeLayer.h"
#include "screens/crafting/WarehouseLayer.h"
#include "screens/inventory/Backpack.h"
#include "screens/tasks/TaskLayer.h"

namespace tolvane {
namespace {

constexpr double kRefreshSeconds = 0.3;

} // namespace

GameCampsite::GameCampsite(Stage& stage, Context& context)
    : Scene(stage), context_(context), layout_(add<Layout>("csd/GameCampsite.csb")), dial_(layout_, context.game) {
    Game& game = context.game;
    game.data().playInScene = PlayScene::GameCampsite;
    game.uiRegistry().clear();
    context.sounds.playBGM("mapBg");
    addAt<Sprite>(-1, "yindi.jpg").setPosition(kScreenCentre);
    wireButtons();
    refreshRain();
    game.save();
    // Null if no task is to be told here.
    if (TaskProgress* chain = game.tasks().findTaskToldAtCampsite()) {
        addAt<TaskLayer>(GAMEMAP_TASK_ICON_Z, context, *chain);
    }
    setUpdating(true);
    game.clock().setZombieTideCheck(true);
}

void GameCampsite::update(double seconds) {
    secondsSinceRefresh_ += seconds;
    // Looks at the clock about three times a second instead of every frame. Repeated calls within
    // one game hour don't roll the weather again.
    if (secondsSinceRefresh_ > kRefreshSeconds) {
        secondsSinceRefresh_ = 0;
        dial_.redraw();
        refreshRain();
    }
}

// Ties a button to a screen that is created anew at each click. The extra arguments are captured
// by value, since the click comes after this call has returned.
template <class Layer, class... Arguments>
void GameCampsite::opens(std::string_view button, int z, Arguments... arguments) {
    onClick(layout_.find(button), context_.sounds,
            [this, z, arguments...] { addAt<Layer>(z, context_, arguments...); });
}

void GameCampsite::wireButtons() {
    opens<WarehouseLayer>("warehouse", kScreenZ);
    opens<ResidenceLayer>("housing", kScreenZ);
    opens<SystemLayer>("system", kScreenZ);
    // Workshop, kitchen and the make button share one screen class; the type passed along tells
    // them apart.
    opens<MakeLayer>("workhouse", kTopZ, MakeType::workShop);
    opens<MakeLayer>("kitchen", kTopZ, MakeType::kitchen);
    opens<MakeLayer>("makeBtn", kTopZ, MakeType::map);
    opens<DispatchLayer>("dispatch", kTopZ);
    opens<DefenseLayer>("defense", kTopZ);
    opens<CarportLayer>("carport", kTopZ);
    opens<GoOutLayer>("outBtn", kTopZ);
    opens<Backpack>("backpackBtn", GAMEMAP_BACKPACK_Z);
}

void GameCampsite::refreshRain() {
    showRain(*this, context_.game.clock().isRainning());
}

} // namespace tolvane
