#pragma once
// ModelHintPointUnitComponent: aims the unit's hint point (the missions'
// camera and pointer hints) at its model: at initialisation, for a unit
// with a rotation transform, it becomes the unit's hint-point position
// function. The first call makes the point ("TargetHintPoint", under the
// rotation transform at local zero, the unit's hint point from then on);
// every call gives the rotation transform's world x and z with the unit
// root's world y.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/unit_component.hpp"

namespace Units {
class BaseUnit;
}

namespace Behaviour {

class ModelHintPointUnitComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* model) override;
    glm::vec3 GetTargetHintPointPosition();
    Engine::Transform* TargetHintPoint() const { return targetHintPoint.Get(); }

    BOOST_DESCRIBE_CLASS(ModelHintPointUnitComponent, (), (), (), ())

private:
    Engine::Ref<Engine::Transform> targetHintPoint;
    Engine::Ref<Units::BaseUnit> unit;
};

}  // namespace Behaviour
