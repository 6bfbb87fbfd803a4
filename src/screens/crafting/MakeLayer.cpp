/*
 * Runs the crafting screen around one filter and one recipe list. The tabs, level boxes and "show"
 * box change the filter and then call refresh, which reads the stores and lists the recipes anew.
 * A tap on "make" takes the selected recipe and either queues it, if the type has a building, or
 * crafts it by hand; both ways end in afterMaking. The queue and storage layers get refresh as a
 * callback, so that this screen can follow their changes.
 */
#include "screens/crafting/MakeLayer.h"

#include "engine/ui/CheckBox.h"
#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/common/ZOrder.h"
#include "screens/crafting/CraftingLooks.h"
#include "screens/crafting/MakeUICtr.h"
#include "screens/crafting/QueueLayer.h"
#include "screens/crafting/StorageLayer.h"

namespace tolvane {
namespace {

/// In the order of `RecipeTab`.
constexpr std::string_view kTabs[] = {"equip", "armor", "decorations", "consumables", "materials"};
/// The first keeps the recipes of all levels.
constexpr std::string_view kLevelBoxes[] = {"check0", "check1", "check2", "check3", "check4", "check5"};
constexpr double kSuccessPromptSeconds = 1;

} // namespace

MakeLayer::MakeLayer(Stage& stage, Context& context, MakeType type)
    : Screen(stage, context, "csd/MakeLayer.csb"),
      type_(type),
      filter_{.tab = type == MakeType::kitchen ? RecipeTab::consumables : RecipeTab::equip, .onlyMakeable = true},
      recipes_(layout().add<MakeUICtr>(context, layout(), type)) {
    showWidgetsOfType();
    // Fills the list with the starting filter, as groupBoxes refreshes only on a tap.
    refresh();

    groupBoxes(kTabs, static_cast<std::size_t>(filter_.tab),
               [this](std::size_t tab) { filter_.tab = static_cast<RecipeTab>(tab); });
    // Box 0 leaves the level unset, while box 3 asks for level 3.
    groupBoxes(kLevelBoxes, 0,
               [this](std::size_t box) { filter_.level = box > 0 ? std::optional<int>{box} : std::nullopt; });
    widget<CheckBox>("show").onChange([this](bool selected) {
        filter_.onlyMakeable = selected;
        refresh();
    });

    onTap("make", [this] { make(); });
    // Without a building there is no queue to open, so the button gets no action. The handler
    // copies the optional, which this check has shown to be filled.
    if (const auto building = buildingOf(type_)) {
        onClick("quene", [this, &context, building] {
            addAt<QueueLayer>(kScreenZ, context, widget("queneLayer"), *building, [this] { refresh(); });
        });
    }
    onClick("stroage", [this, &context] { addAt<StorageLayer>(kScreenZ, context, [this] { refresh(); }); });
    onClick("closeBtn", [this] {
        game().save();
        close();
    });
}

void MakeLayer::showWidgetsOfType() {
    for (const char* name : {"kitchenTitle", "kitchenLayout"}) {
        widget(name).setVisible(type_ == MakeType::kitchen);
    }
    for (const char* name : {"workShopTitle", "workShopLayout"}) {
        widget(name).setVisible(type_ == MakeType::workShop);
    }
    for (const char* name : {"quene", "checkLayout", "peopleInfo"}) {
        widget(name).setVisible(type_ != MakeType::map);
    }
    for (const char* name : {"mapTitle", "zhizuo_tiaoBg", "byHandHint"}) {
        widget(name).setVisible(type_ == MakeType::map);
    }
    if (type_ == MakeType::kitchen) {
        for (const char* name : {"sketch", "smallSketch"}) {
            widget<Sprite>(name).setFrame("zhizuo_caotu_chufang.png");
        }
    }
}

void MakeLayer::groupBoxes(std::span<const std::string_view> names, std::size_t first,
                           const std::function<void(std::size_t)>& onChosen) {
    widget<CheckBox>(names[first]).setSelected(true);
    for (std::size_t position = 0; position < names.size(); ++position) {
        // The handler copies the span, not the names behind it, so the array must outlive the
        // screen, as the constants above do.
        onTap(names[position], [this, names, position, onChosen] {
            for (const std::string_view name : names) {
                widget<CheckBox>(name).setSelected(name == names[position]);
            }
            // The filter has to change before refresh reads it.
            onChosen(position);
            refresh();
        });
    }
}

void MakeLayer::refresh() {
    const GameData& data = game().data();
    setText("stoMeat", std::to_string(data.kitMakeQueue.storageFood));
    setText("stoWater", std::to_string(data.kitMakeQueue.storageWater));
    setText("idlePeople", std::to_string(data.idlePeople));
    setText("queueUse", formatText("%d/%d", data.workHouseQueue.queue.size(), queueLength(game(), Building::workshop)));

    recipes_.showData(listRecipes(game(), type_, filter_));
    const bool listsAny = !recipes_.getShowData().empty();
    // Lists a second time without asking for makeable recipes only, to tell an empty tab from one
    // whose recipes are all filtered out.
    const bool tabHasAny = !listRecipes(game(), type_, {.tab = filter_.tab, .level = filter_.level}).empty();
    widget("sockets").setVisible(listsAny);
    widget("noneMakeable").setVisible(tabHasAny && !listsAny);
    widget("noRecipes").setVisible(!tabHasAny);
}

void MakeLayer::make() {
    // The selected recipe may have left the present list, so it is the rules that decide, through
    // a refusal, whether it can be made.
    const FormulaRow* recipe = recipes_.selectMakeItem();
    if (recipe == nullptr) {
        showPrompt(TEXTS::pleaseSelectOneItem);
    } else if (const auto building = buildingOf(type_)) {
        makeInQueue(*building, *recipe);
    } else {
        makeByHand(*recipe);
    }
}

void MakeLayer::makeInQueue(Building building, const FormulaRow& recipe) {
    const ChosenFrom chosenFrom = filter_.onlyMakeable ? ChosenFrom::makeableRecipes : ChosenFrom::allRecipes;
    // An empty result means that the recipe was queued. A refusal returns early and leaves the
    // list and selection as they were.
    if (const auto refusal = queueRecipe(game(), building, recipe, chosenFrom)) {
        showPrompt(describe(*refusal));
        return;
    }
    playEffect("make_things");
    showPrompt(TEXTS::make_add_queue_success);
    afterMaking();
}

void MakeLayer::makeByHand(const FormulaRow& recipe) {
    // Crafting by hand has two halves: this call refuses or begins, and finishHandCraft runs only
    // from the bar's callback.
    if (const auto refusal = beginHandCraft(game(), recipe)) {
        showPrompt(describe(*refusal));
        return;
    }
    // The materials are gone already; the list itself waits for the bar.
    recipes_.refreshSelected();
    // The recipe is used after this method has returned, so its row must outlast the bar. Listing
    // anew doesn't harm it, as the list holds only pointers to rows.
    GUtils::showProgress(widget("zhizuo_tiaoBg"), "#zhizuo_tiao.png", GUtils::kProgressSeconds, [this, &recipe] {
        showPrompt(TEXTS::makeSuccess, kSuccessPromptSeconds);
        playEffect("make_things");
        // Comes before afterMaking so that the refresh there counts the finished craft.
        finishHandCraft(game(), recipe);
        afterMaking();
    });
}

void MakeLayer::afterMaking() {
    // Must come first, because clearSelectionIfUnlisted searches the list that refresh installs.
    // When the materials run out, the recipe drops out of a makeable-only list and is deselected;
    // with all recipes shown it stays selected.
    refresh();
    if (filter_.onlyMakeable) {
        recipes_.clearSelectionIfUnlisted();
    }
}

} // namespace tolvane
