#pragma once
// ForcableCharacterBehaviour: the death-force driver on a unit's model.
// When its object is created it makes its virtual character with its mass
// multiplier (heavier bodies move less: every preset force is divided by
// it) and its own transform; in every fixed step of the frame driver it
// advances the running force sequences by the fixed step's length. It runs
// in the behaviour's own FixedUpdate, not through the game's update loop,
// so the forces go on while that loop is locked.
#include <boost/describe/class.hpp>
#include <memory>

#include "platform/object/behaviour.hpp"
#include "units/forcable_virtual_character.hpp"

namespace Units {

class ForcableCharacterBehaviour : public Engine::Behaviour {
public:
    float MassMultiplier() const { return massMultiplier; }

    void ProcessForce(ObjectRagdoll& ragdoll, const ForcePresetInfo& preset, float forceMultiplier,
                      const glm::vec3& direction, const glm::vec3& additionalForwardForce, SideType side);
    void StopForce();
    // The driver; null before the object is created.
    ForcableVirtualCharacter* VirtualCharacter() const { return forcableVirtualCharacter_.get(); }

    void Awake() override;
    void FixedUpdate() override;

protected:
    float massMultiplier = 1.0f;

    BOOST_DESCRIBE_CLASS(ForcableCharacterBehaviour, (), (), (massMultiplier), ())

private:
    // Made when the object is created, or at the first use before that.
    ForcableVirtualCharacter& Character();

    std::unique_ptr<ForcableVirtualCharacter> forcableVirtualCharacter_;
};

}  // namespace Units
