/*
 * Runs the party's inventory screen, with its tabs, survivor pages and item operations. showMember
 * makes a survivor the party's current one and then tells the panels by message. Operations come
 * back from the panels through itemOperationCallBack, which applies the matching rule, reports a
 * refusal where there is something to say and asks the pack panel to update. Survivors are known
 * by their party position, counted from 0.
 */
#include "screens/inventory/Backpack.h"

#include "engine/ui/CheckBox.h"
#include "engine/ui/PageView.h"
#include "rules/Game.h"
#include "rules/Texts.h"

namespace tolvane {
namespace {

constexpr double kTurnDistance = kScreenSize.width / 7.5;
// Serves both as the time a prompt stays and as the step between two prompts, so they follow one
// another.
constexpr double kLimitPromptSeconds = 1;

struct Tab {
    std::string_view button;
    std::string_view layer;
};

constexpr auto kTabs =
    std::to_array<Tab>({{"packBtn", "packLayer"}, {"propertyBtn", "propertyLayer"}, {"skillBtn", "skillLayer"}});

// Widget names count from 1: position 0 is "roleBtn1".
std::string roleButton(std::size_t position) {
    return "roleBtn" + std::to_string(position + 1);
}

} // namespace

Backpack::Backpack(Stage& stage, Context& context)
    : Screen(stage, context, "csd/Backpack.csb"),
      controller_(context, layout(), std::bind_front(&Backpack::itemOperationCallBack, this)) {
    wireTabs();
    wireRolePages();
    showTab(kTabs.front().button);
    // Comes after the wiring and after controller_ is built, because it sends messages to the
    // panels.
    showMember(0);
    onClick("closeBtn", [this] {
        game().save();
        close();
    });
}

void Backpack::wireTabs() {
    for (const Tab& tab : kTabs) {
        onClick(tab.button, [this, tab] { showTab(tab.button); });
    }
}

// Each box is set, the chosen one too, so exactly one tab is selected and one layer visible
// whatever was on show before.
void Backpack::showTab(std::string_view chosen) {
    for (const auto& [button, layer] : kTabs) {
        widget<CheckBox>(button).setSelected(button == chosen);
        widget(layer).setVisible(button == chosen);
    }
}

void Backpack::wireRolePages() {
    auto& pages = widget<PageView>("rolePage");
    pages.setThreshold(kTurnDistance);
    // The page turn is what changes the current survivor. The arrows and the portrait buttons just
    // scroll and rely on this handler.
    pages.onTurn([this, &pages] { showMember(static_cast<std::size_t>(pages.page())); });
    onTap("leftBtn", [&pages] { pages.scrollToPage(pages.page() - 1); });
    onTap("rightBtn", [&pages] { pages.scrollToPage(pages.page() + 1); });

    for (const RoleData& member : game().party().getFightRoleData()) {
        Node& button = widget(roleButton(member.position()));
        button.find<Label>("text").setText(member.getAttribute().name);
        button.find<Sprite>("head").setFrame("head_" + member.getAttribute().res);
        button.onTap([this, &pages, position = member.position()] {
            pages.scrollToPage(static_cast<int>(position));
            // Marks the button at once, without waiting for the page turn.
            selectRoleButton(position);
        });
    }
}

void Backpack::selectRoleButton(std::size_t chosen) {
    for (std::size_t position = 0; position < kPartySize; ++position) {
        widget<CheckBox>(roleButton(position)).setSelected(position == chosen);
    }
}

void Backpack::showMember(std::size_t position) {
    selectRoleButton(position);
    // This must come before the messages, as panels read the current survivor from the party; the
    // belt panel does so when it rebuilds.
    game().party().setCurSelectRoleForIndex(position);
    game().party().getCurSelectRole().updataBelt();
    send(receivers::PropertyUICtr, func::updateProperty{position});
    send(receivers::RoleUICtr, func::updateRolePanel{});
}

void Backpack::itemOperationCallBack(const ItemOperationRequest& request) {
    // What the index counts depends on the operation: stacks of the pack, worn slots for
    // RoleDisburden, or places on the belt.
    const std::size_t index = request.itemIndex;
    switch (request.name) {
    case ItemOperation::PackEquip:
        putOn(index);
        break;
    case ItemOperation::PackUse:
        tell(useFromPack(game(), index));
        break;
    case ItemOperation::PackBelt:
        putOnBelt(index);
        break;
    case ItemOperation::PackDiscard:
        discardFromPack(game(), index);
        break;
    case ItemOperation::RoleDisburden:
        takeOffSlot(index);
        break;
    case ItemOperation::BeltUse:
        tell(useFromBelt(game(), index));
        break;
    case ItemOperation::BeltDisburden:
        if (!moveToPack(game(), index)) {
            showPrompt(TEXTS::backpack_gird_is_not_enough_other);
        }
        break;
    case ItemOperation::BeltDiscard:
        discardFromBelt(game(), index);
        break;
    }
    // Sent after refused operations as well. A move to the belt that goes through the picker sends
    // its own update once the number is chosen.
    send(receivers::PackUICtr, func::updateItem{});
}

void Backpack::putOn(std::size_t packIndex) {
    playEffect("equip");
    const std::optional<WearRefusal> refused = equip(game(), packIndex);
    // An exchange of belts that the pack can't take is dropped without a word.
    if (refused && !std::holds_alternative<refusal::BeltLoad>(*refused)) {
        tell(*refused);
    }
    // A refusal for want of grids refreshes the properties just as success does; the other
    // refusals leave them alone.
    if (!refused || std::holds_alternative<refusal::Grids>(*refused)) {
        send(receivers::PropertyUICtr, func::updateProperty{});
    }
}

void Backpack::takeOffSlot(std::size_t slot) {
    if (const auto refused = takeOff(game(), slot)) {
        tell(*refused);
    } else {
        send(receivers::PropertyUICtr, func::updateProperty{});
    }
}

void Backpack::putOnBelt(std::size_t packIndex) {
    // One item needs no picker, and the update at the end of itemOperationCallBack covers this
    // move.
    if (game().pack().getData().at(packIndex).num == 1) {
        moveToBelt(game(), packIndex, 1);
        return;
    }
    // Keeps the index and not the stack, so the pack must still have the same order when the
    // choice is made.
    const auto move = [this, packIndex](const PackSelectUICtr::Choice& choice) {
        moveToBelt(game(), packIndex, choice.num);
        send(receivers::PackUICtr, func::updateItem{});
    };
    controller_.picker().show(move, packIndex);
}

void Backpack::tell(const WearRefusal& refused) const {
    if (const auto* limits = std::get_if<refusal::Limits>(&refused)) {
        double delay = 0;
        // Each shortfall gets its own prompt: three of them start after 0, 1 and 2 seconds.
        for (const auto& [text, points] : limits->shortfalls) {
            showPrompt(formatText(text, points), kLimitPromptSeconds, delay);
            delay += kLimitPromptSeconds;
        }
    } else if (const auto* grids = std::get_if<refusal::Grids>(&refused)) {
        showPrompt(formatText(TEXTS::backpack_gird_is_not_enough, grids->missing));
    } else {
        showPrompt(TEXTS::backpack_gird_is_not_enough_other);
    }
}

// An empty value means that there is nothing to report.
void Backpack::tell(const std::optional<LostVessel>& lost) const {
    if (lost) {
        showPrompt(lost->describe(game().tables()));
    }
}

void Backpack::send(std::string_view receiver, UIMessage message) const {
    game().ui().dispatchMessage(receiver, std::move(message));
}

} // namespace tolvane
