/*
 * Runs one conversation about a chain's current task. The constructor picks the script and settles
 * whether the goal is met; agree then acts on that result by telling, accepting or handing in.
 * Both stages save, since both can change the game's data.
 */
#include "rules/world/TaskDialogue.h"

#include "rules/Game.h"

#include <algorithm>

namespace tolvane {

TaskDialogue::TaskDialogue(Game& game, TaskProgress& chain)
    : game_(game), chain_(chain), row_(game.tables().GTaskData.at(chain.curTaskId)), script_(&row_.acceptCG1) {
    // A task without a giver has only the one script, whatever state a save gives it.
    if (isOffered() || row_.contact == TaskContact::atPlace) {
        resetTally(row_.target == TaskTarget::killMonsters ? row_.targetnum.at(0).id : GameData::kNoKillType);
    } else {
        // The goal is judged once, here, and handing in later relies on this answer.
        isDone_ = isGoalMet();
        script_ = isDone_ ? &row_.reachCG1 : &row_.ingCG;
        if (!isDone_ && row_.target == TaskTarget::winBattle) {
            // A battle that wasn't won returns the task to the state in which complete leaves a
            // new one.
            chain_.curState = TASK_STATE::unAccept;
        }
    }
    game_.save();
}

TaskDialogue::Outcome TaskDialogue::agree() {
    if (row_.contact == TaskContact::atPlace) {
        game_.tasks().complete(chain_);
        game_.save();
        return Outcome::told;
    }
    if (isOffered()) {
        return accept();
    }
    return isDone_ ? handIn() : Outcome::agreed;
}

bool TaskDialogue::isGoalMet() const {
    if (row_.target == TaskTarget::holdItems) {
        // Each wanted item is checked by itself, and an empty list counts as met.
        return std::all_of(row_.targetnum.begin(), row_.targetnum.end(),
                           [this](IdCount wanted) { return game_.pack().getDataNumForId(wanted.id) >= wanted.num; });
    }
    if (row_.target == TaskTarget::killMonsters) {
        return game_.data().noteKill >= row_.targetnum.at(0).num;
    }
    if (row_.target == TaskTarget::winBattle) {
        return game_.data().fightIsWin;
    }
    return row_.target == TaskTarget::doneWhenAccepted;
}

void TaskDialogue::resetTally(int killType) {
    GameData& data = game_.data();
    if (row_.target == TaskTarget::killMonsters) {
        // The game has a single kill tally, so starting it for one task discards the count of
        // another.
        data.killType = killType;
        data.noteKill = 0;
    } else if (row_.target == TaskTarget::winBattle) {
        data.fightIsWin = false;
    }
}

TaskDialogue::Outcome TaskDialogue::accept() {
    chain_.curState = TASK_STATE::accepted;
    const bool isBattle = row_.target == TaskTarget::winBattle;
    if (isBattle) {
        // The opponent must be recorded before Outcome::battle is returned, as the outcome itself
        // doesn't name it.
        game_.mapEvents().setFightZombieData(FightRecord{row_.battleid.value()});
    }
    game_.save();
    return isBattle ? Outcome::battle : Outcome::agreed;
}

TaskDialogue::Outcome TaskDialogue::handIn() {
    const int people = row_.people.value_or(0);
    // Room is judged before the newcomers are counted: at 9 of 10, a task that brings 3 people
    // adds all 3. At 10 none join, yet the task is still completed.
    const bool hasRoom = game_.campsite().getAllPeople() < game_.campsite().rowOf(Building::residence).max_pop;
    if (hasRoom) {
        game_.data().idlePeople += people;
    }
    resetTally(GameData::kNoKillType);
    game_.tasks().complete(chain_);
    game_.save();
    return hasRoom || people == 0 ? Outcome::agreed : Outcome::residenceFull;
}

} // namespace tolvane
