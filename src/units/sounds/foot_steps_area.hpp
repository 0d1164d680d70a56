#pragma once
// FootStepsArea: a surface with its own footstep sound. From its creation
// to its destruction it follows its trigger tracker. When a collider of the
// player character enters (its own object carries the MainCharacter), the
// area remembers the player and registers itself with the player's sound
// component; when that collider leaves, or when the area becomes inactive
// while it remembers the player, it unregisters itself and forgets the
// player. The sound component plays the surface of the area entered last.
#include <boost/describe/class.hpp>

#include "combat/physics/trigger_events_tracker.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/main_character.hpp"

namespace Engine {
class Collider;
}

namespace Units {

class FootStepsArea : public Engine::Behaviour {
public:
    FYRNCommon::SoundManager::SoundKey footStepSurfaceSoundKey;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> entranceTracker;

    // The player inside, or null.
    MainCharacter* Player() const { return player.Get(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(FootStepsArea, (), (footStepSurfaceSoundKey, entranceTracker), (), ())

private:
    void Tracker_OnEnter(Engine::Collider* own, Engine::Collider* other);
    void Tracker_OnExit(Engine::Collider* own, Engine::Collider* other);
    void Forget();

    Engine::Ref<MainCharacter> player;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> followed;
};

}  // namespace Units
