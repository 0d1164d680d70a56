#pragma once
// UnitModel: the visual model a unit points to: its animator, material
// mixer, stun effect anchor, pelvis bone, ragdoll, death-force driver and
// main renderer, and the breaking skeleton mesh when its body can lose
// parts.
// SkinnedMeshRenderer is the main renderer when it is a skinned mesh
// renderer (else none), looked up once and kept.
#include <boost/describe/class.hpp>

#include "core/visual/material_mixer.hpp"
#include "platform/animation/animator.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "units/breaking_skeleton_skinned_mesh.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/object_ragdoll.hpp"

namespace Units {

class UnitModel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> mainAnimator;
    Engine::Ref<Core::MaterialMixer> materialMixer;
    Engine::Ref<Engine::Transform> stunEffectTransform;
    Engine::Ref<Engine::Transform> pelvisTransform;
    Engine::Ref<ObjectRagdoll> ragdoll;
    Engine::Ref<ForcableCharacterBehaviour> forcableCharacterBehaviour;
    Engine::Ref<Engine::Renderer> meshRenderer;
    Engine::Ref<BreakingSkeletonSkinnedMesh> breakingSkeletonSkinnedMesh;

    Engine::SkinnedMeshRenderer* SkinnedMeshRenderer() {
        if (!skinnedMeshRenderer_)
            skinnedMeshRenderer_ = Engine::Ref<Engine::SkinnedMeshRenderer>(
                dynamic_cast<Engine::SkinnedMeshRenderer*>(meshRenderer.Get()));
        return skinnedMeshRenderer_.Get();
    }

    BOOST_DESCRIBE_CLASS(UnitModel, (),
                         (mainAnimator, materialMixer, stunEffectTransform, pelvisTransform, ragdoll,
                          forcableCharacterBehaviour, meshRenderer, breakingSkeletonSkinnedMesh),
                         (), ())

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer_;
};

}  // namespace Units
