/*
 * Loads a fixed set of skeletons up front and hands out nodes that draw them. The constructor
 * sends each path through load, which fills the map that createSpineAniByName later reads. Nodes
 * made from one name are given the same shared data.
 */
#include "screens/combat/SpineCacheManager.h"

#include "base/Console.h"
#include "engine/graphics/Resources.h"
#include "engine/graphics/Skeleton.h"

namespace tolvane {
namespace {

constexpr int kZombieSkeletons = 10;
constexpr int kBossSkeletons = 7;

} // namespace

SpineCacheManager::SpineCacheManager(Resources& resources) {
    for (const char* effect :
         {"jiangshi-hit", "juese-attack/attack-effect", "juese-attack/juese-attack", "juese_Hit"}) {
        load(resources, std::string{"effect/"} + effect);
    }
    for (int number = 1; number <= kZombieSkeletons; ++number) {
        load(resources, "enemy/jiangshi" + std::to_string(number));
    }
    for (int number = 1; number <= kBossSkeletons; ++number) {
        load(resources, "enemy/boss" + std::to_string(number));
    }
}

void SpineCacheManager::load(Resources& resources, const std::string& path) {
    if (auto data = resources.skeleton(path)) {
        // "effect/juese-attack/attack-effect" is kept as "attack-effect". Last parts must differ
        // between paths, as emplace keeps the first entry.
        skeletons_.emplace(path.substr(path.rfind('/') + 1), std::move(data));
    } else {
        console::print(path + " got fail!!");
    }
}

Skeleton& SpineCacheManager::createSpineAniByName(Node& parent, const std::string& name) const {
    if (const auto found = skeletons_.find(name); found != skeletons_.end()) {
        return parent.add<Skeleton>(found->second);
    }
    console::print(name + " spine data not found!!");
    // The caller gets a reference, so even an unknown name needs a node, here one without data.
    return parent.add<Skeleton>(nullptr);
}

} // namespace tolvane
