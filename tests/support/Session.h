#pragma once

#include "app/MyApp.h"
#include "rules/TestGame.h"
#include "screens/common/ZOrder.h"
#include "support/HeadlessPlayer.h"

namespace tolvane {

/// The whole game under the headless player, with its save in memory and a wall clock that only the test moves.
class Session : public HeadlessPlayer {
public:
    /// Starts the program on this save, or on none, and runs its first frame.
    explicit Session(std::optional<std::string> save = std::nullopt, const Tables& tables = designTables(),
                     std::int64_t wallSeconds = kWallSeconds);

    static constexpr std::int64_t kWallSeconds = 1'700'123'456;

    [[nodiscard]] Context& context() { return app_->context(); }
    [[nodiscard]] Game& game() { return context().game; }
    [[nodiscard]] GameData& data() { return game().data(); }

    /// Ends the program without saving, and starts it again.
    Session& restart();

    /// What the last save wrote.
    [[nodiscard]] GameData saved() const { return fromJson(saveFile.text.value(), tables_); }

    /// The newest prompt on the screen, or an empty text.
    [[nodiscard]] std::string prompt() const { return shows("prompt") ? text("prompt") : std::string{}; }

    /// Waits until the loading scene has come and gone. Throws if none comes.
    Session& passLoading(double mostSeconds = 10);

    /// Lays a `T{stage, context, arguments…}` over the running scene.
    template <class T, class... Arguments>
    T& open(Arguments&&... arguments) {
        return scene().addAt<T>(kTopZ, context(), std::forward<Arguments>(arguments)...);
    }

    /// Notes the calls to the phone.
    struct Phone : PhoneBridge {
        void callStaticMethod(std::string_view method, std::string_view signature) override {
            calls.push_back(std::string{method}.append(signature));
        }
        std::vector<std::string> calls;
    };

    MemoryStateFile saveFile;
    Phone phone;
    std::int64_t wallSeconds;

private:
    const Tables& tables_;
    MyApp* app_ = nullptr;
};

/// The save of a new game after some changes, each a function of `Game&`: `Session game{saveWith(atCampsite)};`
template <class... Changes>
[[nodiscard]] std::string saveWith(const Changes&... changes) {
    TestGame game;
    (changes(game), ...);
    return toJson(game.data());
}

/// The guide has had his say, so no dialogue opens by itself.
void pastTheGuide(Game& game);
/// The same, and the game resumes at the campsite.
void atCampsite(Game& game);
[[nodiscard]] std::function<void(Game&)> idlePeople(int count);
[[nodiscard]] std::function<void(Game&)> inPack(int id, int count);
/// The clock stands there, and the party's needs count from then.
[[nodiscard]] std::function<void(Game&)> atTime(int day, int hour, int minute = 0);

} // namespace tolvane
