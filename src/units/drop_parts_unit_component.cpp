/*
 * Swaps the intact mesh for a broken copy at the unit's death and plays the drop effect. Switching
 * off the mesh or breaking the copy may destroy this component, hence the checks of self in
 * between.
 */
#include "units/drop_parts_unit_component.hpp"

#include "combat/object_in_parts.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_object.hpp"

namespace Units {

void DropPartsUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    Engine::Ref<DropPartsUnitComponent> self(this);
    if (Engine::GameObject* mesh = notBrokenMesh.Get()) mesh->SetActive(false);
    if (!self) return;
    // Without a template the mesh still goes off and the effect still plays.
    if (const Engine::GameObject* source = objectInPartsTemplate.Get()) {
        Engine::GameObject* parts = Engine::Instantiate(source, partsRoot.Get());
        droppedParts_ = parts;
        if (auto* inParts = parts != nullptr ? parts->GetComponent<Combat::ObjectInParts>() : nullptr)
            inParts->Break(transform()->parent());
        if (!self) return;
    }
    dropPartsEffect.CreateAndPlayEffect();
}

}  // namespace Units
