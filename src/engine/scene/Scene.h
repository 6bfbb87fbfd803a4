#pragma once

#include "engine/scene/Node.h"

namespace tolvane {

/// The root of everything that is on the screen at one time.
class Scene : public Node {
public:
    explicit Scene(Stage& stage) : Node(stage) { setSize(kScreenSize); }
};

} // namespace tolvane
