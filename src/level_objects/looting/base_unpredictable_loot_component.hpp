#pragma once
// BaseUnpredictableLootComponent: the scene component a looting object's
// surprise derives from. Initialize binds it to its looting object and the
// object's lid animator (both read as none once destroyed); the kinds say
// whether they can act now, act, and release what they hold.
#include <boost/describe/class.hpp>

#include "level_objects/model/i_unpredictable_loot_component.hpp"
#include "platform/animation/animator.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {

class BaseUnpredictableLootComponent : public Engine::Behaviour, public IUnpredictableLootComponent {
public:
    bool CanBePerformed() const override = 0;
    void Initialize(LootingObject* bound, Engine::Animator* animator) override;
    void Dispose() override = 0;
    void Execute() override = 0;

    LootingObject* BoundLootingObject() const { return lootingObject.Get(); }

    BOOST_DESCRIBE_CLASS(BaseUnpredictableLootComponent, (), (), (), ())

protected:
    Engine::Ref<LootingObject> lootingObject;
    Engine::Ref<Engine::Animator> lootAnimator;
};

}  // namespace LevelObjects
