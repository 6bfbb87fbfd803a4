/*
 * Checks wearing, belts, item use and item texts on a real game. Most tests set up a member and a
 * pack with Outfit, make a move with equip(), takeOff() or useFromPack(), and compare the result
 * with what was there before. Moves are all or nothing: a refused one must leave everything in
 * place, and none may create or lose a unit. The random test applies the same rules to thousands
 * of moves, using unitsById(), belongings(), bareCapacity() and isWithinLimits() as its checks.
 */
#include "rules/TestGame.h"
#include "rules/Texts.h"
#include "rules/party/ItemInfo.h"
#include "rules/party/ItemOperations.h"
#include "rules/party/Wearing.h"

#include <gmock/gmock.h>

namespace tolvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kBandage = 5026, kGrenade = 5016, kFirstAid = 5028, kMolotov = 5041, kTin = 5008, kLiquor = 5077;
constexpr int kWater = 5037, kBottle = 3000, kUnstackable = 1029;
// The number in a belt's name is how many stacks it holds, and in a bag's name how many grids it
// adds. The expected free grids in the tests below depend on both.
constexpr int kBelt2 = 10700, kBelt4 = 10701, kBag8 = 10753, kBag10 = 10754, kCase5 = 10752;
constexpr int kBat = 10455, kCrowbar = 10450, kRifle = 10202, kHuntingKnife = 10252, kCap = 10601;

/// The first member wears just `worn` and `belt`. The pack holds `stacks`, and ballast up to all but `free` grids.
struct Outfit {
    std::vector<int> worn;
    std::vector<ItemStack> belt;
    std::vector<ItemStack> stacks;
    // Grids left empty once the ballast is in. The default of 0 means a full pack.
    int free = 0;
    int capacity = 16;

    void applyTo(TestGame& game) const {
        // Key 1 belongs to the same member as member(0), so the record and the member can be used
        // side by side here.
        RoleRecord& record = game.data().playerData.roleDatas.at(1);
        record.wearEquipmentData = {};
        for (const int id : worn) {
            game.member(0).addWearEquipmentData({id});
        }
        record.beltData = belt;
        // Set after the pieces are put on, so that the pack ends up with exactly this grid number
        // and these stacks, whatever was there before.
        game.data().backpackData = {capacity, stacks};
        // Each unit of ballast needs a grid of its own. With 16 grids, one stack and `free` at 2,
        // 13 units go in. `free` must not exceed the grids that the stacks leave over.
        game.pack().addData({kUnstackable}, game.pack().freeGrids() - free);
    }
};

// Turns a refusal into a short text that a table of cases can hold. Missed limits become their
// formatted texts, joined in the order given.
std::string outcome(const std::optional<WearRefusal>& refused) {
    if (!refused) {
        return "done";
    }
    if (const auto* limits = std::get_if<refusal::Limits>(&*refused)) {
        std::string texts;
        for (const auto& [text, points] : limits->shortfalls) {
            texts += formatText(text, points);
        }
        return texts;
    }
    const auto* grids = std::get_if<refusal::Grids>(&*refused);
    // Whatever is neither Limits nor Grids reads as "belt load", so a further kind of refusal
    // would need a branch of its own here.
    return grids ? formatText("%d short", grids->missing) : "belt load";
}

/// Everything that wearing and belt moves may touch.
auto belongings(const GameData& data) {
    // The tuple holds copies, so a snapshot taken before a move is not altered by it. Comparing
    // two of them also notices a changed order of stacks, which unitsById() does not.
    std::vector<std::pair<WornEquipment, std::vector<ItemStack>>> members;
    for (const auto& [id, record] : data.playerData.roleDatas) {
        members.emplace_back(record.wearEquipmentData, record.beltData);
    }
    return std::tuple{members, data.backpackData.data, data.backpackData.gridNum};
}

// Sums units per id over the pack, the belts and the worn pieces, so that moving something between
// them leaves the map unchanged. A worn piece counts as one.
std::map<int, int> unitsById(const GameData& data) {
    std::map<int, int> units;
    for (const ItemStack& stack : data.backpackData.data) {
        units[stack.id] += stack.num;
    }
    for (const auto& [id, record] : data.playerData.roleDatas) {
        for (const ItemStack& stack : record.beltData) {
            units[stack.id] += stack.num;
        }
        for (const std::optional<ItemStack>& piece : record.wearEquipmentData) {
            if (piece) {
                ++units[piece->id];
            }
        }
    }
    return units;
}

TEST(Wearing, NeedsTheGridsForWhatComesOff) {
    // Four stacks fill kBelt4. Changing to kBelt2 leaves two of them to find room in the pack.
    const std::vector<ItemStack> four{{kBandage, 2}, {kGrenade, 2}, {kFirstAid, 2}, {kMolotov, 2}};
    const struct {
        const char* what;
        Outfit outfit;
        std::optional<std::size_t> slotToEmpty; ///< none: put on the pack's first stack
        const char* outcome;
        int freeAfter;
    } cases[] = {
        {"a cap from a full pack", {{}, {}, {{kCap}}}, {}, "done", 1},
        {"a smaller bag", {{kBag10}, {}, {{kBag8}}, 1}, {}, "1 short", 1},
        {"a smaller bag, with room", {{kBag10}, {}, {{kBag8}}, 2}, {}, "done", 0},
        {"a larger bag from a full pack", {{kBag8}, {}, {{kBag10}}}, {}, "done", 2},
        {"two hands for two weapons", {{kBat, kCrowbar}, {}, {{kRifle}}}, {}, "1 short", 0},
        {"a smaller belt, full pack", {{kBelt4}, four, {{kBelt2}}}, {}, "belt load", 0},
        {"a smaller belt, one grid", {{kBelt4}, four, {{kBelt2}}, 1}, {}, "1 short", 1},
        {"a smaller belt, two grids", {{kBelt4}, four, {{kBelt2}}, 2}, {}, "done", 0},
        {"a smaller belt that tops up", {{kBelt4}, four, {{kBelt2}, {kFirstAid}, {kMolotov}}}, {}, "done", 0},
        {"a cap off", {{kCap}}, WearSlot::helmet, "1 short", 0},
        {"a bag off", {{kBag8}, {}, {}, 8}, WearSlot::pack, "1 short", 8},
        {"a bag off, with room", {{kBag8}, {}, {}, 9}, WearSlot::pack, "done", 0},
        {"a loaded belt off", {{kBelt4}, four, {}, 4}, WearSlot::special, "belt load", 4},
        {"an empty belt off", {{kBelt4}}, WearSlot::special, "belt load", 0},
        {"a loaded belt off, with room", {{kBelt4}, four, {}, 5}, WearSlot::special, "done", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        TestGame game;
        each.outfit.applyTo(game);
        const auto units = unitsById(game.data());
        EXPECT_EQ(outcome(each.slotToEmpty ? takeOff(game, *each.slotToEmpty) : equip(game, 0)), each.outcome);
        // For a refused move this is the number of free grids that the outfit started with.
        EXPECT_EQ(game.pack().freeGrids(), each.freeAfter);
        EXPECT_EQ(unitsById(game.data()), units);
    }
}

TEST(Wearing, DisplacedPiecesMayUseTheGridsThatTheNewOneBrings) {
    Tables tables = designTables();
    EquipmentRow trunk = tables.GEquipmentData.at(kCase5);
    // A two-handed piece pushes out both weapons. Its own grid in the full pack takes one of them,
    // so the other fits only if the grids that the piece adds already count.
    trunk.equip_type = EquipType::twoHand;
    tables.GEquipmentData.put(trunk);
    TestGame game{{}, tables};
    Outfit{{kBat, kCrowbar}, {}, {{kCase5}}}.applyTo(game);

    EXPECT_EQ(outcome(equip(game, 0)), "done");
    EXPECT_EQ(game.pack().getDataNumForId(kBat), 1);
    EXPECT_EQ(game.pack().getDataNumForId(kCrowbar), 1);
}

TEST(Wearing, APieceThatHoldsNothingEmptiesTheBeltThatItReplaces) {
    Tables tables = designTables();
    EquipmentRow sash = tables.GEquipmentData.at(kBelt2);
    // Without a belt capacity the new piece can keep neither stack. Both go into the two free
    // grids, and the old belt takes the grid of the new one.
    sash.belt_cap.reset();
    tables.GEquipmentData.put(sash);
    TestGame game{{}, tables};
    Outfit{{kBelt4}, {{kBandage, 2}, {kGrenade, 3}}, {{kBelt2}}, 2}.applyTo(game);
    const auto units = unitsById(game.data());

    EXPECT_EQ(outcome(equip(game, 0)), "done");
    EXPECT_EQ(game.pack().getDataNumForId(kGrenade), 3);
    EXPECT_EQ(unitsById(game.data()), units);
}

TEST(Wearing, NamesEveryLimitThatIsMissed) {
    Tables tables = designTables();
    EquipmentRow knife = tables.GEquipmentData.at(kHuntingKnife);
    knife.limit_skill = 3;
    tables.GEquipmentData.put(knife);
    TestGame game{{}, tables};
    Outfit{{}, {}, {{kHuntingKnife}}}.applyTo(game);
    game.member(0).getAttribute().str = 8;
    game.member(0).getAttribute().agile = 10;

    // Shortfalls come in the order skill, strength, agility. Strength 8 is 1 short of 9, and
    // agility 10 is 2 short of 12.
    EXPECT_EQ(outcome(equip(game, 0)), "技能缺少点3点力量缺少1点敏捷缺少点2点");
}

TEST(Wearing, OnlyTheFirstWeaponAddsToTheBonus) {
    Tables tables = designTables();
    for (const auto& [id, atk, def] : {std::tuple{kBat, 10, 5}, {kCrowbar, 20, 7}, {kCap, 99, 3}}) {
        EquipmentRow row = tables.GEquipmentData.at(id);
        row.atk = atk;
        row.def = def;
        tables.GEquipmentData.put(row);
    }
    const auto bonus = [&](const WornEquipment& worn) {
        const WornBonus sum = wornBonus(tables, worn);
        return std::pair{sum.attack.value_or(-1), sum.defense};
    };
    // The bat gives attack 10, and defense is 5 + 3 = 8 without the crowbar's 7. With the first
    // hand empty the crowbar counts instead, 20 and 7 + 3 = 10. The cap's attack of 99 is left out
    // in both cases. With nothing worn there is no attack value at all, which shows as -1.
    EXPECT_EQ(bonus({ItemStack{kBat}, ItemStack{kCrowbar}, ItemStack{kCap}}), std::pair(10, 8));
    EXPECT_EQ(bonus({std::nullopt, ItemStack{kCrowbar}, ItemStack{kCap}}), std::pair(20, 10));
    EXPECT_EQ(bonus({}), std::pair(-1, 0));
}

/// Makes one move that the screen could offer now. Returns whether it was carried out; none if there was none to make.
std::optional<bool> makeRandomMove(Game& game, Random& random) {
    game.party().setCurSelectRoleForIndex(random.index(kPartySize));
    const RoleData& member = game.party().getCurSelectRole();
    // Kinds 0 to 4 act on a stack in the pack, 5 to 7 take a piece off, 8 unloads the belt and 9
    // tidies the pack. With an empty pack, 0 to 4 take a piece off as well. Adding or reordering
    // draws changes the moves that each seed leads to.
    const int kind = random.between(0, 9);
    if (kind < 5 && !game.pack().getData().empty()) {
        const std::size_t index = random.index(game.pack().getData().size());
        const std::vector<ItemOperation> offered = packOperations(game, index);
        // Relies on packOperations() naming PackEquip first for whatever can be worn, and on a
        // menu that is never empty.
        if (offered.front() == ItemOperation::PackEquip) {
            return !equip(game, index);
        }
        if (std::count(offered.begin(), offered.end(), ItemOperation::PackBelt) > 0) {
            moveToBelt(game, index, random.between(1, game.pack().getData()[index].num));
            return true;
        }
    } else if (const std::size_t slot = random.index(WearSlot::count); kind < 8) {
        if (member.getWearEquipmentData()[slot]) {
            return !takeOff(game, slot);
        }
    } else if (kind == 8 && member.beltCapacity() && !member.getBeltData().empty()) {
        return moveToPack(game, random.index(member.getBeltData().size()));
    } else if (kind == 9) {
        game.pack().reArrangeData();
        return true;
    }
    return std::nullopt;
}

/// The pack's capacity less what the worn pieces add, which no move may change.
int bareCapacity(const Game& game) {
    int capacity = game.pack().getMaxPackGridNum();
    for (const RoleData& member : game.party().getFightRoleData()) {
        for (const std::optional<ItemStack>& piece : member.getWearEquipmentData()) {
            // Empty slots and pieces without a back_cap count as 0.
            capacity -= piece ? G_GET_ATTR(game.tables(), *piece, &EquipmentRow::back_cap).value_or(0) : 0;
        }
    }
    return capacity;
}

// Checks that the pack and each belt hold no more stacks than they have room for, and that each
// stack has from 1 unit up to its limit in the pack. An item without a stacking limit may only lie
// singly.
bool isWithinLimits(const Game& game) {
    const auto fits = [&](const std::vector<ItemStack>& stacks, int capacity) {
        return std::ssize(stacks) <= capacity && std::all_of(stacks.begin(), stacks.end(), [&](const ItemStack& stack) {
                   return stack.num >= 1 &&
                          stack.num <= G_GET_ATTR(game.tables(), stack, &ItemRow::backpack_stacking).value_or(1);
               });
    };
    const auto& party = game.party().getFightRoleData();
    return fits(game.pack().getData(), game.pack().getMaxPackGridNum()) &&
           std::all_of(party.begin(), party.end(), [&](const RoleData& member) {
               // A member without a belt has capacity 0, so any stack left in the belt data fails
               // the check.
               return fits(game.data().playerData.roleDatas.at(member.id()).beltData,
                           member.beltCapacity().value_or(0));
           });
}

TEST(Inventory, RandomMovesOnTightPacksNeitherLoseNorDuplicateAnything) {
    constexpr std::array kGoods{kBandage, kGrenade, kFirstAid, kMolotov, kBelt2, kBelt4,       kBelt4,
                                kBag8,    kCase5,   kRifle,    kCrowbar, kCap,   kHuntingKnife};
    int done = 0;
    int refused = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random random{seed};
        TestGame game;
        // Units may top up stacks that are already there, so the loop watches the free grids and
        // not the number of additions. The moves start from a full pack, where refusals are
        // likely.
        while (game.pack().freeGrids() > 0) {
            const int id = kGoods[random.index(kGoods.size())];
            game.pack().addData({id}, isEquipment(id) ? 1 : random.between(1, 20));
        }
        const auto units = unitsById(game.data());
        const int capacity = bareCapacity(game);

        for (int move = 0; move < 400; ++move) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", move " << move);
            const auto before = belongings(game.data());
            const std::optional<bool> wasDone = makeRandomMove(game, random);
            // An empty optional equals neither true nor false, so a turn without a move counts on
            // neither side.
            done += wasDone == true;
            refused += wasDone == false;
            // A refused move, or a turn without one, must leave everything as it was, down to the
            // order of the stacks.
            ASSERT_TRUE(wasDone == true || belongings(game.data()) == before);
            ASSERT_EQ(unitsById(game.data()), units);
            ASSERT_EQ(bareCapacity(game), capacity);
            ASSERT_TRUE(isWithinLimits(game));
        }
    }
    // Otherwise the packs were too roomy, or too tight, to prove anything.
    EXPECT_GT(done, 3000);
    EXPECT_GT(refused, 500);
}

TEST(ItemOperations, MenusOfferWhatTheItemAndTheMemberAllow) {
    using enum ItemOperation;
    TestGame game;
    // The bandage on the belt is a bare stack, while the first aid is made from its row, which
    // sets back_use. That is why only the second one offers BeltUse below.
    Outfit{{kBelt2}, {{kBandage}, ItemStack::fromRow(game.tables(), kFirstAid)}, {{kBandage}, {kGrenade}, {kCap}}}
        .applyTo(game);

    EXPECT_THAT(packOperations(game, 0), ElementsAre(PackUse, PackBelt, PackDiscard));
    EXPECT_THAT(packOperations(game, 1), ElementsAre(PackBelt, PackDiscard));
    EXPECT_THAT(packOperations(game, 2), ElementsAre(PackEquip, PackDiscard));
    EXPECT_THAT(beltOperations(game, 0), ElementsAre(BeltDisburden, BeltDiscard));
    EXPECT_THAT(beltOperations(game, 1), ElementsAre(BeltUse, BeltDisburden, BeltDiscard));
    game.party().setCurSelectRoleForIndex(2); // who wears no belt
    EXPECT_THAT(packOperations(game, 0), ElementsAre(PackUse, PackDiscard));
}

TEST(ItemOperations, UsingKeepsNeedsInRangeAndReturnsTheVesselIfItFits) {
    TestGame game;
    Outfit{{}, {}, {{kWater, 2}, {kLiquor, 2}, {kTin, 2}}}.applyTo(game);
    RoleAttributes& role = game.member(0).getAttribute();
    role.food = 140;
    role.water = 4;

    EXPECT_FALSE(useFromPack(game, 2));
    // Food stops at 150, and water below stops at 0 instead of going negative.
    EXPECT_EQ(role.food, 150);
    EXPECT_FALSE(useFromPack(game, 1));
    EXPECT_EQ(role.water, 0);

    // The value reports a bottle that found no grid, not a refused use: the water is drunk all the
    // same. One unit remains and keeps the grid of the full pack occupied.
    EXPECT_EQ(useFromPack(game, 0).value().vesselId, kBottle);
    EXPECT_FALSE(useFromPack(game, 0)) << "the last unit frees the grid for its bottle";
    EXPECT_EQ(game.pack().getDataNumForId(kBottle), 1);
    EXPECT_EQ(role.water, 120);
}

TEST(ItemInfo, ShowsRangesNearBoundFirstAndOnlyWhatTheItemHas) {
    const TestGame game;
    const auto lines = [&](int id) {
        std::vector<std::string> texts;
        for (const ItemInfoLine& line : itemInfoLines(game.tables(), {id})) {
            texts.push_back(line.text);
        }
        return texts;
    };
    EXPECT_THAT(lines(kGrenade), Contains("使用距离:0~30米"));
    EXPECT_THAT(lines(10757),
                ElementsAre("攻击力:9", "攻击速度:0.8", "攻击距离:0~15", "子弹消耗类型:石弹", "弹夹容量:1",
                            "填装时间:1", "子弹消耗数量:1", testing::StartsWith("物品描述:")));

    // The line shows the 2 that the pack holds, not the 50 of the stack passed in.
    EXPECT_EQ(itemEndLine(game.tables(), game.pack(), {kBandage, 50}), "持有数量:2");
    EXPECT_EQ(itemEndLine(game.tables(), game.pack(), {.id = kCase5, .durable = 0}), "耐久度:0/80");
    EXPECT_EQ(itemEndLine(game.tables(), game.pack(), {kBag8}), std::nullopt);
    EXPECT_EQ(itemTypeName(3050), "容器");
    EXPECT_EQ(itemTypeName(3051), "");
}

} // namespace
} // namespace tolvane
