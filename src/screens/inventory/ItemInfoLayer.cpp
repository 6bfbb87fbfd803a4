/*
 * Builds the item pop-up from the top down and sizes its panel last. The header, the text lines
 * and the optional end line are put into a `Rows` node, which adds up their heights in `depth_`.
 * That sum then gives the panel's height, the place of the rows and that of the close button, so
 * all rows must be in before these are set.
 */
#include "screens/inventory/ItemInfoLayer.h"

#include "engine/ui/Button.h"
#include "rules/Game.h"
#include "rules/party/ItemInfo.h"
#include "screens/common/Context.h"
#include "screens/common/Palette.h"

namespace tolvane {
namespace {

constexpr Color kDim{0x0b, 0x0c, 0x10, 0xb8};
constexpr Color kEffectColor{255, 120, 54};
constexpr Color kNoteColor{255, 229, 133};
constexpr int kHeaderFontSize = 48;
constexpr int kLineFontSize = 32;

constexpr double kPanelWidth = kScreenSize.width * 0.6;
constexpr double kPanelRight = kScreenCentre.x + kPanelWidth / 2;
constexpr Insets kPanelBorders{50, 50, 50, 50};
constexpr double kRowsLeft = kScreenSize.width * 0.23;
constexpr double kTypeLeft = kScreenSize.width * 0.61;
constexpr double kCloseInset = 10;
/// Of the plate behind the icon and the name.
constexpr Insets kPlateBorders{32, 32, 32, 32};
constexpr double kPlateInset = 6;

constexpr double kGap = 20;
constexpr double kIconRowPadding = 50;
constexpr double kGapBeforeLimits = 30;
constexpr double kEndRowHeight = 100;
// The panel spans 0.2 to 0.8 of the screen's width. Rows start at 0.23 and this box, 0.54 wide,
// ends at 0.77, so both sides keep the same margin.
constexpr Size kLeastDescriptionBox{kPanelWidth * 0.9, 64};

/// Stacks rows downwards from its own position.
class Rows : public Node {
public:
    using Node::Node;

    /// Sets a child by its left edge, in the middle of a new row that is `padding` higher than it.
    void append(Node& row, double padding) {
        const double height = row.size().height + padding;
        // y grows upwards, so rows go to negative positions. After a depth of 100, a label 64 high
        // with a padding of 20 is centred at -142 and brings the depth to 184.
        row.setAnchor({0, 0.5}).setPosition({kRowsLeft, -depth_ - height / 2});
        skip(height);
    }

    void skip(double height) { depth_ += height; }
    [[nodiscard]] double depth() const { return depth_; }

private:
    double depth_ = 0;
};

void addHeader(Rows& rows, const GoodsRow& goods) {
    auto& icon = rows.add<Sprite>(goods.res);
    rows.append(icon, kIconRowPadding);

    auto& name = rows.add<Label>(goods.name, outlinedText(kHeaderFontSize, kGlow));
    // The top of the name is level with the top of the icon. The type and the divider below reuse
    // this point to line up with the name.
    const Vec2 start{icon.bounds().right() + kGap, icon.bounds().top() - name.size().height / 2};
    name.setName("itemName").setAnchor({0, 0.5}).setPosition(start);
    // A long name shrinks rather than run into the type.
    name.setScale(std::min(1.0, (kTypeLeft - kGap - start.x) / name.size().width));
    rows.add<Label>(std::string{itemTypeName(goods.id)}, outlinedText(kHeaderFontSize))
        .setName("itemType")
        .setAnchor({0, 0.5})
        .setPosition({kTypeLeft, start.y});

    auto& groove = rows.add<Sprite>("ui_divider.png");
    // The divider starts under the name and ends at the right edge of the description box.
    groove.setSlice({kGap, 0, kGap, 0})
        .setSize({kRowsLeft + kLeastDescriptionBox.width - start.x, groove.size().height})
        .setAnchor({0, 0})
        .setPosition({start.x, icon.bounds().y + kGap});

    // The plate is a child of the icon, drawn behind it, so its position is relative to the icon,
    // whose left edge is at `kRowsLeft`. Its height comes from `depth()`, which at this moment
    // covers the icon's row alone.
    icon.addAt<Sprite>(-1, "ui_card_lit.png")
        .setSlice(kPlateBorders)
        .setTiled(true)
        .setSize({kPanelWidth - 2 * kPlateInset, rows.depth() - 2 * kPlateInset})
        .setPosition({kScreenCentre.x - kRowsLeft, icon.size().height / 2});
}

void addLines(Rows& rows, const std::vector<ItemInfoLine>& lines) {
    using Kind = ItemInfoLine::Kind;
    // Starting with an effect lets a limit in the very first line get its gap too.
    Kind previous = Kind::effect;
    for (const auto& [kind, text] : lines) {
        // The exchange stands first in the condition so that it runs for every line. The gap opens
        // only where a run of limits begins, not between two limits.
        if (std::exchange(previous, kind) != Kind::limit && kind == Kind::limit) {
            rows.skip(kGapBeforeLimits);
        }
        auto& label =
            rows.add<Label>(text, outlinedText(kLineFontSize, kind == Kind::effect ? kEffectColor : kNoteColor));
        if (kind == Kind::description) {
            // The box grows with the text, and keeps it clear of the panel's rim when it is the last row.
            label.setBox(kLeastDescriptionBox).setName("itemDescription");
            // The text is measured after the first `setBox` has given it its width. Text 100 high
            // gets a box of 140, and text 20 high keeps the least height of 64.
            label.setBox({kLeastDescriptionBox.width,
                          std::max(kLeastDescriptionBox.height, label.textSize().height + 2 * kGap)});
        }
        rows.append(label, kGap);
    }
}

} // namespace

ItemInfoLayer::ItemInfoLayer(Stage& stage, Context& context, const ItemStack& record)
    : Panel(stage, kScreenSize, kDim) {
    const Tables& tables = context.game.tables();
    setName("ItemInfoLayer").onPress([this] { remove(); });
    // Added before the rows so that it lies behind them, though its size is known only at the end.
    auto& panel = add<Sprite>("#itemXiangqing.png");

    auto& rows = add<Rows>();
    addHeader(rows, tables.goods(record.id));
    addLines(rows, itemInfoLines(tables, record));
    if (const auto endLine = itemEndLine(tables, context.game.pack(), record)) {
        rows.add<Label>(*endLine, outlinedText(kLineFontSize))
            .setName("itemEndLine")
            .setAnchor({1, 0.5})
            .setPosition({kPanelRight - kGap, -rows.depth() - kEndRowHeight / 2});
        // The end line is set by its right edge without `append`, so its height has to be added
        // here.
        rows.skip(kEndRowHeight);
    }

    // Half of the depth lies above the screen's centre and half below, which matches the centred
    // panel.
    const double top = kScreenCentre.y + rows.depth() / 2;
    rows.setPosition({0, top});
    panel.setSlice(kPanelBorders).setSize({kPanelWidth, rows.depth()}).setPosition(kScreenCentre);
    panel.setName("itemPanel").setTouchable(true);
    add<Button>("itemGuanbi.png")
        .setName("itemClose")
        .setPosition({kPanelRight - kCloseInset, top - kCloseInset})
        .onTap([this] { remove(); });
}

} // namespace tolvane
