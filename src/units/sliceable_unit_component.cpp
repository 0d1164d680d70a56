/*
 * Cuts the body's mesh along a preset plane and shows two ragdoll halves in its place until the
 * body has been hidden. Control runs from Slice through StartSlice and OnHalvesReady to
 * BuildHalves, directly when the pieces are cached and otherwise through callbacks handed to the
 * manager. BuildHalves appends a record to createdSlicedParts and turns fixed updates on;
 * DespawnSlice undoes the records and turns them off. life_ ties each callback to the life that
 * asked for it. Initialize has to run before Slice, because Slice reaches the ragdoll and its mesh
 * through unitModel.
 */
#include "units/sliceable_unit_component.hpp"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "core/update/update_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/random.hpp"
#include "units/base_object.hpp"
#include "units/death_unit_component.hpp"
#include "units/slicable_manager.hpp"

namespace Units {

namespace {

// UnitKey returns a reference, so its fallback needs static storage; a local string would leave
// the caller with a dangling reference.
const std::string kNoKey;

}  // namespace

// The death component and the update manager both hold this object by pointer, so both links are
// cut before the memory goes. OnDestroy does the same work earlier; repeating it here is harmless
// because death_ is then reset and inFixedUpdate_ is already false.
SliceableUnitComponent::~SliceableUnitComponent() {
    Unsubscribe();
    SetFixedUpdate(false);
}

const std::string& SliceableUnitComponent::UnitKey() const {
    const BaseObject* unit = AttachedObject();
    return unit != nullptr ? unit->UnitKey() : kNoKey;
}

void SliceableUnitComponent::Unsubscribe() {
    if (DeathUnitComponent* death = death_.Get()) {
        death->OnStartHide.Remove(this, &SliceableUnitComponent::OnStartHide);
        death->OnEndHide.Remove(this, &SliceableUnitComponent::OnEndHide);
    }
    death_.Reset();
}

// inFixedUpdate_ mirrors the registration, so repeated calls with the same value neither add the
// component twice nor remove it twice. Removal first asks whether the manager still exists, since
// teardown can reach this point after the manager is gone.
void SliceableUnitComponent::SetFixedUpdate(bool on) {
    if (on == inFixedUpdate_) return;
    inFixedUpdate_ = on;
    if (on)
        Core::UpdateManager::AddToUpdate(static_cast<Core::IFixedUpdate*>(this));
    else if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(this));
}

void SliceableUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    // Dropping the old handlers first keeps a repeated Initialize from subscribing twice, which
    // would run OnEndHide twice for one hiding.
    Unsubscribe();
    if (model == nullptr) return;
    death_ = model->GetUnitComponent<DeathUnitComponent>();
    if (DeathUnitComponent* death = death_.Get()) {
        death->OnStartHide.Add(this, &SliceableUnitComponent::OnStartHide);
        death->OnEndHide.Add(this, &SliceableUnitComponent::OnEndHide);
    }
    lootBodyUnitComponent = model->GetUnitComponent<::Behaviour::LootBodyUnitComponent>();
    unitModel = model->GetUnitModel();
}

void SliceableUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    // The life moves on before the cleanup, so a cut requested in the previous life no longer
    // matches when it completes. Asked for in life 3, it finds life 4 and is discarded.
    ++life_;
    DespawnSlice();
}

void SliceableUnitComponent::OnDestroy() {
    Unsubscribe();
    SetFixedUpdate(false);
}

// Turns preset angles in degrees and a root-space offset into a world-space plane. StartSlice
// passes the rest-pose copy's root rather than the body's, so the plane does not depend on the
// pose in which the unit died.
SliceableUnitComponent::PlaneData SliceableUnitComponent::GetPlaneData(const Engine::Transform& root,
                                                                       const SlicePresetInfo& info,
                                                                       const AvailablePreset& preset) {
    const glm::vec3 offset = preset.additionalOffset + info.offset;
    const glm::vec3 angles = glm::radians(preset.additionalRotateOffset + info.rotateOffset);
    // Quaternion products apply from the right: the z turn comes first, then x, then y. Changing
    // the order tilts the plane differently whenever more than one angle is non-zero.
    const glm::quat q = glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
    PlaneData plane;
    plane.position = root.TransformPoint(offset);
    plane.normal = root.TransformDirection(q * root.right());
    return plane;
}

// No border type means no limit at all. With a type but no xBorders, the limited side is set and
// the range stays empty, in which case CalculateSides moves no vertex.
std::optional<SliceableUnitComponent::Border> SliceableUnitComponent::GetBorder(const SlicePresetInfo& info,
                                                                                const AvailablePreset& preset) {
    if (info.borderSliceDirectionType == SliceDirectionType::None) return std::nullopt;
    Border border;
    border.limitedSide =
        info.borderSliceDirectionType == SliceDirectionType::ByDirection ? BY_DIRECTION_SIDE : AGAINST_DIRECTION_SIDE;
    // The unit's additions shift each end separately: a preset range of -0.2 to 0.3 with additions
    // of -0.1 and 0.1 becomes -0.3 to 0.4.
    if (info.xBorders)
        border.range = std::make_pair(info.xBorders->minValue + preset.additionalXBorders.minValue,
                                      info.xBorders->maxValue + preset.additionalXBorders.maxValue);
    return border;
}

std::vector<std::uint8_t> SliceableUnitComponent::CalculateSides(const std::vector<glm::vec3>& vertices,
                                                                 const Engine::Transform& root, const PlaneData& plane,
                                                                 const std::optional<Border>& border) {
    // The plane is brought into the root's space once, instead of taking every vertex out to world
    // space.
    const glm::vec3 point = root.InverseTransformPoint(plane.position);
    const glm::vec3 normal = root.InverseTransformDirection(plane.normal);
    std::vector<std::uint8_t> sides(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& v = vertices[i];
        // A vertex lying exactly on the plane gives a dot product of 0 and counts as against the
        // direction.
        std::uint8_t side = glm::dot(v - point, normal) > 0.0f ? BY_DIRECTION_SIDE : AGAINST_DIRECTION_SIDE;
        // The border keeps the limited side only within an x range, ends included; vertices of
        // that side beyond it join the other half. With side 0 limited to -0.3 to 0.4, a side 0
        // vertex at x = 0.5 becomes side 1, while one at x = 0.4 stays. Vertices already on the
        // other side are never moved.
        if (border && border->range && side == border->limitedSide &&
            !(v.x >= border->range->first && v.x <= border->range->second))
            side = side == BY_DIRECTION_SIDE ? AGAINST_DIRECTION_SIDE : BY_DIRECTION_SIDE;
        sides[i] = side;
    }
    return sides;
}

// Uses the same sums as GetPlaneData and the same GetBorder as the cut itself, so the key changes
// whenever those inputs do. An input added to the plane or the border must be added here too, or a
// cached cut made with other values would be reused. The rotation stays in degrees.
SlicePlaneKey SliceableUnitComponent::PlaneKey(const SlicePresetInfo& info, const AvailablePreset& preset) {
    SlicePlaneKey key;
    key.presetKey = info.key;
    key.offset = preset.additionalOffset + info.offset;
    key.rotateOffset = preset.additionalRotateOffset + info.rotateOffset;
    if (std::optional<Border> border = GetBorder(info, preset)) {
        key.borderSide = border->limitedSide;
        key.borderRange = border->range;
    }
    return key;
}

// A false result means nothing was started and onFailed will not be called. A true result means
// only that a slice was attempted: onFailed may still follow, even before this method returns.
bool SliceableUnitComponent::Slice(const std::vector<SlicePresetKey>& availableKeys, const glm::vec3& forceDirection,
                                   float forceMultiplier, std::function<void()> onFailed) {
    UnitModel* model = unitModel.Get();
    ObjectRagdoll* ragdoll = model != nullptr ? model->ragdoll.Get() : nullptr;
    Engine::SkinnedMeshRenderer* renderer = ragdoll != nullptr ? ragdoll->ConnectedMesh() : nullptr;
    if (renderer == nullptr || renderer->sharedMesh.Get() == nullptr) return false;
    std::vector<const AvailablePreset*> candidates;
    // A preset listed twice in availablePresets becomes two candidates and is twice as likely to
    // be picked; repeated entries in availableKeys change nothing.
    for (const AvailablePreset& preset : availablePresets) {
        if (preset.key.key.empty()) continue;
        if (std::find(availableKeys.begin(), availableKeys.end(), preset.key) == availableKeys.end()) continue;
        if (preset.key.GetSlicePresetInfo() == nullptr) continue;
        candidates.push_back(&preset);
    }
    if (candidates.empty()) return false;
    // The index must fall in 0 to size - 1, so with three candidates it is 0, 1 or 2. The chosen
    // preset is copied, which frees the rest of the slice from the list's storage.
    const AvailablePreset preset =
        *candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    StartSlice(preset, forceDirection, forceMultiplier, std::move(onFailed));
    return true;
}

// Relies on the checks made by Slice: the preset resolves to an info, and the ragdoll, its
// renderer and the shared mesh exist. None of them is tested again before use.
void SliceableUnitComponent::StartSlice(const AvailablePreset& preset, const glm::vec3& direction, float multiplier,
                                        std::function<void()> onFailed) {
    // Copied because the cut's callback captures it and may run after this call has returned.
    const SlicePresetInfo info = *preset.key.GetSlicePresetInfo();
    ObjectRagdoll* ragdoll = unitModel.Get()->ragdoll.Get();
    Engine::SkinnedMeshRenderer* bodyRenderer = ragdoll->ConnectedMesh();
    Engine::Mesh* mesh = bodyRenderer->sharedMesh.Get();
    const SlicePlaneKey key = PlaneKey(info, preset);

    SlicableManager* manager = SlicableManager::Instance();
    SlicedMeshInfos cached;
    const std::vector<glm::vec3>* cachedVertices = nullptr;
    // The lookup runs before the test mode check, so test mode still receives any cached vertices
    // and skips only the cached pieces.
    if (manager->IsSlicedMeshInPool(*mesh, key, cached, cachedVertices) && !isTestMode) {
        // On this path no skeleton copy is taken, pendingCuts_ stays untouched and the halves are
        // built before Slice returns.
        OnHalvesReady(info, cached, nullptr, direction, multiplier);
        return;
    }

    SliceableRagdollPools& pools = SliceableRagdollPools::Instance();
    SliceableRagdollPools::FakeRagdollHierarchy copy;
    // The pool is asked by unit key alone, so a copy taken from it may carry the mesh and
    // materials of an earlier use; both are refreshed from the body.
    if (pools.TryGetFakeRagdollHierarchy(UnitKey(), nullptr, copy)) {
        if (Engine::SkinnedMeshRenderer* r = copy.skinnedMeshRenderer.Get()) {
            r->sharedMesh = bodyRenderer->sharedMesh;
            r->sharedMaterials = bodyRenderer->sharedMaterials;
        }
    } else {
        Engine::SkinnedMeshRenderer* copyRenderer = nullptr;
        Engine::Transform* root = ragdoll->CreateHierarchyCopy(copyRenderer, true, copy.bonesByTypes);
        copy.root = Engine::Ref<Engine::Transform>(root);
        copy.skinnedMeshRenderer = Engine::Ref<Engine::SkinnedMeshRenderer>(copyRenderer);
        if (root != nullptr) {
            // Identity rotation and unit scale give every new copy the same starting frame. A
            // plane offset of (0, 1, 0) then lands at (1000, 1, 0) in the world, and
            // CalculateSides brings it back to (0, 1, 0).
            root->SetPositionAndRotation(glm::vec3(1000.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            root->SetLocalScale(glm::vec3(1.0f));
        }
    }
    Engine::Transform* root = copy.root.Get();
    Engine::SkinnedMeshRenderer* copyRenderer = copy.skinnedMeshRenderer.Get();
    // Without a usable mesh nothing can be cut. A root that does exist is still handed to the
    // pool, since otherwise nothing would keep track of it.
    if (root == nullptr || copyRenderer == nullptr || copyRenderer->sharedMesh.Get() == nullptr) {
        if (root != nullptr) pools.AddFakeRagdollHierarchy(UnitKey(), std::move(copy));
        if (onFailed) onFailed();
        return;
    }
    const std::vector<glm::vec3>& vertices =
        cachedVertices != nullptr ? *cachedVertices : copyRenderer->sharedMesh.Get()->vertices;
    const PlaneData plane = GetPlaneData(*root, info, preset);
    std::vector<std::uint8_t> sides = CalculateSides(vertices, *root, plane, GetBorder(info, preset));

    const int life = life_;
    // Counted before the request is made, so a completion that runs inside the call already finds
    // its own entry to take off.
    ++pendingCuts_;
    Engine::Ref<SliceableUnitComponent> self(this);
    // Both callbacks and returnCopy need the same hierarchy, and std::function requires copyable
    // captures, hence shared ownership.
    auto sharedCopy = std::make_shared<SliceableRagdollPools::FakeRagdollHierarchy>(std::move(copy));
    // Taken by value because returnCopy must still work once the component, and with it UnitKey,
    // is gone.
    const std::string unitKey = UnitKey();
    auto returnCopy = [sharedCopy, unitKey] {
        if (sharedCopy->root) SliceableRagdollPools::Instance().AddFakeRagdollHierarchy(unitKey, *sharedCopy);
    };
    // The local copy has been moved from by now; copyRenderer, fetched before the move, still
    // points at its renderer.
    manager->SliceWithPool(
        *copyRenderer, key, infillMaterial.Get(), plane.position, plane.normal, std::move(sides),
        [self, life, info, sharedCopy, returnCopy, direction, multiplier](const SlicedMeshInfos& pieces) {
            SliceableUnitComponent* component = self.Get();
            if (component == nullptr) {
                returnCopy();
                return;
            }
            // Lowered before the life check, so a cut from an earlier life leaves the count as
            // well. Returning early above this line for a live component would leave IsCutPending
            // true.
            --component->pendingCuts_;
            if (life != component->life_ || !component->unitModel) {
                returnCopy();
                return;
            }
            // OnHalvesReady gives the copy back itself, so returnCopy is not called on this path;
            // doing both would pool one skeleton twice.
            component->OnHalvesReady(info, pieces, sharedCopy.get(), direction, multiplier);
        },
        [self, life, returnCopy, onFailed = std::move(onFailed)] {
            // The skeleton goes back whatever became of the component, while onFailed runs only if
            // the unit is still in the life that asked for the cut.
            SliceableUnitComponent* component = self.Get();
            returnCopy();
            if (component == nullptr) return;
            --component->pendingCuts_;
            if (life == component->life_ && onFailed) onFailed();
        });
}

// Makes new meshes from the piece data on every slice, so DespawnSlice can destroy them without
// touching the cached pieces. Piece 0 is the half along the direction, matching BY_DIRECTION_SIDE.
// The copy is null when the pieces came from the cache.
void SliceableUnitComponent::OnHalvesReady(const SlicePresetInfo& info, const SlicedMeshInfos& pieces,
                                           const SliceableRagdollPools::FakeRagdollHierarchy* copy,
                                           const glm::vec3& direction, float multiplier) {
    std::vector<std::unique_ptr<Engine::Mesh>> meshes;
    if (pieces)
        for (std::size_t i = 0; i < pieces->size(); ++i)
            meshes.push_back((*pieces)[i].CreateMesh(info.key + (i == 0 ? "_by_direction" : "_against_direction")));
    if (copy != nullptr && copy->root) SliceableRagdollPools::Instance().AddFakeRagdollHierarchy(UnitKey(), *copy);
    BuildHalves(info, std::move(meshes), direction, multiplier);
}

void SliceableUnitComponent::BuildHalves(const SlicePresetInfo& info, std::vector<std::unique_ptr<Engine::Mesh>> meshes,
                                         const glm::vec3& direction, float multiplier) {
    // Looked up again because a fresh cut may complete after the model, its ragdoll or the mesh
    // has gone; in that case nothing is hidden or recorded.
    UnitModel* model = unitModel.Get();
    ObjectRagdoll* ragdoll = model != nullptr ? model->ragdoll.Get() : nullptr;
    Engine::SkinnedMeshRenderer* connected = ragdoll != nullptr ? ragdoll->ConnectedMesh() : nullptr;
    if (connected == nullptr) return;
    std::vector<Engine::Ref<Engine::Material>> materials = connected->sharedMaterials;
    // The infill material takes the slot after the body's own: a body with two materials has it at
    // index 2.
    materials.push_back(infillMaterial);
    connected->gameObject()->SetActive(false);

    SliceableRagdollPools& pools = SliceableRagdollPools::Instance();
    SlicedPartsInfo record;
    const bool pooled = pools.TryGetObjectRagdoll(UnitKey(), info.key, nullptr, record.ragdolls);
    const float massMultiplier =
        model->forcableCharacterBehaviour ? model->forcableCharacterBehaviour.Get()->MassMultiplier() : 1.0f;
    BaseObject* unit = AttachedObject();
    auto* loot = lootBodyUnitComponent.Get();
    const auto& sourceTransforms = ragdoll->TransformsByBoneHierarchyIndex();

    for (std::size_t i = 0; i < meshes.size() && i < 2; ++i) {
        std::unique_ptr<Engine::Mesh>& mesh = meshes[i];
        // A missing piece leaves its half out, and the other one is still built.
        if (!mesh) continue;
        const bool first = i == 0;
        const auto& partBones = first ? info.byDirectionPartBones : info.againstDirectionPartBones;
        const RagdollBoneType lootingBone = first ? info.byDirectionLootingBone : info.againstDirectionLootingBone;
        const ForcePresetKey& forceKey = first ? info.byDirectionForcePresetKey : info.againstDirectionForcePresetKey;
        Engine::Ref<ObjectRagdoll>& halfRef =
            first ? record.ragdolls.firstPartRagdoll : record.ragdolls.secondPartRagdoll;
        auto& map = first ? record.ragdolls.firstPartTransformInfos : record.ragdolls.secondPartTransformInfos;
        // Even when the pool answers, one of its halves may be gone; that half is then created
        // anew below.
        ObjectRagdoll* half = pooled ? halfRef.Get() : nullptr;
        if (half != nullptr) {
            half->transform()->SetPositionAndRotation(ragdoll->transform()->position(),
                                                      ragdoll->transform()->rotation());
            // A pooled half still has the pose of its last use. The map gives each of its bones a
            // hierarchy index, and the body's bone with that index supplies the local pose; a bone
            // without a counterpart keeps what it had.
            for (const auto& [copyTransform, index] : map) {
                auto source = sourceTransforms.find(index);
                const Engine::Transform* from = source != sourceTransforms.end() ? source->second.Get() : nullptr;
                if (from == nullptr || copyTransform == nullptr) continue;
                copyTransform->SetLocalPosition(from->localPosition());
                copyTransform->SetLocalRotation(from->localRotation());
                copyTransform->SetLocalScale(from->localScale());
            }
        } else {
            // Entries left from a lost pooled half must not mix with those of the new copy.
            map.clear();
            half = ragdoll->CreateRagdollCopy(partBones, map, false, false);
            halfRef = Engine::Ref<ObjectRagdoll>(half);
        }
        if (half == nullptr) continue;
        Engine::SkinnedMeshRenderer* halfRenderer = half->ConnectedMesh();
        if (halfRenderer != nullptr) {
            // The renderer only refers to the mesh; part.mesh becomes its owner below. Moving the
            // unique_ptr does not move the mesh object, so this reference and the loot part's
            // pointer stay valid.
            halfRenderer->sharedMesh = Engine::Ref<Engine::Mesh>(mesh.get());
            halfRenderer->sharedMaterials = materials;
        }
        // Physics starts only after the pose and mesh are in place, and before the force is
        // applied.
        half->EnableRagdoll();

        SlicedPartInfo& part = first ? record.firstPart : record.secondPart;
        // A half without a force key gets no driver and moves by its ragdoll alone, which is why
        // the later loops test the pointer.
        if (!forceKey.key.empty()) {
            part.forcableVirtualCharacter =
                std::make_unique<ForcableVirtualCharacter>(massMultiplier, half->transform());
            part.forcableVirtualCharacter->ProcessForce(*half, forceKey.GetForcePresetInfo(), multiplier, direction,
                                                        glm::vec3(0.0f), SideType::None);
        }
        if (halfRenderer != nullptr) {
            // Saved before the looting bone may replace it, so DespawnSlice can restore the root
            // bone before the half returns to the pool.
            part.meshRootBone = halfRenderer->rootBone;
            Engine::Rigidbody* body = half->GetBone(lootingBone);
            if (loot != nullptr && body != nullptr) {
                loot->AddAdditionalLootingBodyPart(mesh.get(), body->transform(), glm::vec3(0.0f));
                halfRenderer->rootBone = Engine::Ref<Engine::Transform>(body->transform());
            }
            if (unit != nullptr) unit->AddCharacterRenderer(halfRenderer);
        }
        part.mesh = std::move(mesh);
    }
    if (!meshes.empty() && loot != nullptr) loot->SetMainBodyLootAvailable(false);
    record.originalRagdoll = Engine::Ref<ObjectRagdoll>(ragdoll);
    record.slicePresetKey = info.key;
    createdSlicedParts.push_back(std::move(record));
    SetFixedUpdate(true);
}

void SliceableUnitComponent::CustomFixedUpdate(float fixedDeltaTime) {
    for (SlicedPartsInfo& slice : createdSlicedParts) {
        if (slice.firstPart.forcableVirtualCharacter)
            slice.firstPart.forcableVirtualCharacter->FixedUpdate(fixedDeltaTime);
        if (slice.secondPart.forcableVirtualCharacter)
            slice.secondPart.forcableVirtualCharacter->FixedUpdate(fixedDeltaTime);
    }
}

// Forces stop before the ragdolls are disabled, so no driver goes on pushing a half that is being
// parked. The records stay in the list, because OnEndHide still needs them to pool the halves and
// free the meshes.
void SliceableUnitComponent::OnStartHide() {
    for (SlicedPartsInfo& slice : createdSlicedParts) {
        for (SlicedPartInfo* part : {&slice.firstPart, &slice.secondPart})
            if (part->forcableVirtualCharacter) part->forcableVirtualCharacter->StopForce();
        Engine::Transform* body = slice.originalRagdoll ? slice.originalRagdoll.Get()->transform() : nullptr;
        for (ObjectRagdoll* half : {slice.ragdolls.firstPartRagdoll.Get(), slice.ragdolls.secondPartRagdoll.Get()}) {
            if (half == nullptr) continue;
            half->DisableRagdoll();
            half->transform()->SetParent(body, true);
        }
    }
}

void SliceableUnitComponent::OnEndHide(DeathUnitComponent*) {
    ++life_;
    DespawnSlice();
}

// Reverses BuildHalves for all recorded slices. With no records it returns at once, so a Respawn
// that follows OnEndHide does no second cleanup.
void SliceableUnitComponent::DespawnSlice() {
    if (createdSlicedParts.empty()) return;
    BaseObject* unit = AttachedObject();
    SliceableRagdollPools& pools = SliceableRagdollPools::Instance();
    for (SlicedPartsInfo& slice : createdSlicedParts) {
        // The raw pointers are taken before slice.ragdolls is moved into the pool.
        const std::pair<ObjectRagdoll*, SlicedPartInfo*> halves[] = {
            {slice.ragdolls.firstPartRagdoll.Get(), &slice.firstPart},
            {slice.ragdolls.secondPartRagdoll.Get(), &slice.secondPart}};
        for (const auto& [half, part] : halves) {
            if (half == nullptr) continue;
            if (Engine::SkinnedMeshRenderer* renderer = half->ConnectedMesh()) {
                renderer->rootBone = part->meshRootBone;
                // Renderers let go of their meshes before part->mesh.reset() destroys them, so a
                // pooled half holds no reference to a dead mesh.
                renderer->sharedMesh = nullptr;
                if (unit != nullptr) unit->RemoveCharacterRenderer(renderer);
            }
        }
        pools.AddObjectRagdoll(UnitKey(), slice.slicePresetKey, std::move(slice.ragdolls));
        for (SlicedPartInfo* part : {&slice.firstPart, &slice.secondPart}) {
            if (part->forcableVirtualCharacter) part->forcableVirtualCharacter->StopForce();
            part->mesh.reset();
        }
    }
    createdSlicedParts.clear();
    if (UnitModel* model = unitModel.Get())
        if (ObjectRagdoll* ragdoll = model->ragdoll.Get())
            if (Engine::SkinnedMeshRenderer* connected = ragdoll->ConnectedMesh())
                connected->gameObject()->SetActive(true);
    SetFixedUpdate(false);
}

}  // namespace Units
