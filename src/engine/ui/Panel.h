#pragma once

#include "engine/scene/Brush.h"
#include "engine/scene/Node.h"

namespace tolvane {

/// An area of one colour, clear unless told otherwise. A touchable one swallows the touches meant for what is under it.
class Panel : public Node {
public:
    explicit Panel(Stage& stage, Size size = kScreenSize, Color fill = kTransparent) : Node(stage), fill_(fill) {
        setSize(size);
    }

protected:
    void draw(const Brush& brush) override { brush.fill(area(), fill_); }

private:
    Color fill_;
};

} // namespace tolvane
