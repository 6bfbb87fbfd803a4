/*
 * Holds the tables of gear and camp strength that the trials are played with, puts such gear on
 * the party of a game, and checks that the assumptions can be met. The lookups hand out table
 * entries by tier or tide, and tideLoadOut derives a variant from them. fitOut goes through the
 * pack and the game's own equipping, so a combination that the rules refuse ends in an exception.
 * The report then compares every item with what the atlas offers by that tier, and the camp's
 * defenders with the people rescued.
 */
#include "LoadOuts.h"

#include "Atlas.h"
#include "Sections.h"
#include "playthrough/player/Goods.h"
#include "rules/TestGame.h"
#include "rules/party/Wearing.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

using namespace goods;

// Has to stay above kLastStand, which copies it: the objects of one source file are initialised in
// the order of their definitions.
const std::vector<IdCount> kFullBelt{{kFirstAidKit, 5}, {kSatchelCharge, 5}, {kMolotov, 5}, {kGrenade, 5}};

// clang-format off
/// The courier, the ranger in front, the student; then the rounds. What isn't named stays as in the starting kit.
const LoadOut kLoadOuts[Atlas::kTiers + 1] = {
    {},
    {{{{{kSpikedClub}, {}},
       {{kSpikedClub, kHardHat, kWorkGloves, kStrawShoes}, {{kBandage, 3}}},
       {{kSickle}, {}}}},
     {}},
    {{{{{kMachete, kHardHat}, {{kSalve, 2}}},
       {{kSpear, kLeatherArmour, kHardHat, kWorkGloves, kStrawShoes}, {{kSalve, 2}}},
       {{kPistol, kSickle}, {}}}},
     {{kPistolRounds, 30}}},
    {{{{{kFireAxe, kLeatherArmour, kHardHat}, {{kSalve, 2}, {kGrenade, 2}}},
       {{kHuntingRifle, kLeatherArmour, kHardHat, kTacticalGloves, kArmyBoots}, {{kSalve, 2}}},
       {{kPistol, kSickle, kLeatherArmour}, {}}}},
     {{kPistolRounds, 40}, {kRifleRounds, 40}}},
    {{{{{kRevolver, kMachete, kLeatherArmour, kHardHat}, {{kFirstAidKit, 2}, {kGrenade, 2}}},
       {{kShotgun, kFlakJacket, kHardHat, kTacticalGloves, kArmyBoots}, {{kSalve, 2}}},
       {{kPistol, kSickle, kLeatherArmour}, {}}}},
     {{kPistolRounds, 80}, {kShells, 40}}},
    {{{{{kChainsaw, kFlakJacket, kHardHat}, {{kFirstAidKit, 2}, {kGrenade, 3}}},
       {{kShotgun, kFlakJacket, kRiotHelmet, kTacticalGloves, kArmyBoots}, {{kFirstAidKit, 2}}},
       {{kRevolver, kSickle, kLeatherArmour, kHardHat}, {}}}},
     {{kPistolRounds, 60}, {kShells, 50}}},
    {{{{{kAssaultRifle, kFlakJacket, kRiotHelmet}, {{kFirstAidKit, 2}, {kGrenade, 3}}},
       {{kShotgun, kFlakJacket, kRiotHelmet, kTacticalGloves, kArmyBoots}, {{kFirstAidKit, 2}}},
       {{kSubmachineGun, kSickle, kFlakJacket, kHardHat}, {}}}},
     {{kPistolRounds, 120}, {kShells, 50}, {kRifleRounds, 160}}},
    {{{{{kMachineGun, kAlloyArmour, kRiotHelmet, kTacticalBelt}, {{kFirstAidKit, 3}, {kSatchelCharge, 3}}},
       {{kSniperRifle, kAlloyArmour, kRiotHelmet, kTacticalGloves, kArmyBoots, kTacticalBelt}, {{kFirstAidKit, 3}}},
       {{kSubmachineGun, kSickle, kFlakJacket, kRiotHelmet}, {}}}},
     {{kPistolRounds, 150}, {kRifleRounds, 50}, {kMachineGunRounds, 450}}}};

// Differs from the load-out after tier 7 in the full belts, in gloves, boots and tactical belts
// for those who lack them there, and in more rounds.
const LoadOut kLastStand =
    {{{{{kMachineGun, kAlloyArmour, kRiotHelmet, kTacticalGloves, kArmyBoots, kTacticalBelt}, kFullBelt},
       {{kSniperRifle, kAlloyArmour, kRiotHelmet, kTacticalGloves, kArmyBoots, kTacticalBelt}, kFullBelt},
       {{kSubmachineGun, kSickle, kFlakJacket, kRiotHelmet, kTacticalGloves, kArmyBoots, kTacticalBelt}, kFullBelt}}},
     {{kPistolRounds, 300}, {kRifleRounds, 100}, {kMachineGunRounds, 800}}};

/// The student wears the pistol in her second hand, behind the pan that she fights with.
const LoadOut kNewcomer{{{{{kHuntingRifle}, {}},
                          {{kCrowbar, kBaseballBat}, {{kGrenade, 3}}},
                          {{kFryingPan, kPistol}, {}}}},
                        {{kPistolRounds, 50}, {kRifleRounds, 14}}};
// clang-format on

/// By tide, from the first. Each later tide finds `kRecruits` more defenders, until the post is full.
constexpr Readiness kReadiness[] = {{1, 1, 4},  {2, 2, 10}, {3, 3, 16}, {4, 3, 20}, {4, 3, 24},
                                    {5, 4, 36}, {5, 4, 44}, {6, 4, 44}, {6, 5, 54}, {7, 5, 60}};
constexpr int kRecruits = 3;

// An impossible load-out is an error in the tables above, so it stops the run instead of counting
// as a missed target.
void require(bool isPossible, const Game& game, int id) {
    if (!isPossible) {
        throw std::runtime_error{"the party can't take " + game.tables().goods(id).name};
    }
}

// Equipping works on an index in the pack, so the item is put there first and then looked up by
// its id. A result other than 0 from addData, or any from equip that tests true, counts as a
// refusal.
void wear(Game& game, int id) {
    require(game.pack().addData({id}, 1) == 0, game, id);
    require(!equip(game, game.pack().getDatasForId(id).front().index), game, id);
}

// Names only the first weapon of each member, so nobody's list of worn goods may be empty. That
// rules out the starting kit, and the report begins at tier 1.
std::string namesOf(const LoadOut& loadOut) {
    std::string names;
    for (const LoadOut::Member& member : loadOut.members) {
        names += designTables().goods(member.worn.front()).name + " ";
    }
    for (const auto [id, num] : loadOut.rounds) {
        names += fmt::format(" {} {}", num, designTables().goods(id).name);
    }
    return names;
}

/// The names of those of the goods that aren't on offer.
std::string lacking(const std::vector<int>& ids, const std::set<int>& offered) {
    // Stays empty when everything is on offer, which callers use as their verdict. Each name
    // brings its own leading space and "no", so that the text can be appended to a figure.
    std::string names;
    for (const int id : ids) {
        names += offered.contains(id) ? "" : " no " + designTables().goods(id).name;
    }
    return names;
}

// Gathers worn goods, belts and rounds alike, so that medicine and ammunition have to be
// obtainable too. Goods carried by two members appear twice.
std::vector<int> idsIn(const LoadOut& loadOut) {
    std::vector<int> ids;
    for (const LoadOut::Member& member : loadOut.members) {
        ids.insert(ids.end(), member.worn.begin(), member.worn.end());
        for (const IdCount stack : member.belt) {
            ids.push_back(stack.id);
        }
    }
    for (const IdCount stack : loadOut.rounds) {
        ids.push_back(stack.id);
    }
    return ids;
}

void reportPost(Report& report, const Atlas& atlas, int tide) {
    const auto [tier, level, defenders] = readinessFor(tide);
    const BuildingRow& post = designTables().GDefenseData.at(level);
    const std::string missing = lacking(post.upmaterial_lv, atlas.goodsBy(tier));
    const int people = atlas.peopleBy(tier);
    // Defenders can't also work on the upgrade, and the strict comparison leaves at least one
    // person over: 16 defenders and an upgrade that asks for 5 need 22 people. The row of the post
    // must have both its numbers set, as they are read without a check.
    report.figure(fmt::format("tide {}: after tier {}, post {}, {} defenders", tide, tier, level, defenders),
                  fmt::format("{} people rescued, room for {}{}", people, *post.max_pop, missing),
                  "buildable, with hands to spare",
                  missing.empty() && defenders <= post.max_pop && defenders + *post.upmaterial_pop < people);
}

} // namespace

const LoadOut& loadOutAfter(int tier) {
    // Entry 0 is the starting kit, and negative tiers fall back to it. The upper end isn't
    // clamped, so the tier must not exceed Atlas::kTiers.
    return kLoadOuts[std::max(0, tier)];
}

const LoadOut& lastStandLoadOut() {
    return kLastStand;
}

const LoadOut& newcomerLoadOut() {
    return kNewcomer;
}

void fitOut(Game& game, const LoadOut& loadOut) {
    for (RoleData& survivor : game.party().getFightRoleData()) {
        const LoadOut::Member& member = loadOut.members.at(survivor.position());
        // equip is told the game and an index but no survivor, so the member has to be selected
        // before anything is worn.
        game.party().setCurSelectRoleForIndex(survivor.position());
        // Frees the first hand for the new weapon. A member without a list keeps the starting
        // weapon, which is how an empty load-out stands for the starting kit.
        if (!member.worn.empty()) {
            survivor.removeWearEquipmentData(WearSlot::weapon1);
        }
        for (const int id : member.worn) {
            wear(game, id);
        }
        for (const auto [id, num] : member.belt) {
            require(survivor.addBeltData({id}, num) == 0, game, id);
        }
        // Drops whatever is left in the pack, so that the next member starts with an empty one and
        // nothing unlisted reaches the fight. The rounds are added after the loop because this
        // would delete them.
        game.pack().getData().clear();
    }
    for (const auto [id, num] : loadOut.rounds) {
        require(game.pack().addData({id}, num) == 0, game, id);
    }
}

Readiness readinessFor(int tide) {
    // Tides count from 1. Past the table its last entry is carried on: tide 13 gives 60 + 3 * 3 =
    // 69 defenders, or as many as the post holds if that is fewer.
    const int listed = std::min<int>(tide, std::size(kReadiness));
    Readiness readiness = kReadiness[listed - 1];
    readiness.defenders = std::min(readiness.defenders + (tide - listed) * kRecruits,
                                   designTables().GDefenseData.at(readiness.postLevel).max_pop.value());
    return readiness;
}

LoadOut tideLoadOut(int tier) {
    // A copy, as the changes below must not reach the shared table.
    LoadOut loadOut = loadOutAfter(tier);
    // For these two tiers the courier is replaced together with the belt, the student only in what
    // is worn, and the ranger in front stays as listed.
    if (tier == 1 || tier == 2) {
        // The guns and grenades that the warehouse starts with.
        loadOut.members[0] = {{kHuntingRifle}, {{kFirstAidKit, 2}, {kGrenade, 3}}};
        loadOut.members[2].worn = {kPistol, kSickle};
        loadOut.rounds = {{kPistolRounds, 25}, {kRifleRounds, 25}};
    }
    // Twice the rounds of a single fight. This also covers the rounds set just above, so tiers 1
    // and 2 come to 50 of each kind.
    for (IdCount& stack : loadOut.rounds) {
        stack.num *= 2;
    }
    return loadOut;
}

void reportLoadOuts(Report& report, const Atlas& atlas) {
    report.heading("What the fights assume (tools/balance/LoadOuts.cpp has the armour and the belts)");
    for (int tier = 1; tier <= Atlas::kTiers; ++tier) {
        const std::set<int> offered = atlas.goodsBy(tier);
        std::string missing;
        // Below the top tier the third entry is an empty load-out: it fits any party and names no
        // goods, so it adds nothing to the figure.
        for (const LoadOut& loadOut :
             {loadOutAfter(tier), tideLoadOut(tier), tier == Atlas::kTiers ? kLastStand : LoadOut{}}) {
            // A new game for each load-out, so that nothing worn for one helps or hinders the
            // next. The fitting is itself the test of "wearable", as it throws on a refusal.
            TestGame game;
            fitOut(game, loadOut);
            missing += lacking(idsIn(loadOut), offered);
        }
        report.figure(fmt::format("load-out after tier {}", tier), namesOf(loadOutAfter(tier)) + missing,
                      "wearable, and to be had by then", missing.empty());
    }
    for (int tide = 1; tide <= std::ssize(kReadiness); ++tide) {
        reportPost(report, atlas, tide);
    }
    // The tides after the table share its last tier and post and differ only in a growing number
    // of defenders, so the last tide stands for them all.
    reportPost(report, atlas, kTides);
}

} // namespace tolvane
