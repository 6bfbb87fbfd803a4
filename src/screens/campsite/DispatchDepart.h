#pragma once

#include "engine/ui/PageView.h"
#include "rules/camp/Expeditions.h"
#include "screens/common/Screen.h"
#include "screens/common/SlideBarCtp.h"

namespace tolvane {

/// Sets up an expedition: which of the offered missions, with how many people and what supplies.
class DispatchDepart : public Screen {
public:
    /// At least one mission must be on offer.
    DispatchDepart(Stage& stage, Context& context, std::function<void(const ExpeditionRecord&)> onDeparted);

private:
    Node& addPicture(Node& page, std::size_t place, const DespatchRow& mission);
    void select(const DespatchRow& mission, Node& picture);
    void showArrows();
    void showRate();
    [[nodiscard]] Outfit outfit() const;

    PageView& pages_;
    SlideBarCtp people_, weapon_, food_, water_;
    const DespatchRow* mission_ = nullptr;
    Node* selectionFrame_ = nullptr;
};

} // namespace tolvane
