#pragma once

#include "rules/Outfit.h"
#include "rules/TestGame.h"
#include "rules/combat/Battle.h"
#include "rules/combat/Corridor.h"

#include <deque>

namespace tolvane {

/// Notes what a member's page is told.
struct NotedPage : RoleView {
    void updateBloodBar(double) override {}
    void showGrayHead() override { isGrey = true; }
    void playAttackAni(PortraitAnimation kind) override { animations.push_back(kind); }
    Rect getRoleRect() const override { return rect; }
    void updateWuqiSelect(const BulletLogic&) override {}
    void updateBulletInfo(const BulletLogic&) override {}
    void showBulletIsEmpty() override { ++emptyNotices; }
    void showChangeBulletting(double, std::function<void()> onReloaded) override { endReload = std::move(onReloaded); }

    Rect rect;
    bool isGrey = false;
    int emptyNotices = 0;
    std::vector<PortraitAnimation> animations;
    std::function<void()> endReload;
};

/// Stands in for all the monsters.
struct UnseenFigure : MonsterView {
    void showState(Vec2, double, double) override {}
    void loop(std::string_view) override {}
    void play(std::string_view, std::string_view) override {}
    void setPace(double share) override { pace = share; }
    void setReddened(bool) override {}
    void showHpBar(bool) override {}
    void showIcon(StatusIcon, bool) override {}
    void showEffect(const std::string&, Vec2) override {}
    void die(std::string_view) override {}

    double pace = 1;
};

/// A battle without a scene and with an empty corridor, in a new game after some changes.
class TestBattle : private BattleView {
public:
    static constexpr int kWalker = 1;  ///< 110 hit points, speed 3, strikes for 13 every 3 s
    static constexpr int kFatty = 3;   ///< 2000 hit points, speed 2
    static constexpr int kFighter = 1; ///< the position of the member in the front row

    explicit TestBattle(const auto&... changes) {
        (changes(game), ...);
        game.mapEvents().setFightZombieData(FightRecord{1024});
        battle_.emplace(game, static_cast<BattleView&>(*this));
    }

    Battle* operator->() { return &*battle_; }
    Battle& operator*() { return *battle_; }

    Role& member(std::size_t position) { return *members_.at(position); }
    double hpOf(std::size_t position) { return game.member(position).getAttribute().hp; }

    /// A monster that has been measured, and that moves from the next tick on.
    Monster& spawn(int kind, double distance, double x = kScreenCentre.x) {
        Monster& monster = battle_->getEntityManager().createMons(kind, {x, corridor::yAt(distance)});
        tick(2);
        return monster;
    }

    /// The same, but it neither walks nor strikes nor flinches.
    Monster& spawnDummy(double distance, double x = kScreenCentre.x) {
        Monster& monster = battle_->getEntityManager().createMons(kFatty, {x, corridor::yAt(distance)});
        send(monster.id, StateEnum::unconscious{1000});
        tick(2);
        return monster;
    }

    void send(int id, EntityMessage message) { game.Dispatch().dispatchMessage(std::nullopt, id, std::move(message)); }

    Battle::Standing tick(int ticks = 1) {
        Battle::Standing standing{};
        while (ticks-- > 0) {
            standing = battle_->tick(1.0 / 60);
        }
        return standing;
    }

    /// Of the next ticks, counted from 1, those in which the value changes.
    std::vector<int> ticksThatChange(const auto& value, int ticks) {
        std::vector<int> changed;
        for (int number = 1; number <= ticks; ++number) {
            const auto before = value();
            tick();
            if (value() != before) {
                changed.push_back(number);
            }
        }
        return changed;
    }

    TestGame game;
    std::deque<NotedPage> pages;
    UnseenFigure figure;
    std::vector<std::string> sounds;
    int trapsShown = 0;
    const Monster* locked = nullptr;

private:
    RoleView& addRoleView(Role& role) override {
        members_.push_back(&role);
        pages.emplace_back().rect = {360.0 * (role.id - 1), 200, 300, 300};
        return pages.back();
    }
    MonsterView& addMonsterView(const Monster&) override { return figure; }
    void playSound(const std::string& name) override { sounds.push_back(name); }
    void addItemEffect(const ItemRow&, Vec2, double) override {}
    std::function<void()> addTrap(const ItemRow&, Vec2) override {
        ++trapsShown;
        return [this] { --trapsShown; };
    }
    const Monster* getSelectTarget() const override { return locked; }

    std::vector<Role*> members_;
    std::optional<Battle> battle_;
};

/// No member ever strikes: none has the agility to swing a weapon.
inline void peaceful(Game& game) {
    for (RoleData& survivor : game.party().getFightRoleData()) {
        survivor.getAttribute().agile = 0;
    }
}

/// Only the member in the front row strikes, with an agility of 10.
inline void fighterAlone(Game& game) {
    peaceful(game);
    game.party().getFightRoleDataForIndex(TestBattle::kFighter).getAttribute().agile = 10;
}

} // namespace tolvane
