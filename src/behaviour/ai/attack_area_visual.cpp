/*
 * Pushes a detector's radius, angle and pose into the decal's material. Material writes go through
 * one lazy lookup, so without a renderer they are skipped without an error. The pose is written
 * once in Start and afterwards in LateUpdate while isNeedUpdateFireAreaPosition is set, so a decal
 * with the flag off keeps its starting pose in the material.
 */
#include "behaviour/ai/attack_area_visual.hpp"

#include <glm/vec4.hpp>

#include "platform/object/transform.hpp"

namespace Behaviour {

Engine::Material* AttackAreaVisual::FireAreaMaterial() {
    // The copy belongs to the renderer and goes with it.
    Engine::Renderer* renderer = fireAreaRenderer.Get();
    if (renderer == nullptr) return fireAreaMaterial = nullptr;
    if (fireAreaMaterial == nullptr) fireAreaMaterial = renderer->material();
    return fireAreaMaterial;
}

void AttackAreaVisual::ChangeRadius(float newRadius, float newMinRadius) {
    // The scale follows the diameter: a radius of 5 gives 2 x 5 / 10 = 1, a plane 10 units wide.
    // It changes even without a material.
    transform()->SetLocalScale(glm::vec3(2.0f * newRadius / PLANE_UNITS_MULTIPLIER));
    if (Engine::Material* material = FireAreaMaterial()) {
        material->SetFloat(RadiusPropertyId, newRadius);
        material->SetFloat(MinRadiusPropertyId, addedMinRadiusForView + newMinRadius);
    }
}

void AttackAreaVisual::ChangeAngle(float newAngle) {
    // With 10 degrees removed, 90 is written as 80 and -1 as 350.
    if (Engine::Material* material = FireAreaMaterial())
        material->SetFloat(AnglePropertyId, (newAngle < 0.0f ? 360.0f : newAngle) - removedAnglesForView);
}

void AttackAreaVisual::Start() { UpdatePositionProperties(); }

void AttackAreaVisual::LateUpdate() {
    if (isNeedUpdateFireAreaPosition) UpdatePositionProperties();
}

void AttackAreaVisual::UpdatePositionProperties() {
    Engine::Material* material = FireAreaMaterial();
    if (material == nullptr) return;
    const glm::vec3 position = transform()->position();
    material->SetVector(CenterOffsetPropertyId, glm::vec4(position.x, position.z, 0.0f, 0.0f));
    material->SetFloat(RotationAnglePropertyId, transform()->eulerAngles().y);
}

}  // namespace Behaviour
