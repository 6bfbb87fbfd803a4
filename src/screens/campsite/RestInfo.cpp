/*
 * Fills the popup once, in the constructor, from the two snapshots of the party in `rest`, and
 * changes neither. Each member's card shows the value before the sleep, the maximum and the
 * change, so the value after it is never printed as such.
 */
#include "screens/campsite/RestInfo.h"

#include "engine/graphics/Label.h"
#include "rules/Texts.h"

namespace tolvane {
namespace {

/// For what sleep restores. It may still fall, when the night's loss outweighs the gain.
std::string restored(double before, double after, double full) {
    // The cast drops the fraction before the sign is chosen, so a fall from 40.6 to 40.2 reads
    // "+0". A fall from 40 to 35 out of 100 reads "40/100 -5".
    const int change = static_cast<int>(after - before);
    return formatText("%d/%d %s%d", before, full, change < 0 ? "-" : "+", std::abs(change));
}

// The minus is fixed, so `after` must not exceed `before`: 60 and 45 out of 100 give "60/100 -15".
std::string spent(double before, double after, double full) {
    return formatText("%d/%d -%d", before, full, before - after);
}

void showMember(Node& card, const RoleAttributes& before, const RoleAttributes& after) {
    card.find<Label>("name").setText(before.name);
    card.find<Label>("blood").setText(restored(before.hp, after.hp, before.fullhp));
    card.find<Label>("mood").setText(restored(before.mood, after.mood, before.fullmood));
    card.find<Label>("food").setText(spent(before.food, after.food, before.fullfood));
    card.find<Label>("water").setText(spent(before.water, after.water, before.fullwater));
}

} // namespace

RestInfo::RestInfo(Stage& stage, Context& context, const Rest& rest) : Screen(stage, context, "csd/restLayer.csb") {
    setText("title", formatText(TEXTS::rest_hour, rest.hours));
    for (std::size_t i = 0; i < kPartySize; ++i) {
        showMember(widget("item" + std::to_string(i + 1)), rest.before.at(i), rest.after.at(i));
    }
    onClick("ok", [this] { close(); });
}

} // namespace tolvane
