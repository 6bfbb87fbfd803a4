/*
 * Stages a fight: the constructor builds the HUD and the `Battle`, which calls back through
 * `BattleView` for its figures, sounds and effects. Each frame `tick()` advances the battle and
 * then brings the display up to date. A win, a loss or a retreat goes through `endFight()`, which
 * stops the updates, so a fight has only one outcome. After that the scene changes, or the defeat
 * screen takes over.
 */
#include "screens/combat/MainScene.h"

#include "engine/graphics/Resources.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Stage.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "rules/combat/Outcomes.h"
#include "screens/combat/DefenseAdjunction.h"
#include "screens/combat/MonsterFigure.h"
#include "screens/combat/PlayerUICtr.h"
#include "screens/combat/TouchZombieCtr.h"
#include "screens/common/Rain.h"
#include "screens/common/ReliveLayer.h"
#include "screens/common/SoundManager.h"
#include "screens/common/ZOrder.h"
#include "screens/inventory/PickUpLayer.h"

namespace tolvane {
namespace {

constexpr double kLootDelaySeconds = 1.5;
constexpr double kLostTideSeconds = 1;
/// Leaves room for the pictures of used items between two monsters.
constexpr int kMonsterZStep = 5;

// The fight record must be set, or `value()` throws. A map that isn't in the tables yields no
// backdrop, and the scene then goes without one.
std::optional<std::string> backdropOf(const Game& game) {
    if (game.mapEvents().getFightZombieData().value().isZombieTide) {
        return "city_day.jpg";
    }
    const MapRow* map = game.tables().findMap(game.mapEvents().curMapName());
    return map ? std::optional{map->fightday_backdrop} : std::nullopt;
}

} // namespace

// Members are initialised in the order of their declaration. `setTheScene()` runs for `hud_`, so
// it may use `context_` but nothing declared after `hud_`. It also loads the sprite sheets before
// `animations_` is built.
MainScene::MainScene(Stage& stage, Context& context)
    : Scene(stage),
      context_(context),
      skeletons_(stage.resources()),
      hud_(setTheScene()),
      animations_(stage.resources(), context.game.tables().GFramesData),
      mainUICtr_(hud_, animations_, [this] { return retreat(); }),
      battle_(context.game, *this),
      distanceBar_(hud_.find("distanceBar"), battle_.distances()),
      touchZombieCtr_(add<TouchZombieCtr>(battle_.getEntityManager())) {
    startWaves();
    mainUICtr_.updateZombieNum(battle_.zombleTotalNum());
    // Has to follow `setTheScene()`, which clears the registry.
    context.game.uiRegistry().registerEntity(mainUICtr_, receivers::MainUICtr, lifeline());
    // `isOver()` is read from this flag, so the fight counts as running from here on.
    setUpdating(true);
    showRain(*this, context.game.clock().isRainning());
    if (battle_.isZombieTide()) {
        towers_ = add<DefenseAdjunction>(battle_);
        mainUICtr_.forbidRetreat();
    }
    context.sounds.playBGM("mainbg");
}

Node& MainScene::setTheScene() {
    context_.game.uiRegistry().clear();
    for (const char* sheet :
         {"frames/frames1", "frames/frames2", "frames/frames3", "equip_icon", "equip_icon1", "gameScene", "common"}) {
        stage().resources().loadSheet(sheet);
    }
    context_.sounds.stopBGM();
    if (const auto backdrop = backdropOf(context_.game)) {
        add<Sprite>("bg/" + *backdrop).setName("backdrop").setPosition(kScreenCentre);
    }
    return addAt<Layout>(ROOTNODE_Z, "csd/gameScene.csb");
}

// The first wave comes at once and the rest at intervals. Of three waves, two are left after the
// first call, so the action repeats twice.
void MainScene::startWaves() {
    battle_.spawnWave();
    if (battle_.wavesLeft() == 0) {
        return;
    }
    auto wave = act::sequence(act::delay(battle_.group().appear_time), act::call([this] { battle_.spawnWave(); }));
    waves_ = run(act::repeat(std::move(wave), battle_.wavesLeft()));
}

// A lost fight ends before the display is touched. A won one ends after it, so that the last frame
// shows the final state, as no further tick will.
void MainScene::tick(double seconds) {
    const Battle::Standing standing = battle_.tick(seconds);
    mainUICtr_.updateZombieNum(battle_.zombleTotalNum());
    if (standing == Battle::Standing::lost) {
        lose();
        return;
    }
    distanceBar_.Update();
    // Must come before the item effects, which take their z from the figures.
    orderMonsters();
    itemEffects_.Update(battle_.distances());
    if (standing == Battle::Standing::won) {
        win();
    }
}

// The list runs from the farthest to the nearest, so nearer monsters cover those behind: with
// three of them, z is `MONSTER_Z` plus 5, 10 and 15.
void MainScene::orderMonsters() {
    int z = MONSTER_Z;
    for (const DistanceList::Entry& entry : battle_.distances().getDistanceList()) {
        MonsterFigure::of(*entry.monster).setZ(z += kMonsterZStep);
    }
}

// Shuts off whatever could still act on the battle once it is decided: ticks, coming waves, the
// controls, an open aiming and the towers with their volleys.
void MainScene::endFight() {
    setUpdating(false);
    stop(waves_);
    mainUICtr_.shutDown();
    aiming_.close();
    if (towers_) {
        towers_->remove();
    }
}

// The win is noted at once, but the loot is gathered after the delay and `concludeWin()` waits
// until the loot layer calls back. The time scale, too, is reset only then, while the other
// outcomes reset it immediately.
void MainScene::win() {
    endFight();
    noteWin(battle_);
    after(kLootDelaySeconds, [this] {
        // Kept in a member because the layer goes on using it after this callback has returned.
        loot_ = collectSpoils(battle_);
        addAt<PickUpLayer>(PICK_LAYER, context_, loot_, [this] {
            concludeWin(battle_);
            stage().setTimeScale(1);
            leaveForOrigin();
        });
    });
}

// An ordinary defeat stays in this scene under the defeat screen. A lost tide is recorded,
// announced and left after a second.
void MainScene::lose() {
    endFight();
    stage().setTimeScale(1);
    if (!battle_.isZombieTide()) {
        showDefeatScreen(*this, context_);
        return;
    }
    loseTide(context_.game);
    GUtils::showPrompt(stage(), TEXTS::zombie_tide_defense_fail);
    after(kLostTideSeconds, [this] { leaveForOrigin(); });
}

// A refusal changes nothing and the fight goes on; the result tells the HUD which it was. Success
// always leads to the map, not to the scene from which the fight began.
bool MainScene::retreat() {
    if (!tryRetreat(battle_)) {
        return false;
    }
    endFight();
    stage().setTimeScale(1);
    context_.changeScene(SceneName::GameMapScene);
    return true;
}

void MainScene::leaveForOrigin() {
    context_.changeScene(sceneNamed(context_.game.data().playInScene));
}

const Monster* MainScene::getSelectTarget() const {
    return touchZombieCtr_.getSelectTarget();
}

// All portraits share one `aiming_`, so calling `show()` on it for one member ends the aiming of
// another.
RoleView& MainScene::addRoleView(Role& role) {
    return hud_.addAt<PlayerUICtr>(ROLE_Z, context_, hud_, role, aiming_);
}

// Figures are added to the scene itself, like the item effects, so that their z values can be
// compared.
MonsterView& MainScene::addMonsterView(const Monster& monster) {
    return add<MonsterFigure>(monster.row().res, skeletons_, animations_);
}

void MainScene::playSound(const std::string& name) {
    context_.sounds.playEffect(name);
}

void MainScene::addItemEffect(const ItemRow& item, Vec2 point, double seconds) {
    itemEffects_.addItemEffect(item, point, seconds);
}

// The trap stays until the returned function is called, which may happen only once, as it holds a
// plain reference to the sprite. The item must have a `belt_res`, whereas `addItemEffect()` skips
// items without one.
std::function<void()> MainScene::addTrap(const ItemRow& item, Vec2 point) {
    Node& trap = add<Sprite>(item.belt_res.value()).setName(item.res).setPosition(point);
    return [&trap] { trap.remove(); };
}

} // namespace tolvane
