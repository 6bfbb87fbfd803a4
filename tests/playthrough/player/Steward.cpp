/*
 * Turns camp errands into taps on the buildings' screens, working out amounts from the game's
 * state where a tap alone would move too much or too little. Makers are opened through openMaker,
 * which leaves the screen open, so its callers close it themselves. Packer and the shared gestures
 * do the picking inside a screen.
 */
#include "playthrough/player/Steward.h"

#include "playthrough/player/Gestures.h"
#include "playthrough/player/Packer.h"

namespace tolvane {

void Steward::store(const std::vector<int>& ids) {
    session_.tap("warehouse");
    for (const int id : ids) {
        tapItem(session_, "packGrid", id);
    }
    session_.tap("closeBtn");
}

void Steward::fetch(const std::vector<IdCount>& wanted) {
    Game& game = session_.game();
    session_.tap("warehouse");
    for (const auto [id, num] : wanted) {
        // The shortfall is capped by what is in store: with 5 wanted, 2 in the pack and 1 in the
        // warehouse, min(3, 1) = 1 is taken. A pack that holds enough gives zero or less, and
        // nothing is tapped.
        const int missing = std::min(num - game.pack().getDataNumForId(id), game.warehouse().getDataNumForId(id));
        if (missing > 0) {
            tapItem(session_, "storeGrid", id);
            pickQuantity(session_, missing);
        }
    }
    session_.tap("closeBtn");
}

void Steward::openMaker(Building building) {
    session_.tap(building == Building::kitchen ? "kitchen" : "workhouse");
}

void Steward::queueRecipe(const FormulaRow& recipe) {
    openMaker(recipe.use_room);
    Packer{session_}.orderRecipe(recipe.id);
    session_.tap("closeBtn");
}

void Steward::collect(Building building, std::size_t position) {
    openMaker(building);
    // Positions count from 0 but slots from 1, so position 0 is slot1. Two screens were opened,
    // hence two closes.
    session_.tap("quene").tap("slot" + std::to_string(position + 1)).tap("closeBtn").tap("closeBtn");
}

void Steward::stockKitchen(IdCount goods) {
    const int before = session_.game().pack().getDataNumForId(goods.id);
    session_.tap("kitchen").tap("stroage");
    // A tap stages a whole stack, so the rest is taken back.
    tapItem(session_, "packGrid", goods.id);
    // With a stack of 10 and 3 wanted, the tap leaves 0 in the pack, and 10 - 0 - 3 = 7 go back.
    if (const int surplus = before - session_.game().pack().getDataNumForId(goods.id) - goods.num; surplus > 0) {
        tapItem(session_, "storeGrid", goods.id);
        pickQuantity(session_, surplus);
    }
    session_.tap("storage").tap("closeBtn").tap("closeBtn");
}

void Steward::sendExpedition(int missionId) {
    const std::string picture = "mission" + std::to_string(missionId);
    session_.tap("dispatch").tap("dispatch");
    // Pages on until the picture comes up, so the mission must be among those on offer.
    while (!session_.canTap(picture)) {
        session_.tap("rightBtn").wait(1);
    }
    session_.tap(picture).tap("goBtn").tap("closeBtn");
}

void Steward::welcomeExpedition() {
    session_.tap("dispatch").tap("settlement").tap("ok").tap("closeBtn");
}

void Steward::postDefenders(int people) {
    session_.tap("defense").tap("adjust_p");
    pickQuantity(session_, people);
    session_.tap("closeBtn");
}

void Steward::sleep(int hours) {
    session_.tap("housing");
    // Starts from 1 because one hour needs no tap: 8 hours take 7.
    for (int hour = 1; hour < hours; ++hour) {
        session_.tap("addBtn");
    }
    session_.tap("sleepBtn").waitUntil([this] { return !session_.shows("sleepCover"); });
    if (session_.canTap("ok")) {
        session_.tap("ok").tap("closeBtn");
    }
}

} // namespace tolvane
