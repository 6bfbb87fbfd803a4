/*
 * Shows the game's calendar on a dial that the layout already holds. The constructor adds the
 * night and daylight discs and writes the tide banner, and each redraw then reads the clock and
 * sets the rest. The banner isn't written again by redraw.
 */
#include "screens/common/ClockDial.h"

#include "engine/graphics/Label.h"
#include "rules/Game.h"
#include "rules/Texts.h"

namespace tolvane {
namespace {

constexpr Vec2 kDialCentre{135.21, 212.26};
constexpr int kDiscZ = 1;
constexpr std::array kSeasonFrames{"m_cun.png", "xia.png", "qiu.png", "m_dong.png"};

/// Adds the night disc, and over it the arc of daylight.
ProgressDial& addDiscs(Node& dial) {
    dial.addAt<ProgressDial>(kDiscZ, "#ye.png").setPosition(kDialCentre);
    auto& daylight = dial.addAt<ProgressDial>(kDiscZ, "#m_baitian.png");
    daylight.setPercent(70).setName("daylight").setPosition(kDialCentre);
    // The hand comes with the layout and has to be lifted above the two new discs.
    dial.find("zhizheng").setZ(kDiscZ + 1);
    return daylight;
}

} // namespace

ClockDial::ClockDial(Node& layout, const Game& game)
    : layout_(layout), dial_(layout.find("timeCtr")), game_(game), daylight_(addDiscs(dial_)) {
    layout.find("tade").find<Label>("text").setText(
        formatText(TEXTS::zombie_tide_comming_day, game.clock().nextTideDay()));
}

void ClockDial::redraw() {
    const TimeSystemManager& clock = game_.clock();
    const CalendarRow& today = clock.today();
    // The divisor has to be the day's length in minutes. With 1440, minute 360 gives 0.25, which
    // turns the hand by 90 degrees.
    const auto shareOfDay = [&](int minutes) { return static_cast<double>(minutes) / clock.getPreDaySecondNum(); };

    layout_.find<Label>("gameDay").setText(formatText(TEXTS::mapDay, clock.getCurTime().day));
    // Seasons count from 1, and `at` throws for one outside 1 to 4.
    dial_.find<Sprite>("m_cun").setFrame(kSeasonFrames.at(today.season - 1));
    dial_.find("zhizheng").setRotation(shareOfDay(clock.minuteOfDay()) * 360);
    // The arc gets the length of the daylight and is then turned to its start: from 360 to 1080 of
    // 1440 minutes it fills 50 percent, turned by 90 degrees.
    daylight_.setPercent(shareOfDay(today.day_end - today.day_begins) * 100);
    daylight_.setRotation(shareOfDay(today.day_begins) * 360);
    dial_.find<Label>("temperature").setText(formatText(TEXTS::degree, today.temperature_day));
}

} // namespace tolvane
