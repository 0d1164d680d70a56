#pragma once
// ExplosiveObject: a level prop that a blast sets off (a unit exploding on
// its death calls Explode with the blast's centre). It explodes once:
// 1. its intact parts (disableOnExplodeObjects) are hidden and its wrecked
//    ones (enableOnExplodeObjects) shown;
// 2. each loose body stops being kinematic and is thrown away from the
//    blast by an impulse of its explodeForce (no push for a body at the
//    blast point); after the sinking delay (real time, bound to the body's
//    object) the body becomes kinematic, its colliders stop taking part,
//    and a physics move sinks it by fallBodiesAmplitude over the sinking's
//    duration and ease, after which its object is switched off;
// 3. its effects play at their own places;
// 4. OnExploded is raised, and the level's saving records the object as
//    exploded.
// A second blast does nothing. SetupSavedData shows the saved state without
// effects, forces or events (exploded: the wrecked parts shown and the
// bodies switched off) and an exploded record counts as exploded.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/explosive_object_saved_data.hpp"
#include "level/model/level_save_object.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "units/model/i_explosive.hpp"

namespace Engine {
class GameObject;
class Rigidbody;
}  // namespace Engine

namespace ExplosiveObjects {

class ExplosiveObject : public Engine::Behaviour,
                        public Units::IExplosive,
                        public Level::ILevelSaveObject<Level::ExplosiveObjectSavedData> {
public:
    struct ExplodeBody {
        Engine::Ref<Engine::Rigidbody> rigidbody;
        float explodeForce = 0;

        glm::vec3 Position() const;
        Engine::GameObject* SceneObject() const;

        BOOST_DESCRIBE_CLASS(ExplodeBody, (), (rigidbody, explodeForce), (), ())
    };

    Engine::Event<ExplosiveObject*> OnExploded;

    std::string saveKey;
    std::vector<Engine::Ref<Engine::GameObject>> disableOnExplodeObjects;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnExplodeObjects;
    std::vector<ExplodeBody> explodeBodies;
    std::vector<UI::EffectGenerationInfo> explodeEffects;
    UI::TweenAnimationInfo fallBodiesAnimationInfo;
    float fallBodiesAmplitude = 0;

    void Explode(const glm::vec3& explodePoint) override;
    ::Level::SavedObjectType SavedObjectType() const override { return ::Level::SavedObjectType::ExplosiveObject; }
    std::shared_ptr<Level::ExplosiveObjectSavedData> GetDefaultData() const override;
    void SetupSavedData(const Level::ExplosiveObjectSavedData* savedData, Level::LevelSaver* levelSaver) override;
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    bool IsExploded() const { return isExploded; }

    BOOST_DESCRIBE_CLASS(ExplosiveObject, (),
                         (saveKey, disableOnExplodeObjects, enableOnExplodeObjects, explodeBodies, explodeEffects,
                          fallBodiesAnimationInfo, fallBodiesAmplitude),
                         (), ())

private:
    void ShowState(bool exploded);
    void ScheduleSinking(const ExplodeBody& body);

    bool isExploded = false;
};

}  // namespace ExplosiveObjects
