/*
 * Fills a travel prompt from the table row of the exit's map and handles its two buttons. Closing
 * hands control back through onStay, while going records the destination at once and changes the
 * scene a second later.
 */
#include "screens/map/MapInfo.h"

#include "rules/Game.h"

namespace tolvane {
namespace {

constexpr double kDepartureSeconds = 1;
constexpr const char* kUnknown = "？？？";

} // namespace

MapInfo::MapInfo(Stage& stage, Context& context, const ExitRecord& exit, std::function<void()> onStay)
    : Screen(stage, context, "csd/mapInfo.csb") {
    const MapRow* row = game().tables().findMap(exit.mapName);
    // A map without a row and a row without the value both end up as kUnknown.
    setText("cityName", row != nullptr ? row->name.value_or(kUnknown) : kUnknown);
    setText("risk", row != nullptr ? row->danger_level.value_or(kUnknown) : kUnknown);

    onClick("closeBtn", [this, onStay = std::move(onStay)] {
        close();
        onStay();
    });
    // The exit is copied because the handler runs after the constructor's reference may have
    // ended.
    onClick("go", [this, &context, exit] {
        // The travel is requested now, so there is no way back.
        widget("go").setTouchable(false);
        widget("closeBtn").setVisible(false);
        game().mapEvents().setNextMapNameAndTargetIdx(exit.mapName, exit.targetIdx);
        after(kDepartureSeconds, [&context] { context.changeScene(SceneName::GameMapScene); });
    });
}

} // namespace tolvane
