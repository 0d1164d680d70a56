/*
 * Turns falling health into lost body parts by consuming a sorted list of thresholds from its high
 * end, while the breaking mesh does the actual spawning and resetting. Initialisation has to come
 * first: it fetches the sibling components, hooks their events and fills the working list that
 * later hits use up. A hit then runs through the entry draws into the two break methods, which
 * keep the unit's renderer list, the looting points and the remaining entries in step with what
 * was broken. Without a breaking mesh, the calls that need one do nothing or return an empty
 * result.
 */
#include "units/break_body_parts_unit_component.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/random.hpp"
#include "units/base_object.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/health_unit_component.hpp"

namespace Units {

namespace {

// Erases every occurrence, so a type listed twice in one entry is gone after a single call.
void RemovePart(std::vector<SkeletonBoneType>& parts, SkeletonBoneType part) {
    parts.erase(std::remove(parts.begin(), parts.end(), part), parts.end());
}

}  // namespace

// Draws anew on each call, so OnHit asks once per entry and drops the entry whatever the answer.
bool BreakBodyPartsUnitComponent::LoseBodyPartInfo::IsNeedToBroke() const {
    return Engine::Random::value() <= brokeProbability;
}

BreakBodyPartsUnitComponent::~BreakBodyPartsUnitComponent() { Unsubscribe(); }

// The events hold this component's address, so the handlers must be gone before it is. The
// references are still empty on the first Initialize, which makes the call there a no-op.
void BreakBodyPartsUnitComponent::Unsubscribe() {
    if (BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get())
        mesh->OnMeshReplacedOnParts.Remove(this, &BreakBodyPartsUnitComponent::OnMeshReplacedOnParts);
    if (DamageableUnitComponent* damageable = damageable_.Get())
        damageable->OnHit.Remove(this, &BreakBodyPartsUnitComponent::OnHit);
    if (DeathUnitComponent* death = death_.Get()) {
        death->OnStartHide.Remove(this, &BreakBodyPartsUnitComponent::OnStartHide);
        death->OnEndHide.Remove(this, &BreakBodyPartsUnitComponent::OnEndHide);
    }
}

void BreakBodyPartsUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    // Must run before the references below are replaced, since they are the only way back to the
    // events hooked earlier. It also keeps a second initialisation from hooking the same handler
    // twice.
    Unsubscribe();
    UnitModel* unitModel = model != nullptr ? model->GetUnitModel() : nullptr;
    breakingSkinnedMesh = unitModel != nullptr ? unitModel->breakingSkeletonSkinnedMesh : nullptr;
    BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get();
    // A null model ends up here too, which is why the code after the return can dereference model
    // without a check.
    if (mesh == nullptr) {
        Engine::Log::Error("Unit" + Engine::Log::Printable(gameObject()->name()) +
                           " doesn't have BreakingSkeletonSkinnedMesh! Cannot break body parts!");
        return;
    }
    // Applied before any handler is hooked, so the connections already carry the skin's meshes
    // when a hit first divides the body.
    if (hasPendingSkin_) {
        mesh->OverrideSkeletonMeshes(needToApplySkeletonMeshPair);
        needToApplySkeletonMeshPair.clear();
        hasPendingSkin_ = false;
    }
    mesh->OnMeshReplacedOnParts.Add(this, &BreakBodyPartsUnitComponent::OnMeshReplacedOnParts);
    healthUnitComponent = model->GetUnitComponent<HealthUnitComponent>();
    damageable_ = model->GetUnitComponent<DamageableUnitComponent>();
    death_ = model->GetUnitComponent<DeathUnitComponent>();
    // The flag is read only here, so a change to it takes effect at the next initialisation.
    if (!Persistence::AbTestController::ShouldUseNewForceOnDeathLogic())
        if (DamageableUnitComponent* damageable = damageable_.Get())
            damageable->OnHit.Add(this, &BreakBodyPartsUnitComponent::OnHit);
    if (DeathUnitComponent* death = death_.Get()) {
        death->OnStartHide.Add(this, &BreakBodyPartsUnitComponent::OnStartHide);
        death->OnEndHide.Add(this, &BreakBodyPartsUnitComponent::OnEndHide);
    }
    lootBodyUnitComponent = model->GetUnitComponent<::Behaviour::LootBodyUnitComponent>();
    // Ascending order puts the highest threshold at the back, where OnHit can pop it cheaply.
    // Entries with equal thresholds keep their authored order and are therefore consumed last
    // authored first.
    std::stable_sort(
        brokenPartsByHealthFactor.begin(), brokenPartsByHealthFactor.end(),
        [](const LoseBodyPartInfo& a, const LoseBodyPartInfo& b) { return a.healthFactor < b.healthFactor; });
    Prepare();
}

void BreakBodyPartsUnitComponent::Prepare() {
    currentPartsToLose.clear();
    // Works on copies because hits empty the part lists; the authored entries stay intact for the
    // next respawn.
    for (const LoseBodyPartInfo& info : brokenPartsByHealthFactor) currentPartsToLose.push_back(info.ShallowCopy());
    nextBrokePartFactor = currentPartsToLose.empty() ? -1.0f : currentPartsToLose.back().healthFactor;
}

void BreakBodyPartsUnitComponent::OnHit(const DamageableInfo& info) {
    const HealthUnitComponent* health = healthUnitComponent.Get();
    if (health == nullptr || breakingSkinnedMesh.Get() == nullptr) return;
    const float factor = health->CurrentHealthFactor();
    // Cheap exit for most hits. With no entries left the threshold is -1, so a factor of 0 or more
    // returns here.
    if (factor > nextBrokePartFactor) return;

    glm::vec3 direction;
    const BaseObject* unit = AttachedObject();
    if (const BaseObject* owner = info.owner.Get(); owner != nullptr && unit != nullptr) {
        const glm::vec3 offset = unit->Position() - owner->Position();
        const float length = glm::length(offset);
        // An attacker at the unit's own position gives no direction; zero avoids a division by
        // zero, and the scaled default force is then zero as well.
        direction = length > 0.00001f ? offset / length : glm::vec3(0.0f);
    } else {
        direction = -transform()->forward();
    }

    BodyPartBone* lastPiece = nullptr;
    SkeletonBoneType lastPart = SkeletonBoneType::None;
    auto breakPart = [&](SkeletonBoneType part) {
        if (BodyPartBone* piece = BrokePartWithDefaultForce(part, direction, true)) {
            lastPiece = piece;
            lastPart = part;
        }
    };
    // With thresholds 0.3, 0.6 and 0.6, a hit at 0.5 consumes both 0.6 entries and stops at 0.3,
    // which becomes the next threshold.
    while (!currentPartsToLose.empty() && factor <= currentPartsToLose.back().healthFactor) {
        // The entry leaves the list before anything breaks, because BrokePartWithForce edits the
        // part lists of all entries still in it and would otherwise change the one being walked
        // here.
        LoseBodyPartInfo entry = std::move(currentPartsToLose.back());
        currentPartsToLose.pop_back();
        if (!entry.IsNeedToBroke()) continue;
        if (!entry.isRandom) {
            while (!entry.skeletonBoneTypes.empty()) {
                const SkeletonBoneType part = entry.skeletonBoneTypes.back();
                entry.skeletonBoneTypes.pop_back();
                breakPart(part);
            }
        } else if (entry.randomBrokePartsCount > 0) {
            int broken = 0;
            while (!entry.skeletonBoneTypes.empty() && broken < entry.randomBrokePartsCount) {
                // Indexing relies on the upper bound being exclusive. With four parts and a count
                // of 2, the first pick is among four and the second among the remaining three.
                const int index = Engine::Random::Range(0, static_cast<int>(entry.skeletonBoneTypes.size()));
                const SkeletonBoneType part = entry.skeletonBoneTypes[static_cast<std::size_t>(index)];
                entry.skeletonBoneTypes.erase(entry.skeletonBoneTypes.begin() + index);
                breakPart(part);
                ++broken;
            }
        }
    }
    // Breaking a part may have emptied entries further down. Dropping them keeps the next
    // threshold tied to an entry that still has something to break.
    currentPartsToLose.erase(std::remove_if(currentPartsToLose.begin(), currentPartsToLose.end(),
                                            [](const LoseBodyPartInfo& e) { return e.skeletonBoneTypes.empty(); }),
                             currentPartsToLose.end());
    nextBrokePartFactor = currentPartsToLose.empty() ? -1.0f : currentPartsToLose.back().healthFactor;
    // Raised at most once per hit, with only the last piece that was really created.
    if (lastPiece != nullptr && Engine::Mathf::Approximately(factor, 0.0f))
        OnDeathPartsBroke.Raise(this, lastPiece, lastPart);
}

BodyPartBone* BreakBodyPartsUnitComponent::BrokePartWithForce(SkeletonBoneType boneType, const glm::vec3& force,
                                                              bool isPartAttachedToUnit) {
    BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get();
    if (mesh == nullptr) return nullptr;
    Engine::SkinnedMeshRenderer* removed = nullptr;
    glm::vec3 connectionPoint(0.0f);
    BodyPartBone* piece = mesh->BrokePart(boneType, force, removed, connectionPoint);
    if (piece == nullptr) return nullptr;
    BaseObject* unit = AttachedObject();
    if (isPartAttachedToUnit && unit != nullptr) {
        unit->AddCharacterRenderer(piece->Renderer());
        if (auto* loot = lootBodyUnitComponent.Get())
            loot->AddAdditionalLootingBodyPart(piece->Mesh(), piece->transform(),
                                               connectionPoint - piece->transform()->position());
    }
    // Null when this part had already been broken off, as its renderer left the unit the first
    // time.
    if (unit != nullptr && removed != nullptr) unit->RemoveCharacterRenderer(removed);
    for (LoseBodyPartInfo& entry : currentPartsToLose) RemovePart(entry.skeletonBoneTypes, boneType);
    return piece;
}

BodyPartBone* BreakBodyPartsUnitComponent::BrokePartWithDefaultForce(SkeletonBoneType boneType,
                                                                     const glm::vec3& direction,
                                                                     bool isPartAttachedToUnit) {
    // The drawn value is the force's magnitude only if direction has unit length, as OnHit passes
    // it; a longer vector scales the force up.
    return BrokePartWithForce(boneType, direction * force.RandomValue(false), isPartAttachedToUnit);
}

void BreakBodyPartsUnitComponent::OverrideSkeletonBodyPartMeshes(const std::vector<BrokenSkeletonMeshPair>& pairs) {
    if (BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get()) {
        mesh->OverrideSkeletonMeshes(pairs);
        return;
    }
    // Before initialisation there is no mesh to change, so the pairs wait here. A second early
    // call replaces the first one's pairs and does not merge with them.
    needToApplySkeletonMeshPair = pairs;
    hasPendingSkin_ = true;
}

SkeletonBoneType BreakBodyPartsUnitComponent::GetClosestPosition(const glm::vec3& point,
                                                                 const std::vector<SkeletonBoneType>& boneTypes) const {
    const BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get();
    return mesh != nullptr ? mesh->GetClosestPosition(point, boneTypes) : SkeletonBoneType::None;
}

void BreakBodyPartsUnitComponent::FreeFromSkeleton(BodyPartBone* piece) {
    if (BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get()) mesh->FreeFromSkeleton(piece);
}

void BreakBodyPartsUnitComponent::DivideCharacter() {
    if (BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get()) mesh->TryDivideMesh();
}

const BodyPartConnection* BreakBodyPartsUnitComponent::GetBodyPartConnection(SkeletonBoneType boneType) const {
    const BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get();
    return mesh != nullptr ? mesh->GetConnection(boneType) : nullptr;
}

// Raised from inside the mesh's division, so during a first break the unit receives all part
// renderers before BrokePartWithForce takes the broken one out again.
void BreakBodyPartsUnitComponent::OnMeshReplacedOnParts(const std::vector<Engine::SkinnedMeshRenderer*>& renderers) {
    BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    for (Engine::SkinnedMeshRenderer* renderer : renderers) unit->AddCharacterRenderer(renderer);
}

void BreakBodyPartsUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    if (BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get())
        mesh->ChangeBrokenPartsLayer(Engine::LayerMask::NameToLayer("Default"));
}

void BreakBodyPartsUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get();
    if (mesh == nullptr) return;
    // Does nothing if the end of hiding has already reset the body; it matters when the unit
    // respawns before that.
    mesh->ResetBreaking();
    Prepare();
}

void BreakBodyPartsUnitComponent::OnStartHide() {
    if (BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get()) mesh->DisableBrokenPartsRagdoll();
}

// The entries are left as they are; Respawn refills them.
void BreakBodyPartsUnitComponent::OnEndHide(DeathUnitComponent*) {
    if (BreakingSkeletonSkinnedMesh* mesh = breakingSkinnedMesh.Get()) mesh->ResetBreaking();
}

void BreakBodyPartsUnitComponent::OnDestroy() { Unsubscribe(); }

}  // namespace Units
