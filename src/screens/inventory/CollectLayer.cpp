/*
 * Runs the screen of a collection point, from the choice of a tool to the loot. refresh runs on
 * opening and again when the loot screen calls back: it regrows the stock, redraws the tools and
 * settles the selection. select keeps the choice in selection_, which startGathering checks and
 * finishGathering uses once the progress bar is done. The point is held by reference and must
 * outlive the layer.
 */
#include "screens/inventory/CollectLayer.h"

#include "rules/Game.h"
#include "rules/Texts.h"
#include "screens/common/DigitStrips.h"
#include "screens/common/Palette.h"
#include "screens/common/ZOrder.h"
#include "screens/inventory/PickUpLayer.h"

namespace tolvane {
namespace {

// The order must match the flags in regenerate_season, which are read by the same index.
constexpr std::array kSeasonNames{TEXTS::spring, TEXTS::summer, TEXTS::autumn, TEXTS::winter};

constexpr double kYieldPitch = 164;
constexpr Vec2 kYieldNamePosition{64, -26};
constexpr int kYieldNameSize = 32;
/// Of an item that the point holds but the chosen tool doesn't get.
constexpr double kOutOfReachOpacity = 0.4;

std::string toolWidget(int tool) {
    return "tool" + std::to_string(tool);
}

// Flags of 1, 0, 1, 0 give the names of spring and autumn, each followed by a space.
std::string seasonsOf(const CollectionRow& row) {
    std::string names;
    for (std::size_t season = 0; season < kSeasonNames.size(); ++season) {
        if (row.regenerate_season.at(season) == 1) {
            names.append(kSeasonNames[season]).append(" ");
        }
    }
    return names;
}

/// The land behind the point's picture: the second city lies in snow, and the third in the desert.
std::string_view viewOf(const Game& game) {
    const MapRow* map = game.tables().findMap(game.mapEvents().curMapName());
    // A map without a row or a name ends up with the ordinary view.
    const std::string district = map != nullptr ? map->name.value_or("") : "";
    if (district.starts_with("B市")) {
        return "collect_view_snow.png";
    }
    return district.starts_with("C市") ? "collect_view_desert.png" : "collect_view.png";
}

std::string_view describe(GatherRefusal refused) {
    if (refused == GatherRefusal::exhausted) {
        return TEXTS::no_res_collect;
    }
    return refused == GatherRefusal::noContainer ? TEXTS::no_water_container : TEXTS::select_water_container;
}

} // namespace

CollectLayer::CollectLayer(Stage& stage, Context& context, CollectRecord& point)
    : Screen(stage, context, "csd/CollectLayer.csb"),
      point_(point),
      row_(game().tables().GCollectionData.at(point.id)),
      marker_(widget("bg").add<Sprite>("#xuanzhong2.png").setName("marker")) {
    setText("title_text", row_.name);
    widget<Sprite>("view").setFrame(viewOf(game()));
    widget<Sprite>("picture").setFrame(row_.res);
    setText("day", formatText("%d", row_.regenerate_time));
    setText("season", seasonsOf(row_));
    for (int tool = 1; tool <= CollectionRow::kLastTool; ++tool) {
        widget(toolWidget(tool)).onPress([this, tool] { select(tool); });
    }
    onTap("collect", [this] { startGathering(); });
    onTap("close", [this] {
        game().save();
        close();
    });
    refresh();
}

void CollectLayer::refresh() {
    // Has to come first, because the stock shown below and the checks on gathering should reflect
    // what has grown back.
    regrow(game(), point_);
    setText("storeNum", formatText("%d", point_.curStock.value()));
    for (int tool = 1; tool <= CollectionRow::kLastTool; ++tool) {
        refreshTool(tool);
    }
    // The tool may have been used up, or thrown away on the loot screen.
    select(toolsInPack(game(), row_, selection_) > 0 ? selection_ : kBareHands);
}

void CollectLayer::refreshTool(int tool) {
    auto& icon = widget<Sprite>(toolWidget(tool));
    const std::optional<CollectionTool> offered = row_.tool(tool);
    icon.setVisible(offered.has_value());
    if (!offered) {
        return;
    }
    const GoodsRow& goods = game().tables().goods(offered->id.value());
    icon.setFrame(goods.res).find<Label>("name").setText(goods.name);
    const int count = toolsInPack(game(), row_, tool);
    if (row_.typ == CollectionType::water) {
        // The count is set in any case and hidden below 2, so it disappears when two vessels
        // become one.
        showCount(icon, count).setVisible(count >= 2);
    }
    // A tool that the row offers but the pack lacks stays in view, grey and closed to presses, so
    // the player sees what is missing.
    if (count == 0) {
        icon.setGrey(true).setTouchable(false);
        icon.find("missing").setVisible(true);
    }
}

void CollectLayer::select(int tool) {
    selection_ = tool;
    // Bare hands have no icon to mark. They are still looked up in the row below, as it may give
    // them a yield and a time too.
    marker_.setVisible(tool != kBareHands);
    if (tool != kBareHands) {
        marker_.setPosition(widget(toolWidget(tool)).position());
    }

    const std::optional<CollectionTool> chosen = row_.tool(tool);
    showYield(chosen);
    if (chosen) {
        const DurationText time = durationText(chosen->time);
        setText("takeTime", time.number);
        setText("timeDanwei", time.unit);
    }
}

void CollectLayer::showYield(const std::optional<CollectionTool>& tool) {
    Node& cells = widget("yield");
    // Runs on each selection, so the icons of the previous one have to go first.
    cells.removeChildren();
    for (std::size_t index = 0; index < row_.item.size(); ++index) {
        const GoodsRow& goods = game().tables().goods(row_.item[index]);
        auto& icon = cells.add<Sprite>(goods.res);
        // The icons stand in a row at 0, 164, 328 and so on.
        icon.setPosition({static_cast<double>(index) * kYieldPitch, 0});
        icon.add<Label>(goods.name, outlinedText(kYieldNameSize)).setPosition(kYieldNamePosition);
        // The tool's numbers go by the same index as the row's items. Without a tool each count is
        // 0, and the whole row is faded.
        if (const int count = tool ? tool->number.at(index) : 0; count > 0) {
            showCount(icon, count);
        } else {
            icon.setOpacity(kOutOfReachOpacity);
        }
    }
}

void CollectLayer::startGathering() {
    // Checked before the bar starts, so a refusal costs the player no wait. Nothing is gathered
    // until finishGathering.
    if (const auto refused = checkGathering(game(), point_, selection_)) {
        showPrompt(describe(*refused));
        return;
    }
    playEffect(row_.sound);
    GUtils::showProgress(widget("map_jindutiao"), "#map_jindutiao2.png", GUtils::kProgressSeconds,
                         [this] { finishGathering(); });
}

void CollectLayer::finishGathering() {
    // gather can still come back empty, and then no loot screen opens.
    if (std::optional<LootList> yield = gather(game(), point_, selection_)) {
        // Kept in a member because the loot screen is handed yield_ and stays open after this
        // method has returned.
        yield_ = std::move(*yield);
        addAt<PickUpLayer>(PICK_LAYER, context(), yield_, [this] { refresh(); });
    }
}

} // namespace tolvane
