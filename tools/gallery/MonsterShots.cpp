/*
 * Draws one contact sheet for each distinct monster resource named in the enemy table. A sheet has
 * a row for each animation and a column for each pose, built by addRow in a fresh scene of a
 * single shared session. The session is then stepped once and the result handed to the gallery
 * under the monster's name.
 */
#include "Gallery.h"

#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Resources.h"
#include "engine/graphics/Skeleton.h"

#include <set>

namespace tolvane {
namespace {

constexpr std::array kAnimations{"walk", "attack", "standby", "hit", "dead1", "dead2"};
constexpr int kPosesInRow = 5;
constexpr Size kCell{kScreenSize.width / kPosesInRow, kScreenSize.height / kAnimations.size()};
constexpr Vec2 kFeetInCell{kCell.width / 2, 44};
/// The same for all monsters, so that their sizes compare.
constexpr double kFigureScale = 0.46;

/// One animation at even intervals, on a strip from height `y` up, whose lower part is the ground.
void addRow(Node& sheet, double y, const std::shared_ptr<const SkeletonData>& data, const std::string& animation) {
    auto& backing = sheet.addAt<DrawNode>(-1);
    const auto fill = [&](double height, Color color) {
        const double right = kScreenSize.width;
        backing.addPolygon({{0, y}, {right, y}, {right, y + height}, {0, y + height}}, color, 0, color);
    };
    fill(kCell.height, {0x8a, 0x8f, 0x8c});
    // Painted after the full-height fill, so it covers the lower 44 units, up to the line where
    // the feet stand.
    fill(kFeetInCell.y, {0x5a, 0x5d, 0x5a});

    const double seconds = data->animations.at(animation).duration;
    for (int pose = 0; pose < kPosesInRow; ++pose) {
        auto& figure = sheet.add<Skeleton>(data);
        figure.setPosition(kFeetInCell + Vec2{pose * kCell.width, y}).setScale(kFigureScale).setUpdating(false);
        figure.setAnimation(animation, false);
        // Poses fall at 0, 1/5, 2/5, 3/5 and 4/5 of the duration, so the very end of an animation
        // is not shown.
        figure.update(seconds * pose / kPosesInRow);
    }
    sheet.add<Label>(animation, TextStyle{.outline = 3}).setAnchor({0, 1}).setPosition({8, y + kCell.height});
}

} // namespace

void monsterShots(Gallery& gallery) {
    gallery.series("monster", [&] {
        // Enemies sharing a resource collapse into one sheet, and the sheets come in name order.
        std::set<std::string> names;
        for (const EnemyRow& enemy : designTables().GEnemyData) {
            names.insert(enemy.res);
        }

        Session game;
        for (const std::string& name : names) {
            Scene& sheet = game.stage().replaceScene<Scene>();
            const auto data = game.stage().resources().skeleton("enemy/" + name);
            double y = kScreenSize.height;
            for (const char* animation : kAnimations) {
                // Lowering y before the call puts "walk" in the top row and "dead2" at the bottom,
                // near height 0.
                addRow(sheet, y -= kCell.height, data, animation);
            }
            gallery.shoot(game.step(), name);
        }
    });
}

} // namespace tolvane
