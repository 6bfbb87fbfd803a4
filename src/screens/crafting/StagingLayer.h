#pragma once

#include "rules/camp/Staging.h"
#include "screens/crafting/TransferLayer.h"

namespace tolvane {

/// What the two storage screens share: stacks are set aside, "storage" turns them into points, and closing gives back
/// those that are left before `onClosed` runs. Nothing is saved here.
class StagingLayer : public TransferLayer {
protected:
    StagingLayer(Stage& stage, Context& context, const std::string& layoutFile, Staging::Target target,
                 std::function<void()> onClosed);

    /// For the end of the derived constructor, when the figures can be shown.
    void showStaging() { showStore(staging_.store()); }
    void showPoints(std::string_view text, std::string_view bar, int points, int cap);

private:
    void putIn(const ItemStack& stack) override;
    void commit();

    Staging staging_;
};

} // namespace tolvane
