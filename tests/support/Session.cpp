/*
 * Runs the game on a save held in memory, and supplies the changes from which such saves are made.
 * The constructor and `restart` share one path: the text lies in `saveFile`, and `relaunch` swaps
 * in a new app that is given that file. The free functions need only a `Game`, and either change
 * it at once or return a closure for `saveWith` to call.
 */
#include "support/Session.h"

#include "screens/common/LoadingScene.h"

namespace tolvane {

Session::Session(std::optional<std::string> save, const Tables& tables, std::int64_t wallSeconds)
    : wallSeconds(wallSeconds), tables_(tables) {
    // Has to come before `restart`, as the app is started there.
    saveFile.text = std::move(save);
    restart();
}

Session& Session::restart() {
    relaunch([this] {
        auto app = std::make_unique<MyApp>(Platform{files(), audio(), saveFile, phone, [this] { return wallSeconds; }},
                                           tables_);
        app->run();
        // The player owns the app, and this pointer only borrows it. It is set after `run`, so
        // `context()` can't be used from within that call.
        app_ = app.get();
        return app;
    });
    return *this;
}

Session& Session::passLoading(double mostSeconds) {
    const auto isLoading = [this] { return dynamic_cast<LoadingScene*>(&scene()) != nullptr; };
    // `mostSeconds` limits the wait for the scene to come; its going has the default limit of
    // `waitUntil`.
    waitUntil(isLoading, mostSeconds).waitUntil([&] { return !isLoading(); });
    return *this;
}

void pastTheGuide(Game& game) {
    constexpr int kGuideChain = 1;
    TaskProgress& guide = game.data().task.at(kGuideChain);
    // Walks on until an id has no row or belongs to another chain, so the guide's ids must be
    // consecutive. With rows 1 to 3 in the chain, `curTaskId` ends at 4.
    for (const TaskRow* row = game.tables().GTaskData.find(guide.curTaskId); row && row->groupid == kGuideChain;
         row = game.tables().GTaskData.find(guide.curTaskId)) {
        ++guide.doingIndex;
        ++guide.curTaskId;
    }
}

void atCampsite(Game& game) {
    pastTheGuide(game);
    game.data().playInScene = PlayScene::GameCampsite;
}

std::function<void(Game&)> idlePeople(int count) {
    return [count](Game& game) { game.data().idlePeople = count; };
}

std::function<void(Game&)> inPack(int id, int count) {
    return [id, count](Game& game) {
        if (game.pack().addData({.id = id}, count) != 0) {
            throw std::runtime_error{"the pack has no room for " + std::to_string(id)};
        }
    };
}

std::function<void(Game&)> atTime(int day, int hour, int minute) {
    // Minutes since the start of day 1: day 7 at 6:00 is (6 * 24 + 6) * 60 = 9000.
    return [time = ((day - 1) * 24 + hour) * 60 + minute](Game& game) {
        game.data().gameTime = time;
        game.data().preRainTime = time;
        for (RoleData& member : game.party().getFightRoleData()) {
            RoleAttributes& role = member.getAttribute();
            role.preFoodDT = role.preWaterDT = role.preMoodDT = time;
        }
    };
}

} // namespace tolvane
