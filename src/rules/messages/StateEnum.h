#pragma once

#include "rules/messages/Telegram.h"

#include <optional>
#include <string>
#include <variant>

namespace tolvane {

/// What can be done to an entity in a fight. Times are seconds, distances lane units, the rest hit points.
namespace StateEnum {

struct hurt {
    double value = 0;
    std::optional<std::string> hitEffect; ///< the frame animation to play on a monster that is hit
};
struct bomb {
    double explosion_damage = 0;
};
struct burning {
    double burning_time = 0;
    double burning_damage = 0; ///< each second
};
struct bleed {
    double bleed_time = 0;
    double bleed_damage = 0; ///< each second
};
struct slowdown {
    double retard_time = 0;
    double retard_percentage = 0;
};
struct repel {
    double repel_distance = 0;
};
struct unconscious {
    double unconscious_time = 0;
};
struct treat {
    double treatment_effect = 0;
    std::optional<double> treatment_time; ///< without it, one heal
};

} // namespace StateEnum

using EntityMessage = std::variant<StateEnum::hurt, StateEnum::bomb, StateEnum::burning, StateEnum::bleed,
                                   StateEnum::slowdown, StateEnum::repel, StateEnum::unconscious, StateEnum::treat>;
using EntityTelegram = Telegram<EntityMessage>;
using EntityReceiver = Receiver<EntityMessage>;

} // namespace tolvane
