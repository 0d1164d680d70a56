#pragma once
// ObjectBone: one physical bone of a ragdoll (object_ragdoll.hpp), the
// rigidbody, collider and character joint on the bone's object.
//
// While the unit lives the bone is disabled: its body kinematic without
// gravity and its collider off, so that the animator moves it. Enabled, the
// body falls under physics with its collider on.
//
// Creation (Awake, the bone's one virtual operation, which body-part bones
// extend): the bone is marked initialised, saves its start pose when
// isNeedSaveLocation is set, and is disabled. The saved centre of mass is
// read from the rigidbody then, so on a bone that saves its pose the
// Rigidbody and its collider come before the ObjectBone on the object (the
// ragdoll's content check says so).
//
// OnCollision is raised when the bone's collider starts touching something.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/model/ragdoll_bone_type.hpp"

namespace Units {

class ObjectBone : public Engine::Behaviour {
public:
    // The share of the source bone's mass that a bone copied without being
    // affected gets (see CopySettingsToBone).
    static constexpr float kUnaffectedMassShare = 0.1f;

    Engine::Event<> OnCollision;

    RagdollBoneType BoneType() const { return boneType; }
    // The components on the bone's object, looked up when the cached one is
    // missing (and cached); null when there is none.
    Engine::Rigidbody* Body();
    Engine::Collider* MainCollider();
    Engine::CharacterJoint* Joint();

    bool IsNeedSaveLocation() const { return isNeedSaveLocation; }
    bool IsInitialized() const { return isInitialized; }
    const glm::vec3& StartLocalPosition() const { return startLocalPosition; }
    const glm::vec3& StartLocalEulerAngles() const { return startLocalEulerAngles; }
    const glm::vec3& SavedCenterOfMass() const { return centerOfMass; }

    // Marks initialised; the body dynamic with gravity and at rest, the
    // collider on.
    void EnableRagdoll();
    // Nothing without a rigidbody; else marks initialised, the body
    // kinematic without gravity, the collider off.
    void DisableRagdoll();
    // Saves the local position, local Euler angles and the body's centre of
    // mass.
    void SaveStartBonePositions();
    // Back to the saved pose and centre of mass, at rest.
    void ResetBone();
    // The body moves by `distance` through a kinematic move.
    void MovePosition(const glm::vec3& distance);
    void AddForce(const glm::vec3& force, const glm::vec3& position, Engine::ForceMode mode);
    void AddForce(const glm::vec3& force, Engine::ForceMode mode);
    // Destroys the joint, the rigidbody, the collider and then this
    // component (at the end of the frame).
    void DestroyBone();
    // Gives `toBone` this bone's settings, a rigidbody like this one's and,
    // when affected, a collider like this one's; a joint to the connected
    // bone's body when this bone has a joint and a connected bone is given.
    // A bone that is not affected gets kUnaffectedMassShare of this bone's
    // mass and no collider: a mass of 0 would make its body static (pinning
    // the copy in the air) and a bare minimum mass is too light for the
    // joint solver.
    void CopySettingsToBone(ObjectBone& toBone, ObjectBone* connectedBone, bool isAffected);
    void InitializeBone() { isInitialized = true; }
    // Authoring: looks the collider, rigidbody and joint up, and takes the
    // bone type from the object's name when it is None ("pelvis",
    // "spinemid", "head", "arm.l", "forearm.l", "arm.r", "forearm.r",
    // "hip.l", "thigh.l", "knee.l", "hip.r", "thigh.r", "knee.r").
    void FindLinks();

    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

protected:
    RagdollBoneType boneType = RagdollBoneType::None;
    bool isNeedSaveLocation = false;
    Engine::Ref<Engine::CharacterJoint> joint;
    Engine::Ref<Engine::Collider> mainCollider;
    Engine::Ref<Engine::Rigidbody> mainRigidbody;
    glm::vec3 startLocalPosition{0.0f};
    glm::vec3 startLocalEulerAngles{0.0f};
    glm::vec3 centerOfMass{0.0f};
    bool isInitialized = false;

    BOOST_DESCRIBE_CLASS(ObjectBone, (), (),
                         (boneType, isNeedSaveLocation, joint, mainCollider, mainRigidbody, startLocalPosition,
                          startLocalEulerAngles, centerOfMass, isInitialized),
                         ())
};

}  // namespace Units
