/*
 * Steps through a task's dialogue and, at its last line, shows the rewards and the buttons that
 * fit the kind of task. TaskDialogue holds the position in the text and decides what agreeing
 * brings about. This screen only displays that state and acts on the outcome: it changes the
 * scene, shows a prompt or has the map's task markers rebuilt, and then closes.
 */
#include "screens/tasks/TaskLayer.h"

#include "engine/ui/Button.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/common/DigitStrips.h"
#include "screens/tasks/SpeakerFrame.h"

namespace tolvane {
namespace {

constexpr int kMostRewardIcons = 3;

} // namespace

TaskLayer::TaskLayer(Stage& stage, Context& context, TaskProgress& chain)
    : Screen(stage, context, "csd/taskLayer.csb"), dialogue_(context.game, chain) {
    onClick("continuBtn", [this] {
        dialogue_.nextLine();
        showLine();
    });
    onClick("realyBtn", [this] { close(); });
    onClick("fightBtn", [this] { agree(); });
    showLine();
}

void TaskLayer::showLine() {
    const DialogueLine& line = dialogue_.line();
    widget<Sprite>("headIcon").setFrame(speakerFrame(line.picture));
    setText("name", line.speaker);
    setText("content", line.text);
    // The constructor comes through here too, so a dialogue of one line shows its rewards and
    // answers at once.
    if (dialogue_.isAtLastLine()) {
        showRewards();
        showAnswers();
    }
}

void TaskLayer::showRewards() {
    int shown = 0;
    const auto showIcon = [&](const std::string& frame, int count) {
        // The counter is raised before use because the icon widgets are numbered from 1.
        showCount(widget<Sprite>("eIcon" + std::to_string(++shown)).setFrame(frame).setVisible(true), count);
    };
    const TaskRow& row = dialogue_.row();
    for (const auto [id, count] : row.reward) {
        if (shown < kMostRewardIcons) {
            showIcon(game().tables().goods(id).res, count);
        }
    }
    // The people icon isn't held to the limit for goods: after five kinds of goods, of which three
    // are shown, it takes eIcon4, and after one it takes eIcon2.
    if (row.people) {
        showIcon("task_people.png", *row.people);
    }
}

void TaskLayer::showAnswers() {
    // The row's kind matters only while the task is on offer. Otherwise even a fight task ends
    // with a single button to acknowledge it.
    const TaskKind kind = dialogue_.isOffered() ? dialogue_.row().kind : TaskKind::okOnly;
    auto& continuBtn = widget<Button>("continuBtn");
    auto& fightBtn = widget<Button>("fightBtn");
    continuBtn.setVisible(false);
    fightBtn.setVisible(true);
    widget<Button>("realyBtn").setTitle(std::string{TEXTS::task_realy}).setVisible(kind != TaskKind::okOnly);

    if (kind == TaskKind::fight) {
        fightBtn.setTitle(std::string{TEXTS::task_fight});
        return;
    }
    // One button serves fighting, accepting and acknowledging, so outside a fight it changes its
    // frames and borrows the title style of the continue button, which is hidden by now.
    fightBtn.setFrames("task_anniu1.png", "task_anniu10.png").title().setStyle(continuBtn.title().style());
    fightBtn.setTitle(std::string{kind == TaskKind::accept ? TEXTS::task_jieshou : TEXTS::task_haode});
}

void TaskLayer::agree() {
    using enum TaskDialogue::Outcome;
    const auto outcome = dialogue_.agree();
    if (outcome == battle) {
        context().changeScene(SceneName::MainScene);
    }
    if (outcome == residenceFull) {
        showPrompt(TEXTS::population_is_full);
    }
    // Every outcome but told refreshes the markers, a full residence and a battle included.
    if (outcome != told) {
        game().ui().dispatchMessage(receivers::TaskUICtr, func::updateTaskUIShow{});
    }
    close();
}

} // namespace tolvane
