#pragma once

#include "rules/save/GameData.h"
#include "rules/tables/WorldRows.h"

#include <functional>

namespace tolvane {

class GameDataStorage;
class MapEventManager;
class Random;

struct CalendarTime {
    int day = 1; ///< from 1
    int hour = 0;
    int minute = 0;

    bool operator==(const CalendarTime&) const = default;
};

/// The game clock, which counts game minutes and moves only when an action takes time. It also keeps the weather and
/// starts the zombie tides.
class TimeSystemManager {
public:
    TimeSystemManager(const Tables& tables, GameData& data, GameDataStorage& storage, MapEventManager& mapEvents,
                      Random& random)
        : tables_(tables), data_(data), storage_(storage), mapEvents_(mapEvents), random_(random) {}

    /// Takes up the game that `GameData` now holds, with the tide check off, and saves it.
    void start();

    /// Advances the clock, lets people recover and saves. Returns whether that started a tide: the fight record is then
    /// the tide's, and `onTideDue` has been called.
    bool timeStep(int minutes);

    [[nodiscard]] int getTime() const { return data_.gameTime; }
    [[nodiscard]] CalendarTime getCurTime() const;
    [[nodiscard]] int minuteOfDay() const { return getTime() % getPreDaySecondNum(); }
    [[nodiscard]] const CalendarRow& today() const;
    /// True in daytime.
    [[nodiscard]] bool isDayOrnight() const;

    /// The length of a day, an hour and a minute in game minutes.
    [[nodiscard]] int getPreDaySecondNum() const;
    [[nodiscard]] int getPreHourSecondNum() const { return getPreDaySecondNum() / 24; }
    [[nodiscard]] int getPreMinSecondNum() const { return getPreHourSecondNum() / 60; }

    /// Brings the weather up to date, and tells whether it rains.
    bool isRainning();

    /// The map and the campsite switch the check on when they are built.
    void setZombieTideCheck(bool flag) { zombie_tide_check_falg_ = flag; }
    /// The day after whose noon the next tide is due.
    [[nodiscard]] int nextTideDay() const;
    /// The app's way to change to the fight. It is called by every advance that finds the tide due, and outlasts a new
    /// game.
    std::function<void()> onTideDue;

private:
    void recover(std::vector<RecoveryEntry>& entries);
    [[nodiscard]] bool startDueTide();

    const Tables& tables_;
    GameData& data_;
    GameDataStorage& storage_;
    MapEventManager& mapEvents_;
    Random& random_;
    bool zombie_tide_check_falg_ = false;
};

} // namespace tolvane
