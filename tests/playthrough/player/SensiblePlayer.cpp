/*
 * Plays the game the way a careful person would, one chore at a time. A call of doNextChore goes
 * down a list in order of urgency and stops at the first chore that finds something to do. No plan
 * is kept between calls: each chore judges the present state of the game, so long undertakings,
 * such as walking to camp and then sleeping, happen over several calls. The work itself is left to
 * the traveller, packer, steward and supplier, and thresholds for supplies, health and the tide
 * settle when each is due.
 */
#include "playthrough/player/SensiblePlayer.h"

#include "engine/graphics/TileMapData.h"
#include "playthrough/player/CampRoutine.h"
#include "playthrough/player/Goods.h"
#include "rules/camp/Sleep.h"
#include "screens/map/ReadTiledMap.h"

namespace tolvane {
namespace {

using namespace goods;

// Positions in the party, which the packer uses to name its members.
constexpr std::size_t kCourier = 0, kRanger = 1, kStudent = 2;

struct Gear {
    std::size_t member;
    int id;
};

/// In the order in which it is made. The ranger stands in front.
constexpr Gear kHomeMadeGear[] = {{kRanger, kSpikedClub},
                                  {kRanger, kHardHat},
                                  {kCourier, kSpikedClub},
                                  {kRanger, kStrawShoes},
                                  {kRanger, kWorkGloves}};
// Handed out once the tide is near, ahead of the home-made gear.
constexpr Gear kTideGuns[] = {{kCourier, kHuntingRifle}, {kStudent, kPistol}};
constexpr Gear kTideBelts[] = {{kCourier, kGrenade}, {kCourier, kFirstAidKit}, {kRanger, kBandage}};

// Shares of the maximum: of food or water for the first, of hit points for the other two.
constexpr double kHungryShare = 0.5;
constexpr double kHurtShare = 0.6;
constexpr double kFitShare = 0.8;
/// In points of food, and of water: the party uses up about 250 of each a day.
constexpr int kShortPoints = 100, kDayPoints = 300, kPlentyPoints = 450;
constexpr int kBottlesWanted = 4;
// Fewer free grids than this stop searching and changes of gear, and call for a trip home if there
// is ballast.
constexpr int kCrampedGrids = 2;
// From eight hours before the tide, the player arms, fills the belts and waits in camp.
constexpr int kTideWatchMinutes = 8 * 60;
constexpr int kBedHour = 21, kRisingHour = 6;
constexpr int kHealingHours = 2, kIdleHours = 4;
/// Two plain zombies or three; with a club and a hard hat, anything in the district.
constexpr int kCourageInKit = 400, kCourageInGear = 1000;

} // namespace

// Notes which task givers stand on the home map, so that helpSurvivors doesn't set out for others.
SensiblePlayer::SensiblePlayer(Session& session) : session_(session) {
    const auto home = TileMapData::load(session.stage().resources(), std::string{"map/"} + Traveller::kHome);
    for (const MapPlan::Object& giver : readObjects(home, "renwu")) {
        homeGivers_.insert(giver.id);
    }
}

std::string_view SensiblePlayer::doNextChore() {
    using Self = SensiblePlayer;
    // The order is the priority: needs and the tide come before foraging, and foraging before gear
    // and hunting. Moving an entry changes how the whole game is played.
    static constexpr std::pair<std::string_view, bool (Self::*)()> kChores[] = {
        {"eat", &Self::eat},
        {"search the first room", &Self::searchFirstRoom},
        {"find the camp", &Self::findCamp},
        {"wear new gear", &Self::wearNewGear},
        {"run a camp errand", &Self::runCampErrand},
        {"fill the belts", &Self::fillBelts},
        {"await the tide", &Self::awaitTide},
        {"bring the load home", &Self::bringLoadHome},
        {"forage", &Self::forageIfShort},
        {"rest", &Self::rest},
        {"help survivors", &Self::helpSurvivors},
        {"cook", &Self::cook},
        {"search", &Self::search},
        {"make gear", &Self::makeGear},
        {"hunt", &Self::hunt},
        {"lay in provisions", &Self::layInProvisions},
        {"idle", &Self::idle}};
    traveller_.settle();
    for (const auto& [name, chore] : kChores) {
        // Idle answers true in every case and stands last, so the throw below is reached only if
        // that changes.
        if ((this->*chore)()) {
            traveller_.settle();
            return name;
        }
    }
    throw std::runtime_error{"the player has nothing to do"};
}

bool SensiblePlayer::eat() {
    return packer_.eatAndDrink(kHungryShare);
}

bool SensiblePlayer::searchFirstRoom() {
    // A single known page means that the player hasn't left the first room yet.
    return game().data().mapEvent.pages.size() == 1 && search();
}

bool SensiblePlayer::findCamp() {
    constexpr int kGuideChain = 1;
    const auto doing = game().tasks().getDoingTaskList();
    // The list holds pointers into the game's own task data, so the guide's chain is found by its
    // address.
    if (std::find(doing.begin(), doing.end(), &game().data().task.at(kGuideChain)) == doing.end()) {
        return false;
    }
    traveller_.goToCamp();
    return true;
}

bool SensiblePlayer::wearNewGear() {
    if (isTideNear()) {
        for (const auto [member, id] : kTideGuns) {
            if (handOver(member, id)) {
                return true;
            }
        }
    }
    for (const auto [member, id] : kHomeMadeGear) {
        // Whoever holds the hunting rifle is passed over, or the club would take its place again
        // and the two would swap without end.
        if (!wears(member, kHuntingRifle) && handOver(member, id)) {
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::handOver(std::size_t member, int id) {
    // Away from camp the warehouse is out of reach, so only the pack counts.
    const Supply supply = traveller_.isInCamp() ? Supply::packAndWarehouse : Supply::pack;
    if (wears(member, id) || stockOf(game(), id, supply) == 0 || game().pack().freeGrids() < kCrampedGrids) {
        return false;
    }
    // A piece that is only in the warehouse must be in the pack before it can be put on.
    if (game().pack().getDataNumForId(id) == 0) {
        steward_.fetch({{id, 1}});
    }
    packer_.wear(member, id);
    return true;
}

bool SensiblePlayer::runCampErrand() {
    return traveller_.isInCamp() && CampRoutine{session_}.runErrand();
}

bool SensiblePlayer::fillBelts() {
    if (!isTideNear() || !traveller_.isInCamp() || game().pack().freeGrids() == 0) {
        return false;
    }
    for (const auto [member, id] : kTideBelts) {
        // Takes one stack at most: of 7 units that stack by 5, 5 go on the belt.
        const int units =
            std::min(stockOf(game(), id, Supply::packAndWarehouse), game().tables().GItemData.at(id).backpack_stacking);
        // A member who still carries some of the item is left alone, so a belt isn't topped up.
        if (units > 0 && game().party().getFightRoleDataForIndex(member).getDatasForId(id).empty()) {
            steward_.fetch({{id, units}});
            packer_.putOnBelt(member, id, units);
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::awaitTide() {
    // At least one hour, since less than a full hour would round down to none.
    return isTideNear() && sleepInCamp(std::max(1, minutesToTide(game()) / game().clock().getPreHourSecondNum()));
}

bool SensiblePlayer::bringLoadHome() {
    // Without ballast the trip would free nothing, so a pack full of useful things stays on the
    // road.
    if (traveller_.isInCamp() || game().pack().freeGrids() >= kCrampedGrids ||
        CampRoutine{session_}.ballast().empty()) {
        return false;
    }
    traveller_.goToCamp();
    return true;
}

bool SensiblePlayer::forageIfShort() {
    for (const Need& need : {kThirst, kHunger}) {
        // Starts below 100 points but aims for 300, so that the player doesn't go out again after
        // every meal. Thirst comes first.
        if (need.pointsIn(game().tables(), game().pack()) < kShortPoints && supplier_.forage(need, kDayPoints)) {
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::rest() {
    const int hour = game().clock().getCurTime().hour;
    if (hour >= kBedHour || hour < kRisingHour) {
        // Sleeps through to six: at 22 that is 32 % 24 = 8 hours, at 3 it is 27 % 24 = 3.
        return sleepInCamp((kRisingHour + 24 - hour) % 24);
    }
    // Heals in short naps, so that hunger and the tide are looked at in between.
    return weakestShare() < kHurtShare && sleepInCamp(kHealingHours);
}

bool SensiblePlayer::sleepInCamp(int hours) {
    // The game's reason against sleep ends the chore before a useless walk to camp.
    if (whyNoSleep(game())) {
        return false;
    }
    if (traveller_.isInCamp()) {
        steward_.sleep(hours);
    } else {
        // The walk counts as the chore; a later call finds the player in camp and sleeps.
        traveller_.goToCamp();
    }
    return true;
}

bool SensiblePlayer::helpSurvivors() {
    for (const TaskProgress* chain : game().tasks().getDoingTaskList()) {
        const TaskRow& row = game().tables().GTaskData.at(chain->curTaskId);
        // A task that isn't accepted yet belongs to the one who offers it, any other to the one
        // who takes the result.
        const auto& giver = chain->curState == TASK_STATE::unAccept ? row.acceptnpc : row.reachnpc;
        if (giver && homeGivers_.contains(giver->id) && canAnswer(*chain)) {
            traveller_.goTo({Traveller::kHome, "giver_" + std::to_string(giver->id)});
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::canAnswer(const TaskProgress& chain) const {
    const TaskRow& row = game().tables().GTaskData.at(chain.curTaskId);
    const bool isOffered = chain.curState == TASK_STATE::unAccept;
    if (row.target == TaskTarget::holdItems) {
        // The warehouse doesn't count, since the goods are handed over on the spot.
        return canPay(game(), row.targetnum, Supply::pack);
    }
    if (row.target == TaskTarget::killMonsters) {
        // The offer can be accepted at any time, but the return waits for the kills.
        return isOffered || game().data().noteKill >= row.targetnum.at(0).num;
    }
    if (row.target == TaskTarget::winBattle && isOffered) {
        // Accepting leads to a fight, so the enemies' hit points must be within the party's
        // courage.
        return hitPointsOf(game().tables(), game().tables().GEnemy_groupData.at(row.battleid.value())) <= courage();
    }
    return true;
}

bool SensiblePlayer::cook() {
    return supplier_.make(game().tables().GFormulaData.at(kRoastPotato));
}

bool SensiblePlayer::search() {
    const std::vector<Place> places = unsearchedPlaces(game());
    if (places.empty() || game().pack().freeGrids() < kCrampedGrids) {
        return false;
    }
    traveller_.search(traveller_.nearest(places));
    return true;
}

bool SensiblePlayer::makeGear() {
    // The saw comes before the list, even if the ranger lacks a club.
    if (supplier_.obtain({kSaw, 1})) {
        return true;
    }
    for (const auto [member, id] : kHomeMadeGear) {
        if (!wears(member, id) && supplier_.obtain({id, 1})) {
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::hunt() {
    // The courage is a limit in hit points, so a hurt party passes with 0 and a geared one with
    // 1000.
    const std::vector<Place> groups = groupsUpTo(game(), courage());
    if (groups.empty()) {
        return false;
    }
    traveller_.goTo(traveller_.nearest(groups));
    return true;
}

bool SensiblePlayer::layInProvisions() {
    const int fullBottles = stockOf(game(), kBottledWater, Supply::packAndWarehouse);
    // Full bottles count towards the four: with 1 full, 3 empty ones are wanted.
    if (supplier_.obtain({kBottle, kBottlesWanted - fullBottles})) {
        return true;
    }
    for (const Need& need : {kThirst, kHunger}) {
        // Higher marks than in forageIfShort: from below 300 up to 450, for times when nothing is
        // pressing.
        if (need.pointsIn(game().tables(), game().pack()) < kDayPoints && supplier_.forage(need, kPlentyPoints)) {
            return true;
        }
    }
    return false;
}

bool SensiblePlayer::idle() {
    // Aims to wake inside the tide watch. If an hour has 60 minutes and 600 are left, (600 - 480)
    // / 60 + 1 gives 3 hours, which leaves 420. Longer waits are cut to 4 hours, so that other
    // chores get a look in.
    const int hoursToWatch = (minutesToTide(game()) - kTideWatchMinutes) / game().clock().getPreHourSecondNum() + 1;
    if (!sleepInCamp(std::clamp(hoursToWatch, 1, kIdleHours))) {
        // When sleep is refused, walking about lets the time pass.
        traveller_.pace();
    }
    return true;
}

bool SensiblePlayer::wears(std::size_t member, int id) const {
    const WornEquipment& worn = game().party().getFightRoleDataForIndex(member).getWearEquipmentData();
    // Looks through every slot, and skips the empty ones.
    return std::any_of(worn.begin(), worn.end(), [id](const auto& piece) { return piece && piece->id == id; });
}

int SensiblePlayer::courage() const {
    // One member below 80 percent is enough to keep the party out of fights.
    if (weakestShare() < kFitShare) {
        return 0;
    }
    return wears(kRanger, kSpikedClub) && wears(kRanger, kHardHat) ? kCourageInGear : kCourageInKit;
}

double SensiblePlayer::weakestShare() const {
    double least = 1;
    for (const RoleData& member : game().party().getFightRoleData()) {
        // The worst off decides: 90 of 100 and 30 of 60 give 0.5.
        least = std::min(least, member.getAttribute().hp / member.getAttribute().fullhp);
    }
    return least;
}

bool SensiblePlayer::isTideNear() const {
    // Holds for an overdue tide too, as the minutes are negative then.
    return minutesToTide(game()) <= kTideWatchMinutes;
}

} // namespace tolvane
