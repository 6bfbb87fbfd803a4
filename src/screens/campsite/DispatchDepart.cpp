/*
 * Lays the offered missions out on pages and lets the player fit out the selected one with four
 * sliders. Selecting a mission sets the sliders' limits, and each slider change recalculates the
 * success rate and the look of the go button. On departure the sliders are read once more, and the
 * new expedition is handed to the caller before the screen closes.
 */
#include "screens/campsite/DispatchDepart.h"

#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/campsite/Rewards.h"
#include "screens/common/Palette.h"

namespace tolvane {
namespace {

constexpr std::size_t kMissionsPerPage = 3;
constexpr double kPageMargin = 10;
/// The pages after this one are reached only by dragging.
constexpr int kLastArrowPage = 2;

} // namespace

DispatchDepart::DispatchDepart(Stage& stage, Context& context, std::function<void(const ExpeditionRecord&)> onDeparted)
    : Screen(stage, context, "csd/dispatchDepart.csb"),
      pages_(widget<PageView>("locationView")),
      people_(widget("itemPeople"), {}),
      weapon_(widget("itemWeapon"), {}),
      food_(widget("itemFood"), {}),
      water_(widget("itemWater"), {}) {
    for (SlideBarCtp* slider : {&people_, &weapon_, &food_, &water_}) {
        slider->setCallback([this] { showRate(); });
    }

    // The vector is local, but the tap handlers keep references to the rows it points to, not to
    // its elements.
    const std::vector<const DespatchRow*> missions = game().campsite().getSelectDispatchData();
    Node* page = nullptr;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        // Missions 0, 3 and 6 each open a new page; mission 4 goes to place 1 of the second page.
        if (i % kMissionsPerPage == 0) {
            page = &pages_.addPage();
        }
        Node& picture = addPicture(*page, i % kMissionsPerPage, *missions[i]);
        // The first mission is selected at once, because the sliders and the go button dereference
        // `mission_`.
        if (i == 0) {
            select(*missions[i], picture);
        }
    }
    pages_.setThreshold(kScreenSize.width / 8);
    pages_.onTurn([this] { showArrows(); });
    onTap("leftBtn", [this] { pages_.scrollToPage(pages_.page() - 1); });
    onTap("rightBtn", [this] { pages_.scrollToPage(pages_.page() + 1); });
    showArrows();

    onClick("closeBtn", [this] { close(); });
    onClick("goBtn", [this, onDeparted = std::move(onDeparted)] {
        // An empty result means that nobody left; the screen then stays open with the outfit as it
        // was.
        if (const auto expedition = depart(game(), *mission_, outfit())) {
            onDeparted(*expedition);
            close();
        }
    });
}

Node& DispatchDepart::addPicture(Node& page, std::size_t place, const DespatchRow& mission) {
    auto& picture = dynamic_cast<Sprite&>(page.adopt(layout().clone("mission")));
    picture.setFrame(mission.star_png).setName("mission" + std::to_string(mission.id));
    picture.find<Label>("caption").setText(mission.name);

    const double width = picture.size().width;
    // Spreads the centres so that both outer pictures keep the margin. A page 620 wide with
    // pictures of 180 gives a pitch of (620 - 20 - 180) / 2 = 210 and centres at 100, 310 and 520.
    const double pitch = (page.size().width - 2 * kPageMargin - width) / (kMissionsPerPage - 1);
    picture.setPosition({kPageMargin + width / 2 + static_cast<double>(place) * pitch, page.size().height / 2});
    return picture.onTap([this, &mission, &picture] { select(mission, picture); });
}

void DispatchDepart::select(const DespatchRow& mission, Node& picture) {
    if (selectionFrame_ != nullptr) {
        selectionFrame_->setVisible(false);
    }
    selectionFrame_ = &picture.find("selected").setVisible(true);
    // Set before the sliders get their new limits, since their callback reads the mission.
    mission_ = &mission;
    setText("pageName", mission.name);
    setText("days", std::to_string(mission.time));

    const auto [least, most] = outfitLimits(game(), mission);
    people_.setMin_Max(least.people, most.people);
    weapon_.setMin_Max(least.weapon, most.weapon);
    food_.setMin_Max(least.food, most.food);
    water_.setMin_Max(least.water, most.water);
    // Called once all four limits are in place, so that the rate shown belongs to the complete
    // outfit.
    showRate();
    showRewards(layout(), "prize", game().tables(), mission);
}

void DispatchDepart::showArrows() {
    const auto enable = [this](const char* arrow, bool hasPage) {
        showUsable(widget<Sprite>(arrow), hasPage).setTouchable(hasPage);
    };
    enable("leftBtn", pages_.page() > 0);
    // With five pages the right arrow works on pages 0 and 1, as min(4, 2) is 2; with two pages
    // only on page 0.
    enable("rightBtn", pages_.page() < std::min(pages_.pageCount() - 1, kLastArrowPage));
}

void DispatchDepart::showRate() {
    setText("rate", formatText(TEXTS::dispatch_success, successRate(game(), *mission_, outfit())));
    showUsable(widget<Sprite>("goBtn"), outfitLimits(game(), *mission_).allow(outfit()));
}

Outfit DispatchDepart::outfit() const {
    return {people_.curNumValue(), weapon_.curNumValue(), food_.curNumValue(), water_.curNumValue()};
}

} // namespace tolvane
