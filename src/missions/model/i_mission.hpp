#pragma once
// IMission: a mission of the story chain or of the daily missions. Records
// hold missions by reference, each naming its concrete mission type. The
// mission family and its operations come with the missions; the analytics
// key is the part the analytics read, completion and the skip mark the part
// the developer tools use.
#include <string>

namespace Missions {

class IMission {
public:
    virtual ~IMission() = default;
    // The mission's key in analytics events; empty until the mission
    // family defines it.
    virtual std::string AnalyticKey() const { return {}; }
    // Completes the mission (the developer menu passes true); the base does
    // nothing.
    virtual void Complete(bool isCompleted) { (void)isCompleted; }
    // Marks the mission as skipped from the developer menu.
    virtual void SkippedFromDebug() {}
};

}  // namespace Missions
