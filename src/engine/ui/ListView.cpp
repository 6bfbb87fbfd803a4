/*
 * Lays out all rows afresh whenever one is added or removed through the list.
 */
#include "engine/ui/ListView.h"

namespace tolvane {

Node& ListView::addRow(std::unique_ptr<Node> row) {
    Node& added = content().adopt(std::move(row));
    arrange();
    return added;
}

void ListView::removeRow(Node& row) {
    row.remove();
    arrange();
}

void ListView::arrange() {
    // Rows of 50 and 30 with a spacing of 10 need 110, and their tops lie at 100 and 40.
    double height = spacing_;
    for (const Node* row : rows()) {
        height += row->size().height + spacing_;
    }
    setContentHeight(height);

    // Read back because `setContentHeight` may have raised it to the view's height; a short list
    // still starts at the top.
    double top = contentHeight() - spacing_;
    for (Node* row : rows()) {
        row->setAnchor({0.5, 1}).setPosition({size().width / 2, top});
        top -= row->size().height + spacing_;
    }
}

} // namespace tolvane
