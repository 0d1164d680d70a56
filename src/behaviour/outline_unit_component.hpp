#pragma once
// OutlineUnitComponent: the material animations of a dead unit. At the
// death (StartKillAnimation, called by the death component) it plays the
// loot outline when the body holds looting objects, else the death
// animation. Once the loot body reports that everything has been taken
// (OnLootAll), the loot outline runs back and the death animation plays.
//
// Every death animates the unit's renderers: the chosen sequence is
// re-initialised with them (and with its template renderers) before it
// runs, also at a second death in one life. A renderer the unit gains while
// a sequence plays (a sliced part) joins that run. When its object is
// disabled both sequences are de-initialised and it stops following the
// loot body.
#include <boost/describe/class.hpp>

#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "platform/object/object.hpp"
#include "units/unit_component.hpp"

namespace Engine {
class Renderer;
}
namespace Units {
class BaseObject;
}

namespace Behaviour {

class LootBodyUnitComponent;

class OutlineUnitComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    MaterialAnimationSequence deathAnimator;
    MaterialAnimationSequence lootAnimator;

    ~OutlineUnitComponent() override;

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* model) override;
    void UnitSpawned() override;
    void StartKillAnimation(bool isLooting);

    // The sequence now playing, or none.
    const MaterialAnimationSequence* CurrentPlayedAnimator() const { return currentPlayedAnimator; }

    void OnDisable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(OutlineUnitComponent, (), (deathAnimator, lootAnimator), (), ())

private:
    void OnRendererChanged(Engine::Renderer* renderer, bool isAdded);
    void OnLootAll(LootBodyUnitComponent& lootBody);
    void FollowLootBody(bool follow);
    void Unsubscribe();
    // De-initialises the sequence, gives it the unit's renderers and
    // initialises it again.
    void Reinitialize(MaterialAnimationSequence& sequence);
    void PlayDeath();

    Engine::Ref<LootBodyUnitComponent> lootBodyUnitComponent;
    Engine::Ref<Units::BaseObject> rendererSource;
    MaterialAnimationSequence* currentPlayedAnimator = nullptr;
    bool followsLootBody_ = false;
};

}  // namespace Behaviour
