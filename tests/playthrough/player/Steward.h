#pragma once

#include "rules/camp/Recipes.h"
#include "support/Session.h"

namespace tolvane {

/// Works the campsite's buildings. Each errand starts and ends with no screen open.
class Steward {
public:
    explicit Steward(Session& session) : session_(session) {}

    /// Puts all stacks of these goods into the warehouse.
    void store(const std::vector<int>& ids);
    /// Takes from the warehouse until the pack holds that many of each, or as many as there are.
    void fetch(const std::vector<IdCount>& wanted);

    void queueRecipe(const FormulaRow& recipe);
    /// Collects the entry at this position of a queue.
    void collect(Building building, std::size_t position);

    /// Gives the kitchen that many units from the pack.
    void stockKitchen(IdCount goods);
    /// Sends the fewest people and rations that the mission takes.
    void sendExpedition(int missionId);
    /// Settles one that is back.
    void welcomeExpedition();

    void postDefenders(int people);

    /// A tide may cut the night short.
    void sleep(int hours);

private:
    void openMaker(Building building);

    Session& session_;
};

} // namespace tolvane
