#pragma once
// BodyPartBone: a body part broken off a unit, a loose physical piece with
// the part's mesh (breaking_skeleton_skinned_mesh.hpp spawns it from its
// template through the object pool).
//
// Initialize(type, mesh, materials, parent, placement): the renderer gets
// the materials, the mesh filter and the mesh collider the mesh (shared by
// both, never copied: the collider's hull is built once per mesh); the piece goes under `parent` keeping its
// world placement, then takes the local position and scale and the local
// rotation (from Euler angles when shouldUseEulerRotation, else the
// quaternion); that parent is its start parent; effectParent is placed by
// the type's entry of effectPointPositions when there is one; the start
// pose is saved.
//
// Broke(force, isNeedPlayEffect): active, detached, ragdoll on, the force as
// an impulse, the material animation forward, and with isNeedPlayEffect
// every effect played and its handler kept. StopEffects(isImmediate) stops
// the kept handlers that still exist and forgets them. StartHide(
// shouldChangeParent): ragdoll off, and when asked back under the start
// parent keeping its world placement.
//
// Creation (Awake): the bone's own (object_bone.hpp), then the material
// animation is initialised.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/renderer.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/model/skeleton_bone_type.hpp"
#include "units/object_bone.hpp"

namespace Units {

// A local placement (Euler angles in degrees).
struct TransformInfo {
    glm::vec3 localPosition{0.0f};
    glm::vec3 localRotation{0.0f};
    glm::vec3 localScale{1.0f};
    BOOST_DESCRIBE_CLASS(TransformInfo, (), (localPosition, localRotation, localScale), (), ())
};

struct BodyPartPlacement {
    bool shouldUseEulerRotation = false;
    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{1.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localEulerRotation{0.0f};
};

class BodyPartBone : public ObjectBone {
public:
    Engine::Renderer* Renderer() const { return meshRenderer.Get(); }
    Engine::Mesh* Mesh() const;
    SkeletonBoneType PartType() const { return partType_; }
    Engine::Transform* StartParent() const { return startParent.Get(); }
    int PlayingEffectsCount() const { return static_cast<int>(effectHandlers.size()); }

    void Initialize(SkeletonBoneType boneType, Engine::Mesh* mesh,
                    const std::vector<Engine::Ref<Engine::Material>>& materials, Engine::Transform* parent,
                    const BodyPartPlacement& placement);
    void Broke(const glm::vec3& force, bool isNeedPlayEffect);
    void StopEffects(bool isImmediate);
    void StartHide(bool shouldChangeParent);

    void Awake() override;
    const ::Behaviour::MaterialAnimationSequence& MaterialAnimation() const { return materialAnimationSequence; }

protected:
    Engine::Ref<Engine::MeshCollider> meshCollider;
    Engine::Ref<Engine::Renderer> meshRenderer;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    // The piece's outline, run when it breaks off.
    ::Behaviour::MaterialAnimationSequence materialAnimationSequence;
    std::vector<UI::EffectGenerationInfo> effectGenerateInfos;
    Engine::Ref<Engine::Transform> effectParent;
    std::map<SkeletonBoneType, TransformInfo> effectPointPositions;

    BOOST_DESCRIBE_CLASS(BodyPartBone, (ObjectBone), (),
                         (meshCollider, meshRenderer, meshFilter, materialAnimationSequence, effectGenerateInfos,
                          effectParent, effectPointPositions),
                         ())

private:
    std::vector<Engine::Ref<UI::EffectHandler>> effectHandlers;
    Engine::Ref<Engine::Transform> startParent;
    SkeletonBoneType partType_ = SkeletonBoneType::None;
};

}  // namespace Units
