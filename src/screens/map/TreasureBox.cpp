/*
 * Plays a progress bar over the box, then opens the loot screen on the record's own data, and
 * takes box and record away if nothing is left in it.
 */
#include "screens/map/TreasureBox.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "rules/Game.h"
#include "screens/common/Context.h"
#include "screens/common/GUtils.h"
#include "screens/common/ZOrder.h"
#include "screens/inventory/PickUpLayer.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr double kBarGap = 20;

} // namespace

// The record is held by reference, so it has to outlive the box's use of it.
TreasureBox::TreasureBox(Stage& stage, Context& context, TreasureRecord& record)
    : MapObject(stage, "box", record.res, amberLook("#map_shiqu.png")), context_(context), record_(record) {}

void TreasureBox::open() {
    Node& trough = add<Sprite>("#map_caijit1.png").setPosition({0, btn().size().height + kBarGap});
    GUtils::showProgress(trough, "#map_caijit.png", GUtils::kProgressSeconds, [this, &trough] {
        trough.remove();
        stage().scene().addAt<PickUpLayer>(PICK_LAYER, context_, record_.data, [this] { checkDataIfRemoveSelf(); });
    });
}

void TreasureBox::checkDataIfRemoveSelf() {
    // The slots are optional values, so the box stays while a single one is filled, even if the
    // others have been emptied.
    if (std::any_of(record_.data.begin(), record_.data.end(), [](const auto& entry) { return entry.has_value(); })) {
        return;
    }
    // The record is reached through this box, so it is taken out before the box itself is removed.
    context_.game.mapEvents().removeTreasure(record_);
    remove();
}

} // namespace tolvane
