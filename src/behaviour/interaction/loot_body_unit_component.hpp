#pragma once
// LootBodyUnitComponent: the loot a unit keeps on its body after death.
//
// While the unit lives it holds the items of this life (chestItems, a copy
// of storedItems made at initialisation, at respawn and when overriding
// data is applied; an item whose key no store knows is left out with one
// error line naming the unit) and, when it has loot, blocks the death
// component's body hiding. With shouldEquipContainedWeapon the living unit
// holds the first weapon of its loot, which then leaves with the body
// (DropWeaponType Destroy); without it the unit's weapon drops at death.
//
// At the death (TryStartLooting) a body without loot unblocks its hiding
// and reports false at once. A body with loot, after delayToEnableLooting
// seconds of game time (a delayed call linked to this object), fills one
// container by the looting object template's slot settings with the items
// (stack-aware), makes one interaction id, and places body looting objects
// from the pool: one under lootingObjectParent (the pelvis when unset)
// unless the main body's loot is switched off while cut parts have their
// own, then one under each added part. All share the container and the id,
// so they are looted as one chest; then it reports true.
//
// When a loot window of the body closes: OnLoot; the looted bubble over the
// player once (CanShowBubbleText, written by the enemy preset, then false;
// OnTextBubblesShown); an empty container removes every looting object,
// unblocks the hiding and raises OnLootAll; the held loot weapon leaves the
// hand once the container holds none of its key; with
// shouldDressContainedClothes a worn clothes piece whose key the container
// no longer holds is taken off. The looting objects go back to the pool
// when the body is emptied, when it starts hiding and at respawn.
//
// LootBodyOverridingData replaces the loot settings (an ignored record
// changes nothing); GetCurrentOverridingData gives them back without the
// bubble.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "behaviour/model/i_body_looting_object.hpp"
#include "behaviour/model/looting_body_part_info.hpp"
#include "inventory/model/item_data.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"
#include "units/model/i_overridable_component.hpp"
#include "units/model/interface_ref.hpp"
#include "units/unit_component.hpp"

namespace Engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace Engine
namespace Inventory {
class IBackpackItem;
}
namespace Units {
class BaseObject;
class DeathUnitComponent;
}  // namespace Units

namespace Behaviour {

class LootBodyUnitComponent : public Units::UnitComponent<Units::BaseObject>, public Units::IOverridableComponent {
public:
    Engine::Event<LootBodyUnitComponent&> OnLoot;
    Engine::Event<LootBodyUnitComponent&, bool> OnTextBubblesShown;
    Engine::Event<LootBodyUnitComponent&> OnLootAll;

    UI::BubbleTextKey lootedBubbleTextKey;
    float delayToEnableLooting = 1.0f;
    Engine::Ref<Engine::Transform> lootingObjectParent;
    std::string overridenTitleInLootingObject;
    std::vector<Inventory::ItemData> storedItems;
    // A template whose object carries a body looting object.
    Engine::Ref<Engine::GameObject> lootingObjectTemplate;
    bool shouldEquipContainedWeapon = false;
    bool shouldDressContainedClothes = false;

    ~LootBodyUnitComponent() override;

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* unit) override;
    void UnitSpawned() override;
    void Respawn() override;
    void OnDestroy() override;

    void TryStartLooting(std::function<void(bool hasLootObjects)> onLootedObjectInitialized);
    void AddAdditionalLootingBodyPart(const LootingBodyPartInfo& info);
    void AddAdditionalLootingBodyPart(Engine::Mesh* mesh, Engine::Transform* parent, const glm::vec3& localPosition) {
        AddAdditionalLootingBodyPart(LootingBodyPartInfo(mesh, parent, localPosition));
    }
    void SetMainBodyLootAvailable(bool value) { shouldCreateMainBodyLoot = value; }
    void TestLootAll() { OnLootAll.Raise(*this); }
    // An editor tool: nothing at run time.
    void SetStoredItemsWithBubbleEditor(const std::vector<Inventory::ItemData>&, const UI::BubbleTextKey&) {}

    std::type_index OverridingDataType() const override;
    void TryApplyOverridingData(const Units::IOverridingData* overridingData) override;
    std::shared_ptr<Units::IOverridingData> GetCurrentOverridingData(Units::UnitType unitType) override;

    const UI::BubbleTextKey& CurrentBubbleTextKey() const;
    void SetCurrentBubbleTextKey(const UI::BubbleTextKey& key) { currentBubbleTextKey = key; }
    const UI::BubbleTextKey& LootedBubbleTextKey() const { return lootedBubbleTextKey; }
    bool CanShowBubbleText() const { return canShowBubbleText_; }
    void SetCanShowBubbleText(bool value) { canShowBubbleText_ = value; }
    bool CanLoot() const { return !chestItems.empty(); }

    bool ShouldCreateMainBodyLoot() const { return shouldCreateMainBodyLoot; }
    const std::vector<LootingBodyPartInfo>& AdditionalLootingBodyParts() const { return additionalLootingBodyParts; }
    const std::vector<Inventory::ItemData>& ChestItems() const { return chestItems; }
    // The looting objects now placed.
    std::vector<IBodyLootingObject*> BodyLootingObjects() const;
    bool IsWaitingToPlaceLoot() const { return static_cast<bool>(lootingDelay_); }

    BOOST_DESCRIBE_CLASS(LootBodyUnitComponent, (),
                         (lootedBubbleTextKey, delayToEnableLooting, lootingObjectParent, overridenTitleInLootingObject,
                          storedItems, lootingObjectTemplate, shouldEquipContainedWeapon, shouldDressContainedClothes),
                         (), ())

private:
    void CopyStoredItems(bool shouldReportUnknown);
    void PlaceLoot(const std::function<void(bool)>& callback);
    void PlaceLootingObject(Engine::Transform* parent, const glm::vec3& localPosition,
                            const std::shared_ptr<Inventory::IBackpack>& container,
                            const std::shared_ptr<const InteractionId>& id);
    void OnLootWindowClosed(IBodyLootingObject& lootingObject);
    void DespawnLootingObjects();
    void OnStartHide();
    void BlockHiding(bool block);
    void TakeLootedWeapon(const Inventory::IBackpack& container);
    void TakeOffLootedClothes(const Inventory::IBackpack& container);
    void KillDelay();

    std::vector<Inventory::ItemData> chestItems;
    std::vector<Units::InterfaceRef<IBodyLootingObject>> bodyLootingObjects;
    std::vector<LootingBodyPartInfo> additionalLootingBodyParts;
    bool shouldCreateMainBodyLoot = true;
    std::optional<UI::BubbleTextKey> currentBubbleTextKey;
    Engine::Ref<Units::DeathUnitComponent> deathUnitComponent;
    std::shared_ptr<Inventory::IBackpackItem> equippedBackpackWeaponItem;
    bool canShowBubbleText_ = true;
    Engine::TweenPtr lootingDelay_;
};

}  // namespace Behaviour
