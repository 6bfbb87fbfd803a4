/*
 * Runs long random sequences of camp actions and checks after each that goods and people still add
 * up. Each act changes the game through its rules and books in a separate ledger what should have
 * come or gone. The check then recounts both stores and the building queues and compares the
 * result with the ledger. Acts that only move goods between counted places book nothing, so a loss
 * on the way shows up as a difference. The run must also have met both success and refusal of each
 * noted action.
 */
#include "rules/camp/Crafting.h"
#include "rules/camp/Expeditions.h"
#include "rules/camp/Staging.h"
#include "rules/camp/TestCamp.h"

#include <gtest/gtest.h>

#include <map>

namespace tolvane {
namespace {

using namespace goods;
using Ledger = std::map<int, int>;

constexpr int kPeople = 12;

/// Does random things in a camp whose stores are nearly always full, and books what the rules say comes and goes.
class RandomCamp {
public:
    // The ledger starts empty, which fits because the camp starts with empty stores. Few grids
    // make refusals for lack of room common.
    explicit RandomCamp(std::uint64_t seed) : random_(seed) {
        game_.pack().setMaxPackGridNum(6);
        game_.warehouse().setMaxPackGridNum(5);
        game_.data().idlePeople = kPeople;
    }

    void act() {
        constexpr void (RandomCamp::*kActs[])() = {
            &RandomCamp::find,    &RandomCamp::discard,   &RandomCamp::transfer, &RandomCamp::queue,
            &RandomCamp::collect, &RandomCamp::handCraft, &RandomCamp::store,    &RandomCamp::explore,
        };
        (this->*kActs[random_.index(std::size(kActs))])();
    }

    // The fatal assertions only leave this method, so the caller has to check for them itself to
    // stop the run.
    void checkBooks() const {
        Ledger counted;
        for (const ItemStore* store : std::initializer_list<const ItemStore*>{&game_.pack(), &game_.warehouse()}) {
            ASSERT_GE(store->freeGrids(), 0);
            for (const auto& [id, num] : held(*store)) {
                ASSERT_GT(num, 0);
                counted[id] += num;
            }
        }
        int working = 0;
        for (const Building building : {Building::kitchen, Building::workshop}) {
            for (const MakeQueueEntry& entry : queueOf(game_, building)) {
                // The people of an entry are read from its first item alone, while the goods of
                // all its items count. A recipe with two products thus has its workers counted
                // once.
                working += entry.front().people;
                for (const MakeQueueItem& item : entry) {
                    counted[item.id] += item.num;
                }
            }
        }
        int away = 0;
        for (const ExpeditionRecord& expedition : game_.data().dispatchData) {
            away += expedition.people;
        }
        // Maps are equal only if their keys are too, so an id that is down to zero must be missing
        // from both sides.
        ASSERT_EQ(counted, booked_);
        ASSERT_EQ(game_.data().goOutPeople, away);
        ASSERT_EQ(game_.data().workPeople, working);
        ASSERT_GE(game_.data().idlePeople, 0);
        // The total also covers people who came back injured, so it must stay at 12 even when an
        // expedition fails.
        ASSERT_EQ(game_.campsite().getAllPeople(), kPeople);
    }

    /// How often each thing has happened, which shows that the run reaches them all.
    std::map<std::string, int> happened;

private:
    // Erases an id as soon as its balance is zero, also when zero was booked for an id that was
    // not there. Without that, a leftover entry of 0 would differ from the recount, which has no
    // such entry.
    void book(const Goods& goods, int sign) {
        for (const auto& [id, num] : goods) {
            if ((booked_[id] += sign * num) == 0) {
                booked_.erase(id);
            }
        }
    }

    // Queued products count as existing from the moment the recipe is queued, because the recount
    // includes the queues. Collecting them later therefore needs no booking.
    void bookMade(const FormulaRow& made) {
        book(materialsOf(made), -1);
        book(productsOf(made), 1);
    }

    // Hands the outcome back so that callers can book inside the same condition. Each kind of
    // action can give two keys, one for done and one for refused.
    bool note(const std::string& what, bool isDone) {
        ++happened[what + (isDone ? " done" : " refused")];
        return isDone;
    }

    bool toss() { return random_.between(0, 1) == 1; }
    ItemStore& anyStore() { return toss() ? static_cast<ItemStore&>(game_.pack()) : game_.warehouse(); }

    // Returns a copy, so callers can still read the id and number after the store has changed. An
    // empty store gives nothing, which also keeps the random index from being asked for a choice
    // among none.
    std::optional<ItemStack> anyStackOf(const ItemStore& store) {
        const auto& stacks = store.getData();
        return stacks.empty() ? std::nullopt : std::optional{stacks[random_.index(stacks.size())]};
    }

    const FormulaRow& anyRecipe() {
        // Soup stands here twice, so it is drawn two times in five.
        constexpr int kRecipes[] = {kSoup, kSoup, kRag, kThread, kMachete};
        return recipe(kRecipes[random_.index(std::size(kRecipes))]);
    }

    void find() {
        for (const IdCount& material : materialsOf(anyRecipe())) {
            const int num = material.num * random_.between(1, 4);
            // What addData returns is the part that found no room, so only the rest is booked. If
            // 6 are found and 2 don't fit, 4 are booked.
            book({{material.id, num - anyStore().addData({material.id}, num)}}, 1);
        }
    }

    void discard() {
        ItemStore& store = anyStore();
        // Throws away only from a full store, which keeps the stores crowded but lets the run go
        // on.
        if (const auto stack = anyStackOf(store); stack && store.freeGrids() == 0) {
            store.removeDataForId(stack->id, stack->num);
            book({{stack->id, stack->num}}, -1);
        }
    }

    void transfer() {
        ItemStore* from = &game_.pack();
        ItemStore* to = &game_.warehouse();
        if (toss()) {
            std::swap(from, to);
        }
        if (const auto stack = anyStackOf(*from)) {
            // Any remainder counts as refused, even if part of the stack has moved. Nothing is
            // booked, since both stores are in the recount.
            note("transfer", from->moveTo(*to, *stack, random_.between(1, stack->num)) == 0);
        }
    }

    void queue() {
        const FormulaRow& chosen = anyRecipe();
        if (note("queue", !queueRecipe(game_, chosen.use_room, chosen))) {
            bookMade(chosen);
        }
    }

    void collect() {
        // The clock moves even if the chosen queue is empty. Along with the time that
        // hand-crafting takes, this is what makes queue entries and expeditions fall due.
        game_.clock().timeStep(random_.between(0, 600));
        const Building building = toss() ? Building::kitchen : Building::workshop;
        if (const std::size_t entries = queueOf(game_, building).size(); entries > 0) {
            note("collect", !collectEntry(game_, building, random_.index(entries)));
        }
    }

    void handCraft() {
        const FormulaRow& chosen = anyRecipe();
        // Beginning takes the materials and finishing adds the products, so the books are only
        // right once both have run.
        if (note("hand-craft", !beginHandCraft(game_, chosen))) {
            finishHandCraft(game_, chosen);
            bookMade(chosen);
        }
    }

    /// Tries to settle the oldest expedition if it is due, and else to send one.
    void explore() {
        if (const auto& running = game_.data().dispatchData; !running.empty() && minutesLeft(game_, running[0]) == 0) {
            // Looked up before settling, because settling removes the record that holds the id.
            // The rewards are booked whether the expedition succeeded or not, since a failure
            // brings them too.
            const DespatchRow& mission = game_.tables().GDespatchData.at(running[0].id);
            if (note("settlement", settle(game_, reckon(game_, running[0])))) {
                book(mission.resources, 1);
            }
        } else if (const auto offered = game_.campsite().getSelectDispatchData(); !offered.empty()) {
            const DespatchRow& mission = *offered[random_.index(offered.size())];
            // Sends the smallest outfit allowed, so that people and supplies last for more
            // departures.
            note("departure", depart(game_, mission, outfitLimits(game_, mission).least).has_value());
        }
    }

    /// A visit to a storage screen.
    void store() {
        Staging staging{game_, toss() ? Staging::Target::kitchen : Staging::Target::weapons};
        for (int taps = 0; taps < 6; ++taps) {
            if (const auto stack = anyStackOf(game_.pack()); stack && staging.accepts(*stack)) {
                staging.stage(*stack);
            }
            if (const auto stack = anyStackOf(staging.store()); stack && toss()) {
                staging.store().moveTo(game_.pack(), *stack, random_.between(1, stack->num));
            }
            // Six taps at one in twenty make a commit happen in about a quarter of the visits.
            if (random_.between(1, 20) == 1) {
                commit(staging);
            }
        }
        // The recount doesn't look into the staging store, so whatever is still staged must be
        // back in the pack before this act ends.
        staging.giveBack();
    }

    void commit(Staging& staging) {
        // Works out on a trial of the pack how many vessels will fit, before the commit empties
        // the staging store. One trial serves all stacks, because each vessel stored leaves less
        // room for the next. Vessels that don't fit are lost and so are not booked.
        StoreTrial pack = game_.pack().trial();
        for (const auto& [id, num] : held(staging.store())) {
            book({{id, num}}, -1);
            if (const auto vessel = G_GET_ATTR(game_.tables(), ItemStack{id}, &ItemRow::use_retum)) {
                book({{*vessel, num - pack.addData({*vessel}, num)}}, 1);
            }
        }
        staging.commit();
    }

    TestCamp game_{{}};
    Random random_;
    Ledger booked_;
};

TEST(Camp, NeitherLosesNorInventsGoodsOrPeople) {
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        RandomCamp camp{seed};
        for (int act = 0; act < 1500; ++act) {
            camp.act();
            ASSERT_NO_FATAL_FAILURE(camp.checkBooks()) << "seed " << seed << ", act " << act;
        }
        // Six actions are noted, namely transfer, queue, collect, hand-craft, settlement and
        // departure, each with two outcomes.
        EXPECT_EQ(camp.happened.size(), 12U)
            << "each is both done and refused: " << testing::PrintToString(camp.happened);
    }
}

} // namespace
} // namespace tolvane
