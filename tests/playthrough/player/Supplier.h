#pragma once

#include "playthrough/player/Packer.h"
#include "playthrough/player/Steward.h"
#include "playthrough/player/Survey.h"

namespace tolvane {

/// Comes by things: gathers them, or works back through their recipes to what can be gathered.
/// Each call takes one step towards its goal, and answers whether there was one to take.
class Supplier {
public:
    Supplier(Session& session, Traveller& traveller) : session_(session), traveller_(traveller) {}

    /// Towards that many units in the pack and the warehouse together. What is being made counts.
    bool obtain(IdCount wanted);

    /// Has the camp's people make it if they can, else makes it by hand. The materials must be in store.
    bool make(const FormulaRow& recipe);

    /// Towards that many points of food or water in the pack.
    bool forage(const Need& need, int points);

private:
    /// Gathers at the best source until `isEnough`, or until that source is no longer the best.
    bool gather(const Worth& worth, const std::function<bool()>& isEnough);
    [[nodiscard]] int stockAndOrders(int id) const;

    Session& session_;
    Traveller& traveller_;
};

} // namespace tolvane
