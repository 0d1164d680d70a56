#pragma once
// CheckPoint: a respawn point passed once per level and kept in the level's
// per-visit record (an EnabledObjectSavedData of kind Checkpoint under the
// save key; not enabled once passed).
//
// The first main character to enter one of its object's triggers passes
// it: every collider of `colliders` is switched off, OnCheckPointPassed is
// raised, and the text "Save" floats at the spawn point in
// notificationColor (a plain text notification of the scene's
// notification manager; none without one). A record that says it was
// passed switches the colliders off at the restore and raises nothing.
// The check-point handler writes the record and makes the saver's respawn
// point the check point's SpawnPosition (spawnPoint, else the object).
//
// FillColliders (authoring) lists every collider of the object and its
// children.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/model/enabled_object_saved_data.hpp"
#include "level/model/level_save_object.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/util/color.hpp"

namespace LevelObjects {

class CheckPoint : public Engine::Behaviour, public ::Level::ILevelSaveObject<::Level::EnabledObjectSavedData> {
public:
    static constexpr const char* CHECKPOINT_TEXT = "Save";

    std::string saveKey;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    Engine::Ref<Engine::Transform> spawnPoint;
    Engine::Color notificationColor = Engine::Color::white();

    Engine::Event<CheckPoint*> OnCheckPointPassed;

    glm::vec3 SpawnPosition() const;
    bool IsPassed() const { return isPassed_; }
    void FillColliders();

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    ::Level::SavedObjectType SavedObjectType() const override { return ::Level::SavedObjectType::Checkpoint; }
    std::shared_ptr<::Level::EnabledObjectSavedData> GetDefaultData() const override;
    void SetupSavedData(const ::Level::EnabledObjectSavedData* record, ::Level::LevelSaver* levelSaver) override;

    void OnTriggerEnter(Engine::Collider* other) override;

    BOOST_DESCRIBE_CLASS(CheckPoint, (), (saveKey, colliders, spawnPoint, notificationColor), (), ())

private:
    void DisableColliders();

    bool isPassed_ = false;
};

}  // namespace LevelObjects
