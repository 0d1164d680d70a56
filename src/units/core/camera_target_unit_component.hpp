#pragma once
// CameraTargetUnitComponent: keeps the point the game camera follows. This
// is its first form, with only what the unit root calls: shifting the
// camera with a teleported unit. The follow point and its box come with the
// camera target's own work. Each shift is recorded.
#include <glm/vec2.hpp>
#include <vector>

#include "units/core/unit_component.hpp"

namespace Units {

class BaseObject;

class CameraTargetUnitComponent : public UnitComponent<BaseObject> {
public:
    // Moves the follow point (and the camera) by (x, 0, y) of the delta.
    void ShiftCamera(const glm::vec2& xzDelta) { shifts.push_back(xzDelta); }
    const std::vector<glm::vec2>& Shifts() const { return shifts; }

private:
    std::vector<glm::vec2> shifts;
};

}  // namespace Units
