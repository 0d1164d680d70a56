#pragma once
// LostBackPackLootingObject: the player's lost backpack at the place of
// death, made by the player storage when the level of the death is created
// (Initialize, the record's items added one pass without touching the
// record, then TryEquipItem for each item worn at death).
//
// Slots: the number of stacks of the stored death record (maxChestSlots
// when it holds none): the player storage, which has just read the record,
// gives it before the container is made (SetDeathRecordStacks; without it
// the record is read), and each window opening counts it again from the
// container, which the record mirrors, and resizes the container to it.
// The container grows when full, so every item of the record fits.
//
// Look: Initialize shows nakedMesh with nakedMaterials on
// skinnedMeshRenderer. A worn bag or clothes item shows the clothes model
// of its VisualEquipmentInfo on that renderer, the bag under
// backpackParent, one model per equipment type; an item without one is
// logged ("VisualEquipmentInfo is null for equipment type {0}") and shown
// without a model. Removing such an item destroys its type's model.
//
// CheckItems (after every add and remove through the chest window): with
// no stacks left the interaction stops, the material sequences run to
// their end and the collider goes off, otherwise the collider is on and
// the sequences run back; the death record's items become copies of the
// container's stacks, and an emptied backpack stores a new, empty record
// and unregisters the "lost_backpack" map arrows; the player storage is
// saved. It raises no OnItemsChanged: the lost backpack has no level
// record.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/model/vocabulary/equipment_type.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace Combat {
class Cloth;
}

namespace LevelObjects {

class LostBackPackLootingObject : public LootingObject {
public:
    static constexpr const char* LOSE_BACKPACK_PLACEMENT = "lose_backpack";

    // Authored.
    Engine::Ref<Engine::Mesh> nakedMesh;
    std::vector<Engine::Ref<Engine::Material>> nakedMaterials;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    Engine::Ref<Engine::Transform> backpackParent;

    LostBackPackLootingObject();
    ~LostBackPackLootingObject() override;

    // The base set-up (no remote entry is used), then the bare look.
    void Initialize(const Level::LootingObjectRemoteInfo* remoteInfo = nullptr) override;

    // Spawned by the player storage when its level is created.
    bool IsSpawnedLoot() const override { return true; }

    std::string ChestMoveEventPlacement() const override { return LOSE_BACKPACK_PLACEMENT; }
    int GetBackpackMaxSlots() const override;
    // The death record's stack count, as its reader found it.
    void SetDeathRecordStacks(int stacks) { cachedMaxChestSlots_ = stacks > 0 ? stacks : maxChestSlots; }
    Inventory::IBackpackWindowController* ShowWindow() override;
    void CheckItems(bool shouldInstantMaterialAnimate) override;
    void RemoveItem(const ItemPtr& item, int amount, const std::string& placement, bool canLeftEmptySlot) override;

    bool WasTakeAllClicked() const { return wasTakeAllClicked_; }
    void SetTakeAllClicked() { wasTakeAllClicked_ = true; }

    // The restore of the death record's items: the stack-aware add with the
    // placement "" (true when something was added), the same for many items
    // in one pass over the container; neither writes the record.
    bool TryAddItem(const ItemPtr& item);
    void TryAddItems(const Items& items);
    using LevelObjects::LootingObject::TryAddItem;

    // Shows a worn item on the model: a bag (TryEquipBackpack) or clothes
    // (TryEquipCloth); any other item is not shown (false).
    bool TryEquipItem(const ItemPtr& item);
    bool TryEquipBackpack(const ItemPtr& item);
    bool TryEquipCloth(const ItemPtr& item);
    // The model shown for the equipment type, or none.
    Combat::Cloth* EquippedCloth(Combat::EquipmentType type) const;
    std::size_t EquippedClothesCount() const { return equippedClothes_.size(); }

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LostBackPackLootingObject, (LevelObjects::LootingObject),
                         (nakedMesh, nakedMaterials, skinnedMeshRenderer, backpackParent), (), ())

protected:
    bool NeedsCollider() const override { return false; }

private:
    int ComputeMaxChestSlots() const;
    bool TryEquip(const ItemPtr& item, Engine::Transform* parent);
    void TryUnEquip(const ItemPtr& item);

    std::map<Combat::EquipmentType, Engine::Ref<Combat::Cloth>> equippedClothes_;
    mutable std::optional<int> cachedMaxChestSlots_;
    bool wasTakeAllClicked_ = false;
};

}  // namespace LevelObjects
