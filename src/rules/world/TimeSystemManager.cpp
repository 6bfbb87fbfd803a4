/*
 * Keeps the clock as one count of minutes in the shared game data and derives calendar, daytime
 * and tides from it. An advance goes through `timeStep`, which adds the minutes, lets people
 * recover, saves, and only then looks for a due tide. The weather isn't part of an advance:
 * `isRainning` catches up when it is asked.
 */
#include "rules/world/TimeSystemManager.h"

#include "base/Console.h"
#include "base/Random.h"
#include "rules/save/GameDataStorage.h"
#include "rules/tables/Tables.h"
#include "rules/world/MapEventManager.h"

#include <fmt/core.h>

namespace tolvane {
namespace {

constexpr int kNewGameMinute = 7 * 60 + 30;
constexpr int kDaysBetweenTides = 7;

} // namespace

void TimeSystemManager::start() {
    if (data_.gameTime == 0) {
        data_.gameTime = kNewGameMinute;
    }
    // Without a stored rain time the weather counts from now, so no past hours are rolled for.
    data_.preRainTime = data_.preRainTime.value_or(data_.gameTime);
    // Must be off before the step below, which then recovers and saves but can't start a tide.
    zombie_tide_check_falg_ = false;
    timeStep(0);
}

bool TimeSystemManager::timeStep(int minutes) {
    console::print(fmt::format("--------------time:{}----------------", minutes));
    data_.gameTime += minutes;
    recover(data_.tiredPeople);
    recover(data_.injuredPeople);
    storage_.saveData(data_);
    return zombie_tide_check_falg_ && startDueTide();
}

CalendarTime TimeSystemManager::getCurTime() const {
    return {.day = getTime() / getPreDaySecondNum() + 1,
            .hour = minuteOfDay() / getPreHourSecondNum(),
            .minute = minuteOfDay() % getPreHourSecondNum()};
}

const CalendarRow& TimeSystemManager::today() const {
    return tables_.calendar(getCurTime().day);
}

bool TimeSystemManager::isDayOrnight() const {
    return minuteOfDay() >= today().day_begins && minuteOfDay() <= today().day_end;
}

int TimeSystemManager::getPreDaySecondNum() const {
    return tables_.GTimeData.oneDaySecondNum;
}

// Rolls once for each hour mark passed since the last call. With a 1440-minute day, 7:59 to 8:01
// gives 481 / 60 - 479 / 60 = 1 roll.
bool TimeSystemManager::isRainning() {
    const CalendarRow& day = today();
    const int hours = getTime() / getPreHourSecondNum() - data_.preRainTime.value_or(getTime()) / getPreHourSecondNum();
    for (int hour = 0; hour < hours; ++hour) {
        if (random_.between(1, 2) == 1) {
            data_.rainDew += data_.isRainning ? -day.rain_down : day.rain_up;
        }
        // Between the two limits the weather stays as it was.
        if (data_.rainDew >= day.rain_max) {
            data_.isRainning = true;
        } else if (data_.rainDew <= 0) {
            data_.isRainning = false;
        }
    }
    if (hours > 0) {
        data_.preRainTime = getTime();
    }
    return data_.isRainning;
}

int TimeSystemManager::nextTideDay() const {
    return (data_.zembie_tide_num + 1) * kDaysBetweenTides;
}

void TimeSystemManager::recover(std::vector<RecoveryEntry>& entries) {
    const auto hasRecovered = [this](const RecoveryEntry& entry) { return entry.recoverTime <= getTime(); };
    for (const RecoveryEntry& entry : entries) {
        data_.idlePeople += hasRecovered(entry) ? entry.num : 0;
    }
    std::erase_if(entries, hasRecovered);
}

bool TimeSystemManager::startDueTide() {
    // With 1440-minute days, day 7 gives 7 * 1440 - 720 = 9360, which is 12:00 on day 7.
    const int noon = nextTideDay() * getPreDaySecondNum() - getPreDaySecondNum() / 2;
    const EnemyGroupRow* tide = getTime() > noon ? tables_.findTide(data_.zembie_tide_num + 1) : nullptr;
    if (!tide) {
        return false;
    }
    mapEvents_.setFightZombieData(FightRecord{.id = tide->id, .isZombieTide = true});
    if (onTideDue) {
        onTideDue();
    }
    return true;
}

} // namespace tolvane
