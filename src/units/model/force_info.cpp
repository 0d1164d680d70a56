/*
 * Turns authored forces into handlers for one hit and finds presets by key. GetForceHandler adds
 * up the delays and takes the vector from WorldVector, while the forceType picks the handler
 * class. Preset lookups return references, either into the settings asset or to a shared empty
 * record, so callers need no null check.
 */
#include "units/model/force_info.hpp"

#include <cmath>

#include "units/model/force_on_death_presets_config.hpp"

namespace Units {

glm::vec3 ForceInfo::WorldVector(SideType sideType, const glm::vec3& direction, float forceMultiplier,
                                 float massMultiplier) const {
    glm::vec3 v = force;
    if (isXDependsOnMultiplier) v.x *= forceMultiplier;
    if (isYDependsOnMultiplier) v.y *= forceMultiplier;
    if (isZDependsOnMultiplier) v.z *= forceMultiplier;
    if (isForceDependsOnHitSide) {
        if (forceType == ForceType::Torque) {
            bool left = HasSide(sideType, SideType::Left);
            bool right = HasSide(sideType, SideType::Right);
            bool back = HasSide(sideType, SideType::Back);
            // The authored sign is lost, even one from a negative multiplier: y = -3 with
            // multiplier 2 gives -6 for Left and +6 for Left with Back.
            float sign = (left && !back) || (right && back) ? -1.0f : 1.0f;
            v.y = std::abs(v.y) * sign;
        } else if (forceType == ForceType::Force) {
            v.x = std::abs(v.x) * (HasSide(sideType, SideType::Right) ? -1.0f : 1.0f);
        }
    }
    // Only the horizontal heading counts, not the direction's height or length. For direction (0,
    // 0, 1) theta is pi, so (0, 0, 1) becomes (0, 0, -1). A zero direction gives atan2(0, 0) = 0
    // and acts like +x.
    float theta = std::atan2(direction.z, direction.x) + 1.57079632679489662f;
    float c = std::cos(theta), s = std::sin(theta);
    glm::vec3 turned{v.x * c - v.z * s, v.y, v.x * s + v.z * c};
    // Divides y as well; massMultiplier must not be zero.
    return turned / massMultiplier;
}

std::optional<AnyForceHandler> ForceInfo::GetForceHandler(Engine::Rigidbody* rigidbody, SideType sideType,
                                                          float additionalDelay, const glm::vec3& direction,
                                                          float forceMultiplier, float massMultiplier,
                                                          const glm::vec3& additionalForwardForce) const {
    // A sum of 0 or less makes the handler apply its force in its first update.
    float delay = delayToApply + additionalDelay;
    switch (forceType) {
        case ForceType::Torque:
            return AnyForceHandler(std::in_place_type<TorqueForceHandler>,
                                   WorldVector(sideType, direction, forceMultiplier, massMultiplier), duration, delay,
                                   rigidbody);
        case ForceType::Force:
            return AnyForceHandler(
                std::in_place_type<SimpleForceHandler>,
                additionalForwardForce + WorldVector(sideType, direction, forceMultiplier, massMultiplier), duration,
                delay, rigidbody);
        case ForceType::None:
            break;
    }
    return std::nullopt;
}

const ForcePresetInfo& ForcePresetInfo::Empty() {
    static const ForcePresetInfo empty;
    return empty;
}

// Searches linearly on each call; the result must not be kept past a change to the preset list.
const ForcePresetInfo& ForcePresetKey::GetForcePresetInfo() const {
    if (const ForceOnDeathPresetsConfig* config = ForceOnDeathPresetsConfig::Instance())
        for (const ForcePresetInfo& preset : config->forceOnDeathLinkInfos)
            if (preset.key == key) return preset;
    return ForcePresetInfo::Empty();
}

}  // namespace Units
