#pragma once

#include "base/Random.h"
#include "base/WallClock.h"
#include "rules/messages/MessageDispatcher.h"
#include "rules/messages/UIMessageDispatcher.h"
#include "rules/party/RoleDataManager.h"
#include "rules/save/GameDataStorage.h"
#include "rules/tables/Attributes.h"
#include "rules/world/MapEventManager.h"
#include "rules/world/TaskData.h"
#include "rules/world/TimeSystemManager.h"

namespace tolvane {

/// The one owner of the saved state and of the seven services that work on it. Rules and screens get it by reference.
/// Whatever it hands out stays valid through a new game, since the old screens are still up then.
class Game {
public:
    /// Takes up `data`, which is what the storage loaded, fills in what it lacks, and saves.
    Game(const Tables& tables, GameDataStorage& storage, GameData data, WallClock wallClock);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    [[nodiscard]] const Tables& tables() const { return tables_; }
    [[nodiscard]] GameData& data() { return data_; }
    [[nodiscard]] const GameData& data() const { return data_; }
    [[nodiscard]] Random& random() { return random_; }

    [[nodiscard]] const UIMessageDispatcher& ui() const { return ui_; }
    [[nodiscard]] UIEntityManager& uiRegistry() { return uiRegistry_; }
    [[nodiscard]] MessageDispatcher& Dispatch() { return dispatch_; }
    [[nodiscard]] TaskData& tasks() { return tasks_; }
    [[nodiscard]] TimeSystemManager& clock() { return clock_; }
    [[nodiscard]] const TimeSystemManager& clock() const { return clock_; }
    [[nodiscard]] RoleDataManager& party() { return party_; }
    [[nodiscard]] const RoleDataManager& party() const { return party_; }
    [[nodiscard]] MapEventManager& mapEvents() { return mapEvents_; }
    [[nodiscard]] const MapEventManager& mapEvents() const { return mapEvents_; }

    // Short ways to what the party holder has.
    [[nodiscard]] BackpackData& pack() { return party_.getPackData(); }
    [[nodiscard]] const BackpackData& pack() const { return party_.getPackData(); }
    [[nodiscard]] WarehoursData& warehouse() { return party_.getWarehoursData(); }
    [[nodiscard]] const WarehoursData& warehouse() const { return party_.getWarehoursData(); }
    [[nodiscard]] CompsiteData& campsite() { return party_.getCompsiteDate(); }
    [[nodiscard]] const CompsiteData& campsite() const { return party_.getCompsiteDate(); }

    void save() { storage_.saveData(data_); }

    /// Seeds the generator with the last seven digits of the wall clock's seconds, read backwards.
    void reseedFromClock();

    /// Lets a piece of work take its time: steps the clock, which saves, and brings the map's HUD and the party's needs
    /// up to date. Returns whether a tide has started.
    bool spendTime(int minutes);

    /// Spends a revival, of which one must be left: every member gets up fed and healed, in half spirits. Saves.
    void revive();

    /// Throws the game away and starts a new one, which resumes at the campsite until a scene says otherwise. Saves.
    void resetToNewGame();

private:
    void startServices();

    const Tables& tables_;
    GameDataStorage& storage_;
    WallClock wallClock_;
    Random random_;
    GameData data_;
    GameData abandoned_; ///< the game before the last reset, whose records its screens may still point at

    UIEntityManager uiRegistry_;
    UIMessageDispatcher ui_{uiRegistry_};
    MessageDispatcher dispatch_;
    MapEventManager mapEvents_{tables_, data_, storage_};
    TimeSystemManager clock_{tables_, data_, storage_, mapEvents_, random_};
    TaskData tasks_{tables_, data_, clock_};
    RoleDataManager party_{tables_, data_, ui_};
};

} // namespace tolvane
