#pragma once

#include "rules/camp/Recipes.h"
#include "screens/common/TableView.h"
#include "screens/inventory/SlotGesture.h"

namespace tolvane {

class Layout;

/// The crafting screen's grid of recipes, and the panel that tells about the selected one. A recipe's cell is an
/// `ItemCell` of its product, and is named like one.
class MakeUICtr : public Node, private TableView::Delegate {
public:
    MakeUICtr(Stage& stage, Context& context, Layout& root, MakeType type);

    /// Also brings the selected recipe's stock up to date.
    void showData(std::vector<const FormulaRow*> recipes);
    [[nodiscard]] const std::vector<const FormulaRow*>& getShowData() const { return recipes_; }

    /// Null when nothing is selected. A selection outlasts the list that it was made in.
    [[nodiscard]] const FormulaRow* selectMakeItem() const { return selectMakeItem_; }
    void clearSelectionIfUnlisted();
    /// After the stores changed under an unchanged list.
    void refreshSelected() { select(selectMakeItem_); }

private:
    [[nodiscard]] std::size_t numberOfCellsInTableView() const override { return recipes_.size(); }
    [[nodiscard]] std::unique_ptr<Node> makeCell() override;
    void tableCellAtIndex(Node& cell, std::size_t index) override;

    void select(const FormulaRow* recipe);
    void showProduct(const FormulaRow& recipe);
    void showMaterials(const FormulaRow& recipe);
    void explainOnTap(Node& icon, int id);

    Context& context_;
    Layout& root_;
    MakeType type_;
    std::vector<const FormulaRow*> recipes_;
    const FormulaRow* selectMakeItem_ = nullptr;
    SlotGesture gesture_;
    TableView& grid_;
};

} // namespace tolvane
