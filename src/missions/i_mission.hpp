#pragma once
// IMission: a mission of the story chain or of the daily missions. Records
// hold missions by reference, each naming its concrete mission type. The
// mission family and its operations come with the missions.
namespace Missions {

class IMission {
public:
    virtual ~IMission() = default;
};

}  // namespace Missions
