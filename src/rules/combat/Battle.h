#pragma once

#include "rules/combat/BattleView.h"
#include "rules/combat/DistanceList.h"
#include "rules/combat/PropItemsDeal.h"

namespace tolvane {

class Game;

/// One fight against the group of the game's fight record: the party, the waves, and the tick that moves them all.
/// Everything is visited in a fixed order, so a fight replays exactly from its seed.
class Battle {
public:
    enum class Standing { undecided, won, lost };

    /// Lines the party up. The corridor is empty until the first wave is spawned.
    Battle(Game& game, BattleView& view);

    [[nodiscard]] Game& game() const { return game_; }
    [[nodiscard]] BattleView& view() const { return view_; }
    [[nodiscard]] const EnemyGroupRow& group() const { return group_; }
    [[nodiscard]] bool isZombieTide() const { return isZombieTide_; }
    /// The monsters still to be killed, with those of the waves to come.
    [[nodiscard]] int zombleTotalNum() const { return zombleTotalNum_; }

    [[nodiscard]] EntityManager& getEntityManager() { return entities_; }
    [[nodiscard]] const EntityManager& getEntityManager() const { return entities_; }
    [[nodiscard]] const DistanceList& distances() const { return distances_; }
    [[nodiscard]] BulletManager& bulletManager() { return bulletManager_; }
    [[nodiscard]] PropItemsDeal& getPropItemsDeal() { return usedItems_; }

    [[nodiscard]] int wavesLeft() const { return static_cast<int>(group_.group_number.size() - nextWave_); }
    void spawnWave();

    /// One frame of the fight, `seconds` long by the speed button. It is not to be called again once that is decided.
    [[nodiscard]] Standing tick(double seconds);

    /// Plays the sound of a weapon or an item, if that has one.
    void playSound(const std::optional<std::string>& name) const;

private:
    void updateMonsters();
    void updateMembers(double seconds);

    Game& game_;
    BattleView& view_;
    const EnemyGroupRow& group_;
    bool isZombieTide_;
    int zombleTotalNum_;
    std::size_t nextWave_ = 0;
    BulletManager bulletManager_;
    EntityManager entities_{*this};
    DistanceList distances_;
    PropItemsDeal usedItems_{*this};
};

} // namespace tolvane
