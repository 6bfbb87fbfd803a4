#pragma once

#include "engine/scene/Node.h"

namespace pugi {
class xml_document;
}

namespace tolvane {

/// The tree of widgets that a layout file describes (see assets/README.md); `find` reaches them by name.
/// It is named after its file. If that can't be read, it is reported and the layout stays empty.
class Layout : public Node {
public:
    Layout(Stage& stage, const std::string& file);
    ~Layout() override;

    /// A fresh, visible copy of the named widget as the file describes it, for the caller to put somewhere.
    [[nodiscard]] std::unique_ptr<Node> clone(const std::string& name) const;

private:
    std::unique_ptr<pugi::xml_document> source_;
};

} // namespace tolvane
