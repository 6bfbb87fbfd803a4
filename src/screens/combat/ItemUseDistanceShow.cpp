/*
 * Puts a touch shield over the scene and uses the item where the first touch lands, if that is a
 * valid aim. `show()` also draws the reachable band and `showTarget()` marks the members. Band and
 * shield are found again by their names, so `close()` needs no record of whether an aiming is
 * going on.
 */
#include "screens/combat/ItemUseDistanceShow.h"

#include "engine/graphics/Sprite.h"
#include "rules/Game.h"
#include "rules/combat/Aiming.h"
#include "rules/combat/Corridor.h"
#include "screens/common/GUtils.h"

namespace tolvane {
namespace {

constexpr const char* kBandName = "ItemUseDistanceNode";
constexpr const char* kPanelName = "ItemUseDistanceLayout";
constexpr double kEdgeThickness = 4;
constexpr double kFarEdgeOverhang = 10;

} // namespace

void ItemUseDistanceShow::show(RoleData& survivor, const ItemRow& item, std::size_t beltIndex) {
    close();
    // `value()` throws for an item without a reach, so such items must not come here.
    drawBand(item.use_distance.value());
    awaitTouch(survivor, item, beltIndex);
}

void ItemUseDistanceShow::showTarget(RoleData& survivor, const ItemRow& item, std::size_t beltIndex) {
    Node& panel = awaitTouch(survivor, item, beltIndex);
    // The marks are children of the shield and vanish with it. They are placed once and don't
    // follow later changes.
    for (const Role* member : battle_.getEntityManager().getFightRoleList()) {
        panel.add<Sprite>("#hp_cure.png").setPosition(member->getRoleRect().centre());
    }
}

void ItemUseDistanceShow::close() {
    scene_.removeChild(kPanelName);
    scene_.removeChild(kBandName);
}

// `corridor::band()` gives the four corners of the slice. The light is clipped to its height, but
// the edges are added outside the clipping window, which would otherwise cut into them.
void ItemUseDistanceShow::drawBand(UseDistance distance) {
    const auto [nearLeft, nearRight, farRight, farLeft] = corridor::band(distance.near, distance.far);
    Node& band = scene_.add<Node>().setName(kBandName);

    // The picture lights the whole corridor, of which the window shows the slice.
    Node& window = band.add<Node>().setClipping(true);
    window.setPosition({0, nearLeft.y}).setSize({kScreenSize.width, farLeft.y - nearLeft.y});
    window.add<Sprite>("#select_quyu.png")
        .setAnchor({0.5, 0})
        .setPosition({kScreenCentre.x, GWalkEndPosY - nearLeft.y});

    const auto drawEdge = [&band](double y, double length) {
        Sprite& edge = band.add<Sprite>("#select_lines.png").setSlice({1, 1, 1, 1});
        edge.setSize({length, kEdgeThickness}).setPosition({kScreenCentre.x, y});
    };
    drawEdge(farLeft.y, farRight.x - farLeft.x + kFarEdgeOverhang);
    drawEdge(nearLeft.y, nearRight.x - nearLeft.x);
}

// `survivor` and `item` are captured by reference and must live until the shield is gone.
Node& ItemUseDistanceShow::awaitTouch(RoleData& survivor, const ItemRow& item, std::size_t beltIndex) {
    Node& panel = GUtils::addTouchShield(scene_).setName(kPanelName);
    return panel.onTouch([this, &survivor, &item, beltIndex](const Touch& touch) {
        if (touch.phase != Touch::Phase::began) {
            return;
        }
        // No point means a miss: the item isn't used, but the aiming ends all the same.
        if (const auto point = aimedPoint(battle_.getEntityManager(), item, touch.position)) {
            useBeltItem(battle_, survivor, beltIndex, *point);
        }
        battle_.game().ui().dispatchMessage(receivers::MainUICtr, func::hideCurSelectAni{});
        // Comes last, as it removes the panel to which this handler belongs.
        close();
    });
}

} // namespace tolvane
