/*
 * Rebuilds the task markers from the list of current tasks, once at construction and again on each
 * update message. Every chain is matched against the fixed spots by the id of the giver it now
 * concerns, and a tap passes the marker and its chain to onTap_.
 */
#include "screens/map/TaskUICtr.h"

#include "engine/ui/Button.h"
#include "rules/Game.h"
#include "screens/common/ZOrder.h"
#include "screens/map/TaskBtn.h"

namespace tolvane {

TaskUICtr::TaskUICtr(Game& game, Node& tiledMap, std::vector<Spot> spots, OnTap onTap)
    : game_(game), tiledMap_(tiledMap), spots_(std::move(spots)), onTap_(std::move(onTap)) {
    game_.uiRegistry().registerEntity(*this, receivers::TaskUICtr, tiledMap_.lifeline());
    updateTaskUIShow();
}

void TaskUICtr::handleMessage(const UITelegram& telegram) {
    if (std::holds_alternative<func::updateTaskUIShow>(telegram.msg)) {
        updateTaskUIShow();
    }
}

void TaskUICtr::updateTaskUIShow() {
    // The list is emptied as the old markers go, so no pointer to a removed node stays behind.
    for (Node* marker : std::exchange(markers_, {})) {
        marker->remove();
    }

    for (TaskProgress* chain : game_.tasks().getDoingTaskList()) {
        const TaskRow& row = game_.tables().GTaskData.at(chain->curTaskId);
        const bool isOffered = chain->curState == TASK_STATE::unAccept;
        const auto& giver = isOffered ? row.acceptnpc : row.reachnpc;
        for (const Spot& spot : spots_) {
            // A task without a giver gets no marker. The loop doesn't stop at a match: giver 7
            // with two spots gets two markers.
            if (!giver || giver->id != spot.npcId) {
                continue;
            }
            auto& marker = tiledMap_.addAt<TaskBtn>(kTopZ, isOffered ? "task_renwup2.png" : "task_renwup1.png", *giver);
            marker.setPosition(spot.point);
            // The handler keeps a bare pointer to the chain, which therefore has to stay in place
            // as long as the marker can be tapped.
            marker.btn().onTap([this, &marker, chain] { onTap_(marker, *chain); });
            markers_.push_back(&marker);
        }
    }
}

} // namespace tolvane
