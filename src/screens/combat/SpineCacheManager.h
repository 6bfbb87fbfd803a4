#pragma once

#include <map>
#include <memory>
#include <string>

namespace tolvane {

class Node;
class Resources;
class Skeleton;
struct SkeletonData;

/// The skeletons of a fight, loaded before it starts and known by the last part of their paths.
class SpineCacheManager {
public:
    explicit SpineCacheManager(Resources& resources);

    /// Adds a skeleton to `parent`. One that is missing shows nothing, and the fight goes on.
    Skeleton& createSpineAniByName(Node& parent, const std::string& name) const;

private:
    void load(Resources& resources, const std::string& path);

    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
};

} // namespace tolvane
