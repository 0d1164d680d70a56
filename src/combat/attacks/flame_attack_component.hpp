#pragma once
// FlameAttackComponent: the attack of flame weapons. The attack cycle fires
// only while the target stands inside a viewing frustum in front of the
// component (vertical field of view kFov, aspect 1, from kNearClip to
// kFarClip along its forward); a fire only reports the shot to the weapon,
// the flame deals no damage of its own.
//
// The frustum is rebuilt on the engine's per-frame callback (Update), so
// also while the game's update loop is locked, from the component's
// position, rotation and scale. IsPointInFrustum expresses the point in the
// component's own frame (the pose and scale undone): it lies inside when its
// depth along forward is within the clip distances and its sideways and
// vertical offsets are each at most the depth times tan(kFov / 2).
#include <boost/describe/class.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "combat/base_attack_component.hpp"

namespace Weapons::Componets {

class FlameAttackComponent : public Combat::BaseAttackComponent {
public:
    static constexpr float kFov = 60.0f;  // degrees, vertical
    static constexpr float kNearClip = 0.1f;
    static constexpr float kFarClip = 100.0f;

    void Awake() override;
    void Update() override { RebuildFrustum(); }

    bool CanFireToUnit(Units::BaseObject* target) const override;
    bool IsPointInFrustum(const glm::vec3& point) const;
    void RebuildFrustum();

    BOOST_DESCRIBE_CLASS(FlameAttackComponent, (Combat::BaseAttackComponent), (), (), ())

private:
    // World to the component's own frame.
    glm::mat4 frustumMatrix{1.0f};
};

}  // namespace Weapons::Componets
