#pragma once

#include "rules/save/WorldRecords.h"
#include "rules/tables/WorldRows.h"

namespace tolvane {

class Game;

/// One conversation about the current task of a chain: which script is told, and what agreeing to it does.
class TaskDialogue {
public:
    enum class Outcome {
        told,         ///< a task that needs no giver is over
        agreed,       ///< the task was accepted, goes on, or was handed in
        battle,       ///< it was accepted, and its group is the fight record
        residenceFull ///< it was handed in, but its people found the residence full
    };

    /// Opens the conversation, which tests an accepted task's goal, and saves.
    TaskDialogue(Game& game, TaskProgress& chain);

    [[nodiscard]] const TaskRow& row() const { return row_; }
    /// Whether the task waits to be accepted. A battle that wasn't won does so again.
    [[nodiscard]] bool isOffered() const { return chain_.curState == TASK_STATE::unAccept; }

    [[nodiscard]] const DialogueLine& line() const { return script_->at(line_); }
    [[nodiscard]] bool isAtLastLine() const { return line_ + 1 >= script_->size(); }
    void nextLine() { ++line_; }

    /// The player's yes to the last line. Saves what it changes.
    [[nodiscard]] Outcome agree();

private:
    [[nodiscard]] bool isGoalMet() const;
    /// Forgets the kills or the win that the goal looks at, and counts kills of `killType` from now on.
    void resetTally(int killType);
    [[nodiscard]] Outcome accept();
    [[nodiscard]] Outcome handIn();

    Game& game_;
    TaskProgress& chain_;
    const TaskRow& row_;
    const std::vector<DialogueLine>* script_;
    std::size_t line_ = 0;
    bool isDone_ = false;
};

} // namespace tolvane
