#pragma once
// SliceableUnitComponent: a unit killed by a slicing weapon falls in two
// halves, each on its own ragdoll copy.
//
// Slice(keys, direction, multiplier, onFailed): the candidates are the
// unit's available presets, in order, whose key is not empty, is among the
// weapon's keys and names a preset of SlicePresetsConfig; none gives false.
// Else one is picked uniformly at random and the slice starts (true):
//   - the cut comes from the cache (slicable_manager.hpp) when the mesh was
//     cut with the same effective plane and borders before (never in test
//     mode); else from a cut of a rest-pose copy of the skeleton (pooled
//     per unit key, made at (1000, 0, 0) out of sight), its vertex sides
//     decided by the plane and the borders (CalculateSides);
//   - when the pieces are ready, the body mesh is hidden and each half is
//     put on a ragdoll copy of that half's bones (pooled per unit key and
//     preset key), posed as the body was at death, with its force driver
//     (advanced every physics step) and its loot point.
// At the start of body hiding the halves stop and are parked under the
// body; at its end (DespawnSlice) they go back to the pool, the meshes made
// for the slice are destroyed and the body mesh is shown again.
//
// Rules of a cut:
// - A cut that fails (a half without a triangle) reports it: the rest-pose
//   copy goes back to the pool and onFailed is called, so the caller (the
//   death applier) goes on with another death instead of leaving the body
//   frozen standing.
// - Every cut request is stamped with the unit's life (a counter that
//   moves at the end of body hiding and at respawn): a completion that
//   arrives for an earlier life is dropped (its copy goes back to the
//   pool), and one that arrives after the component was destroyed is
//   dropped with it; neither touches the body.
// - The cache key holds the effective plane and borders (the preset's plus
//   the unit's additions), not only the preset's key (sliced_mesh_info.hpp).
// - The half renderers leave the unit's renderers when the halves are
//   despawned (they go on being pooled).
#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "units/forcable_virtual_character.hpp"
#include "units/model/sliced_mesh_info.hpp"
#include "units/slice_presets_config.hpp"
#include "units/sliceable_ragdoll_pools.hpp"
#include "units/unit_component.hpp"

namespace Behaviour {
class LootBodyUnitComponent;
}

namespace Units {

class BaseObject;
class DeathUnitComponent;
class UnitModel;

class SliceableUnitComponent : public UnitComponent<BaseObject>, public Core::IFixedUpdate {
public:
    static constexpr std::uint8_t BY_DIRECTION_SIDE = 0;
    static constexpr std::uint8_t AGAINST_DIRECTION_SIDE = 1;
    static constexpr std::uint8_t CAN_BE_BOTH_SIDES = 2;

    struct SlicedPartInfo {
        std::unique_ptr<Engine::Mesh> mesh;
        Engine::Ref<Engine::Transform> meshRootBone;
        std::unique_ptr<ForcableVirtualCharacter> forcableVirtualCharacter;
    };

    struct SlicedPartsInfo {
        SliceableRagdollPools::RagdollsByParts ragdolls;
        Engine::Ref<ObjectRagdoll> originalRagdoll;
        std::string slicePresetKey;
        SlicedPartInfo firstPart;
        SlicedPartInfo secondPart;
    };

    // A plane in world space.
    struct PlaneData {
        glm::vec3 position{0.0f};
        glm::vec3 normal{1.0f, 0.0f, 0.0f};
    };

    struct Border {
        std::uint8_t limitedSide = BY_DIRECTION_SIDE;
        std::optional<std::pair<float, float>> range;
    };

    ~SliceableUnitComponent() override;

    // Settings of the unit's template.
    Engine::Ref<Engine::Material> infillMaterial;
    std::vector<AvailablePreset> availablePresets;
    bool isTestMode = false;

    void Initialize(BaseObject* model) override;
    void Respawn() override;
    void OnDestroy() override;

    bool Slice(const std::vector<SlicePresetKey>& availableKeys, const glm::vec3& forceDirection, float forceMultiplier,
               std::function<void()> onFailed = {});
    void DespawnSlice();
    void CustomFixedUpdate(float fixedDeltaTime) override;

    const std::string& UnitKey() const;
    const std::vector<SlicedPartsInfo>& CreatedSlicedParts() const { return createdSlicedParts; }
    bool IsCutPending() const { return pendingCuts_ > 0; }

    // The plane of a preset on a skeleton root, and the border it has.
    static PlaneData GetPlaneData(const Engine::Transform& root, const SlicePresetInfo& info,
                                  const AvailablePreset& preset);
    static std::optional<Border> GetBorder(const SlicePresetInfo& info, const AvailablePreset& preset);
    // The side of every vertex (in the root's space) for a world plane.
    static std::vector<std::uint8_t> CalculateSides(const std::vector<glm::vec3>& vertices,
                                                    const Engine::Transform& root, const PlaneData& plane,
                                                    const std::optional<Border>& border);
    // What the cut depends on: the cache key.
    static SlicePlaneKey PlaneKey(const SlicePresetInfo& info, const AvailablePreset& preset);

    BOOST_DESCRIBE_CLASS(SliceableUnitComponent, (), (infillMaterial, availablePresets, isTestMode), (), ())

private:
    void StartSlice(const AvailablePreset& preset, const glm::vec3& direction, float multiplier,
                    std::function<void()> onFailed);
    void OnHalvesReady(const SlicePresetInfo& info, const SlicedMeshInfos& pieces,
                       const SliceableRagdollPools::FakeRagdollHierarchy* copy, const glm::vec3& direction,
                       float multiplier);
    void BuildHalves(const SlicePresetInfo& info, std::vector<std::unique_ptr<Engine::Mesh>> meshes,
                     const glm::vec3& direction, float multiplier);
    void OnStartHide();
    void OnEndHide(DeathUnitComponent* death);
    void SetFixedUpdate(bool on);
    void Unsubscribe();

    Engine::Ref<UnitModel> unitModel;
    std::vector<SlicedPartsInfo> createdSlicedParts;
    Engine::Ref<::Behaviour::LootBodyUnitComponent> lootBodyUnitComponent;
    Engine::Ref<DeathUnitComponent> death_;
    int life_ = 0;
    int pendingCuts_ = 0;
    bool inFixedUpdate_ = false;
};

}  // namespace Units
