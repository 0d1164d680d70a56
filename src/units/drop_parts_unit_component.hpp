#pragma once
// DropPartsUnitComponent: replaces a unit's intact mesh by an object that
// falls apart into loose pieces when the unit dies: the intact mesh's
// object goes off, a copy of objectInPartsTemplate (an object carrying a
// Combat::ObjectInParts) is made under partsRoot and broken with the parent of
// this component's transform as the root of its main parts, and the drop
// effect plays at its configured place.
#include <boost/describe/class.hpp>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;

class DropPartsUnitComponent : public UnitComponent<BaseObject> {
public:
    Engine::Ref<Engine::GameObject> objectInPartsTemplate;
    Engine::Ref<Engine::GameObject> notBrokenMesh;
    Engine::Ref<Engine::Transform> partsRoot;
    UI::EffectGenerationInfo dropPartsEffect;

    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;

    // The broken copy of the last death, or none.
    Engine::GameObject* DroppedParts() const { return droppedParts_.Get(); }

    BOOST_DESCRIBE_CLASS(DropPartsUnitComponent, (), (objectInPartsTemplate, notBrokenMesh, partsRoot, dropPartsEffect),
                         (), ())

private:
    Engine::Ref<Engine::GameObject> droppedParts_;
};

}  // namespace Units
