#pragma once

#include "rules/tables/CampRows.h"
#include "screens/common/Screen.h"

namespace tolvane {

/// The dialog that shows what a building's next level costs and gives, and buys it.
class UpGradeLayer : public Screen {
public:
    /// What every "upgrade" button does: opens the dialog over `screen`, or says that the building is at its top.
    static void offer(Node& screen, Context& context, Building building, std::function<void()> onUpgraded);

    UpGradeLayer(Stage& stage, Context& context, const BuildingRow& nextLevel, std::function<void()> onUpgraded);

private:
    void showCost(const std::vector<IdCount>& cost);
    void buy();

    Building building_;
    std::function<void()> onUpgraded_;
};

} // namespace tolvane
