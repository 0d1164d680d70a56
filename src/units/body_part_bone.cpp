/*
 * Turns a generic piece into one body part and takes it through breaking off and hiding.
 * Initialize comes first: it sets the mesh, the placement and the start parent that the later
 * calls rely on. Broke then frees the piece and collects the effects it starts, StopEffects ends
 * those, and StartHide switches the physics off and can put the piece back under its start parent.
 */
#include "units/body_part_bone.hpp"

#include "platform/object/game_object.hpp"

namespace Units {

Engine::Mesh* BodyPartBone::Mesh() const {
    const Engine::MeshFilter* filter = meshFilter.Get();
    return filter != nullptr ? filter->sharedMesh.Get() : nullptr;
}

void BodyPartBone::Initialize(SkeletonBoneType boneType, Engine::Mesh* mesh,
                              const std::vector<Engine::Ref<Engine::Material>>& materials, Engine::Transform* parent,
                              const BodyPartPlacement& placement) {
    partType_ = boneType;
    if (Engine::Renderer* renderer = meshRenderer.Get()) renderer->sharedMaterials = materials;
    if (Engine::MeshFilter* filter = meshFilter.Get()) filter->sharedMesh = Engine::Ref<Engine::Mesh>(mesh);
    if (Engine::MeshCollider* collider = meshCollider.Get()) {
        collider->SetMesh({}, {});
        collider->sharedMesh = Engine::Ref<Engine::Mesh>(mesh);  // shared with the part's hull, not copied
    }
    Engine::Transform* self = transform();
    self->SetParent(parent, true);
    // These local values replace the world placement that SetParent has just kept.
    self->SetLocalPosition(placement.localPosition);
    self->SetLocalScale(placement.localScale);
    if (placement.shouldUseEulerRotation)
        self->SetLocalEulerAngles(placement.localEulerRotation);
    else
        self->SetLocalRotation(placement.localRotation);
    startParent = Engine::Ref<Engine::Transform>(self->parent());
    if (Engine::Transform* effects = effectParent.Get()) {
        auto it = effectPointPositions.find(boneType);
        if (it != effectPointPositions.end()) {
            effects->SetLocalPosition(it->second.localPosition);
            effects->SetLocalEulerAngles(it->second.localRotation);
            effects->SetLocalScale(it->second.localScale);
        }
    }
    // Comes last so that the saved start pose is the placement given above.
    SaveStartBonePositions();
}

void BodyPartBone::Broke(const glm::vec3& force, bool isNeedPlayEffect) {
    gameObject()->SetActive(true);
    transform()->SetParent(nullptr, true);
    // The ragdoll goes on before the impulse, since a body held out of the simulation would not
    // take it up.
    EnableRagdoll();
    AddForce(force, Engine::ForceMode::Impulse);
    materialAnimationSequence.StartAnimation(false, false, nullptr);
    if (!isNeedPlayEffect) return;
    // Only effects that gave a handler are kept, and they add up over calls until StopEffects
    // clears the list.
    for (const UI::EffectGenerationInfo& info : effectGenerateInfos)
        if (UI::EffectHandler* handler = info.CreateAndPlayEffect())
            effectHandlers.push_back(Engine::Ref<UI::EffectHandler>(handler));
}

void BodyPartBone::StopEffects(bool isImmediate) {
    for (const Engine::Ref<UI::EffectHandler>& handler : effectHandlers)
        if (UI::EffectHandler* h = handler.Get()) h->StopEffect(isImmediate, false);
    effectHandlers.clear();
}

void BodyPartBone::StartHide(bool shouldChangeParent) {
    // Playing effects are not touched here; stopping them is a separate call to StopEffects.
    DisableRagdoll();
    if (shouldChangeParent) transform()->SetParent(startParent.Get(), true);
}

void BodyPartBone::Awake() {
    ObjectBone::Awake();
    materialAnimationSequence.Initialize();
}

}  // namespace Units
