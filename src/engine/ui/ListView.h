#pragma once

#include "engine/ui/ScrollView.h"

namespace tolvane {

/// A scrolling column of rows, each centred, from the top down.
class ListView : public ScrollView {
public:
    ListView(Stage& stage, Size size, double spacing) : ScrollView(stage, size), spacing_(spacing) {}

    Node& addRow(std::unique_ptr<Node> row);
    void removeRow(Node& row);
    [[nodiscard]] std::vector<Node*> rows() const { return content().children(); }

private:
    void arrange();

    double spacing_;
};

} // namespace tolvane
