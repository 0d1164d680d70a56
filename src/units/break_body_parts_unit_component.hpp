#pragma once
// BreakBodyPartsUnitComponent: a unit loses body parts as its health falls,
// through the breaking skeleton mesh of its model
// (breaking_skeleton_skinned_mesh.hpp). Priority 0: it hears a hit before
// health does, so a hit reads the health factor from before its damage.
//
// Entries (brokenPartsByHealthFactor, sorted by threshold at
// initialisation): each hit at a factor at or below the highest remaining
// threshold consumes every entry it reaches, highest first; an entry whose
// chance draw (0..1, at most brokeProbability) succeeds breaks all its
// parts (last to first), or randomBrokePartsCount of them picked without
// repetition. Pieces fly away from the attacker (the reverse of the
// component's forward axis without one) with a force drawn from `force`.
// A part broken by any path leaves every remaining entry; entries left
// empty are dropped. OnDeathPartsBroke is raised when a hit handled at a
// factor of 0 broke a part (the killing hit reads its factor from before
// its damage, so it never raises it). With the remote flag
// "should_use_new_force_on_death_logic" on, hits break nothing: parts break
// only at death, through the death applier.
//
// BrokePartWithForce(type, force, attached): the piece or none (no breaking
// mesh, no connection of the type). Attached, the piece's renderer joins
// the unit's renderers and the loot-body component gets a looting point on
// it; the removed part renderer leaves the unit's renderers either way.
//
// The part renderers of a divided body join the unit's renderers. At the
// kill the attached part renderers go to the layer "Default"; when body
// hiding starts the pieces stop and go back under their start parents; when
// it ends, and at respawn, the body is reset (pieces and part renderers back
// to their pools, the whole mesh back) and the entries are prepared again
// (at respawn).
//
// A unit model without a breaking mesh logs one error at initialisation and
// the component does nothing. A skin override given before initialisation
// is applied then.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/breaking_skeleton_skinned_mesh.hpp"
#include "units/model/enemy_skins.hpp"
#include "units/model/skeleton_bone_type.hpp"
#include "units/unit_component.hpp"

namespace Behaviour {
class LootBodyUnitComponent;
}

namespace Units {

class BaseObject;
class DamageableUnitComponent;
class DeathUnitComponent;
class HealthUnitComponent;

class BreakBodyPartsUnitComponent : public UnitComponent<BaseObject> {
public:
    struct LoseBodyPartInfo {
        float brokeProbability = 1.0f;
        float healthFactor = 0.0f;
        bool isRandom = false;
        int randomBrokePartsCount = 1;
        std::vector<SkeletonBoneType> skeletonBoneTypes;

        bool IsNeedToBroke() const;
        LoseBodyPartInfo ShallowCopy() const { return *this; }

        BOOST_DESCRIBE_CLASS(LoseBodyPartInfo, (),
                             (brokeProbability, healthFactor, isRandom, randomBrokePartsCount, skeletonBoneTypes), (),
                             ())
    };

    ~BreakBodyPartsUnitComponent() override;

    Engine::Event<BreakBodyPartsUnitComponent*, BodyPartBone*, SkeletonBoneType> OnDeathPartsBroke;

    int Priority() const override { return 0; }

    void Initialize(BaseObject* model) override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void Respawn() override;
    void OnDestroy() override;

    BodyPartBone* BrokePartWithForce(SkeletonBoneType boneType, const glm::vec3& force, bool isPartAttachedToUnit);
    BodyPartBone* BrokePartWithDefaultForce(SkeletonBoneType boneType, const glm::vec3& direction,
                                            bool isPartAttachedToUnit);
    void OverrideSkeletonBodyPartMeshes(const std::vector<BrokenSkeletonMeshPair>& pairs);
    // The listed part whose connection point is nearest to `point`; None
    // without a breaking mesh or a listed part.
    SkeletonBoneType GetClosestPosition(const glm::vec3& point, const std::vector<SkeletonBoneType>& boneTypes) const;
    SkeletonBoneType GetClosestBone(const glm::vec3& point, const std::vector<SkeletonBoneType>& boneTypes) const {
        return GetClosestPosition(point, boneTypes);
    }
    void FreeFromSkeleton(BodyPartBone* piece);
    void DivideCharacter();
    const BodyPartConnection* GetBodyPartConnection(SkeletonBoneType boneType) const;

    BreakingSkeletonSkinnedMesh* BreakingMesh() const { return breakingSkinnedMesh.Get(); }
    const std::vector<LoseBodyPartInfo>& CurrentPartsToLose() const { return currentPartsToLose; }
    float NextBrokePartFactor() const { return nextBrokePartFactor; }

    // Template settings.
    std::vector<LoseBodyPartInfo> brokenPartsByHealthFactor;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue force{0.0f, 0.0f};

    BOOST_DESCRIBE_CLASS(BreakBodyPartsUnitComponent, (), (brokenPartsByHealthFactor, force), (), ())

private:
    void OnHit(const DamageableInfo& info);
    void OnMeshReplacedOnParts(const std::vector<Engine::SkinnedMeshRenderer*>& renderers);
    void OnStartHide();
    void OnEndHide(DeathUnitComponent* death);
    void Prepare();
    void Unsubscribe();

    std::vector<LoseBodyPartInfo> currentPartsToLose;
    float nextBrokePartFactor = -1.0f;
    Engine::Ref<HealthUnitComponent> healthUnitComponent;
    Engine::Ref<DamageableUnitComponent> damageable_;
    Engine::Ref<DeathUnitComponent> death_;
    Engine::Ref<::Behaviour::LootBodyUnitComponent> lootBodyUnitComponent;
    Engine::Ref<BreakingSkeletonSkinnedMesh> breakingSkinnedMesh;
    std::vector<BrokenSkeletonMeshPair> needToApplySkeletonMeshPair;
    bool hasPendingSkin_ = false;
};

}  // namespace Units
