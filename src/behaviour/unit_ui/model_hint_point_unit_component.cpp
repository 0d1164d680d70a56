/*
 * Gives a unit a live source for its hint position instead of a stored point. Initialize installs
 * a callback in the unit that goes through this component, so the position is worked out anew on
 * each request. The marker object is made lazily inside that same call.
 */
#include "behaviour/unit_ui/model_hint_point_unit_component.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_unit.hpp"

namespace Behaviour {

void ModelHintPointUnitComponent::Initialize(Units::BaseObject* model) {
    Units::UnitComponent<Units::BaseObject>::Initialize(model);
    auto* owner = dynamic_cast<Units::BaseUnit*>(model);
    unit = owner;
    // `unit` is set before this exit, so without a rotation transform no callback is installed,
    // but a direct call still answers with the unit root's position.
    if (owner == nullptr || !owner->rotationTransform) return;
    const Engine::Ref<ModelHintPointUnitComponent> self(this);
    owner->GetTargetHintPointPosition = [self] {
        // The reference is looked up on each call, and an empty one yields the world origin.
        ModelHintPointUnitComponent* component = self.Get();
        return component != nullptr ? component->GetTargetHintPointPosition() : glm::vec3(0.0f);
    };
}

glm::vec3 ModelHintPointUnitComponent::GetTargetHintPointPosition() {
    Units::BaseUnit* owner = unit.Get();
    if (owner == nullptr) return transform()->position();
    Engine::Transform* rotation = owner->rotationTransform.Get();
    if (rotation == nullptr) return owner->transform()->position();
    // The marker is made again if the stored reference has become empty, and the unit is then
    // given the new one.
    if (!targetHintPoint) {
        auto* created = Engine::GameObject::Create("TargetHintPoint");
        created->transform()->SetParent(rotation, false);
        created->transform()->SetLocalPosition(glm::vec3(0.0f));
        targetHintPoint = created->transform();
        owner->SetTargetHintPoint(created->transform());
    }
    const glm::vec3 model = rotation->position();
    // With the rotation transform at (3, 1.5, 7) and the root at height 0, the result is (3, 0,
    // 7).
    return glm::vec3(model.x, owner->transform()->position().y, model.z);
}

}  // namespace Behaviour
