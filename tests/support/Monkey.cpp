#include "support/Monkey.h"

#include <algorithm>

namespace tolvane {
namespace {

/// Far more than the longest walk or countdown during which the screen may rightly stay the same.
constexpr int kMostTouchesWithoutAnswer = 400;
constexpr int kTouchesBetweenStateChecks = 50;
constexpr int kTouchesPerRestart = 700;

} // namespace

Monkey::Monkey(Session& game, std::uint64_t seed) : game_(game), random_(seed) {
    game.saveFile.onWrite = [this](std::string_view save) { uncheckedSaves_.emplace_back(save); };
}

Monkey::~Monkey() {
    game_.saveFile.onWrite = {};
}

void Monkey::touch() {
    gesture(chance(80) ? target() : anywhere());
    if (chance(25)) {
        game_.step(random_.between(1, chance(20) ? 120 : 20));
    }
    ++touches_;
    ++game_.wallSeconds;

    for (const std::string& save : std::exchange(uncheckedSaves_, {})) {
        requireLoadable(save);
    }
    if (touches_ % kTouchesBetweenStateChecks == 0) {
        requireLoadable(toJson(game_.data()));
    }
    requireLife();
    if (game_.stage().isQuitting() || touches_ % kTouchesPerRestart == 0) {
        game_.restart();
    }
}

Vec2 Monkey::anywhere() {
    return {random_.real(0, kScreenSize.width), random_.real(0, kScreenSize.height)};
}

Vec2 Monkey::target() {
    // A name is drawn first, or the thirty cells of a grid would drown out the one button beside it.
    std::map<std::string, std::vector<Node*>> byName;
    for (Node* node : game_.all()) {
        if (node->isTouchable() && node->size() != kScreenSize) {
            byName[node->name()].push_back(node);
        }
    }
    while (!byName.empty()) {
        const auto group = std::next(byName.begin(), static_cast<std::ptrdiff_t>(random_.index(byName.size())));
        // The first cells of a grid are the ones that hold something.
        Node& node = *group->second[random_.index(random_.index(group->second.size()) + 1)];
        const bool endsTheGame = group->first == "end" || group->first == "restart";
        if (game_.canTap(node) && (!endsTheGame || chance(10))) {
            return node.screenRect().centre();
        }
        byName.erase(group);
    }
    return anywhere();
}

void Monkey::gesture(Vec2 point) {
    const int kind = random_.between(1, 100);
    if (kind <= 72) {
        game_.tapAt(point);
    } else if (kind <= 78) {
        game_.tapAt(point).tapAt(point);
    } else if (kind <= 84) {
        // Two taps between one frame and the next, as a slow machine delivers them.
        for (const bool isSecond : {false, true}) {
            const Vec2 at = isSecond && chance(50) ? target() : point;
            game_.application().handle({WindowEvent::Kind::pressed, at});
            game_.application().handle({WindowEvent::Kind::released, at});
        }
        game_.step();
    } else if (kind <= 91) {
        game_.press(point).step(random_.between(10, chance(10) ? 200 : 40)).release();
    } else {
        game_.flick(point, anywhere());
    }
}

void Monkey::requireLoadable(std::string_view save) const {
    std::ignore = fromJson(save, game_.game().tables());
}

void Monkey::requireLife() {
    // Only widgets that take touches count: scenery moves on over a dead screen too.
    std::string look;
    for (const Node* node : game_.all()) {
        if (node->isTouchable()) {
            look += node->name() + '/';
        }
    }
    if (const std::size_t hash = std::hash<std::string>{}(look); std::exchange(lastLook_, hash) != hash) {
        lastChange_ = touches_;
    }
    if (touches_ - lastChange_ > kMostTouchesWithoutAnswer) {
        throw std::runtime_error{"the screen takes no more input: " + look};
    }
}

} // namespace tolvane
