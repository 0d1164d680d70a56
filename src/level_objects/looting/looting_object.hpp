#pragma once
// LootingObject: a container placed in a level (a crate, a cupboard, a car
// boot, a chest). The player stands still next to it until the interaction
// completes; it then opens and its chest-loot window shows its slots beside
// the player's containers. It is an InteractableObject of the Looting kind.
//
// Contents: one item container, made on first use with GetBackpackMaxSlots
// slots (growing by a slot when full with isInfinitySlots) and filled with
// storedItems when it is new and empty; later changes of storedItems do not
// reach it. Every change of the contents through the object calls the
// ItemsChanged hook; OnItemsChanged is raised by CheckItems (the adds,
// removes and replaces), CombineSameItems and SetItemsToBackpack with
// shouldSave, not by a swap, a divide, a clean-up of empty slots or a
// resize.
//
// Set-up (the level's looting handler): Initialize(remoteInfo), then
// SetupSavedData(record, saver) when the level save holds a record.
// Initialize applies the remote entry (active or not; items replaced or
// appended; whether the locks count), and, for an active object, names it
// for analytics ("<snake_case_name>_<saveKey>"), raises maxChestSlots to
// the number of stored entries, makes the rewarded offer tracker and view
// trigger of a rewarded object, initialises the material sequences, shows
// and fits the first stored item's icon, follows its locks (or forces them
// open when it does not wait for them), checks whether it can be opened
// and initialises its surprise components.
//
// States: Hidden (object inactive), Locked (a needed lock is still locked:
// collider and view trigger off), Closed (collider on: entering pickTrigger
// starts the stand-still interaction; a rewarded object not yet opened in
// this visit asks for the ad "ad_rewarded_level_loot"), Open (its window is
// shown) and Empty (empty and not canOpenIfEmpty: opened looks, collider
// off). The last needed lock opened live opens the object at once; locks
// restored from the save never do.
//
// OpenLoot: OnLootStartOpening, the rewarded extras removed, OnLootPreOpened,
// opened flags, lid "Play", the window (ShowWindow: the controller and
// window records of GetLootControllerInfo and GetWindowInfo, then
// OnWindowOpened with the window's controller), then OnLootOpened. The
// window's hidden callback runs the closing: the collected-items report of
// a rewarded object still holding its template contents, the lid
// "PlayBackwards" unless empty, the speech bubble once, OnLootWindowClosed
// and the class-wide OnLootWindowClosedStatic.
//
// Lifetime: destroying the object disposes its offer tracker and surprise
// components, stops a running interaction with it and removes its world
// view; the window's callbacks reach it through a reference that reads as
// none once it is gone.
//
// pickTrigger reports the player entering and leaving the interaction
// trigger `collider`, which the content must name (a content error names
// the template otherwise; the kinds of other subsystems that are opened
// without the player's trigger say so by NeedsCollider).
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/model/interaction_component_sequence_info.hpp"
#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "core/visual/mesh_swapper.hpp"
#include "core/visual/swap_uv.hpp"
#include "inventory/containers/simple_backpack.hpp"
#include "inventory/model/item_action_type.hpp"
#include "inventory/model/item_data.hpp"
#include "level/model/level_save_object.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "level_objects/interactive/lockable_object_controller.hpp"
#include "level_objects/model/i_looting_object.hpp"
#include "level_objects/model/looting_object_type.hpp"
#include "level_objects/model/vocabulary/loot_object_by_open_count.hpp"
#include "platform/animation/animator.hpp"
#include "platform/events/event.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "ui/effects/effect_handler.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"

namespace Behaviour {
class AdsLootUiView;
}
namespace Inventory {
class ChestLootWindowControllerInfo;
class IBackpackWindowController;
}  // namespace Inventory
namespace Level {
class LevelSaver;
struct LootingObjectRemoteInfo;
}  // namespace Level
namespace Persistence {
class RewardedOfferTracker;
}
namespace Windows {
class ChestLootWindowInfo;
}

namespace LevelObjects {

class IUnpredictableLootComponent;

class LootingObject : public InteractableObject,
                      public ILootingObject,
                      public Level::ILevelSaveObject<Level::LootingObjectSavedData> {
public:
    static constexpr const char* PLAY_KEY = "Play";
    static constexpr const char* PLAY_BACKWARDS_KEY = "PlayBackwards";
    static constexpr const char* CHEST_MOVE_EVENT_PLACEMENT = "chest";
    static constexpr const char* ADS_PLACEMENT = "ad_rewarded_level_loot";

    // Authored.
    std::string saveKey;
    LevelObjects::LootingObjectType lootingObjectType = LevelObjects::LootingObjectType::Default;
    std::string uiName;
    bool isInfinitySlots = false;
    int maxChestSlots = 8;
    // The slots the window shows, fake ones included; -1: none.
    int maxSlotsCountWithFake = -1;
    std::vector<Inventory::ItemData> storedItems;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> pickTrigger;
    Engine::Ref<Engine::Animator> animator;
    bool shouldUseFirstItemSprite = true;
    Engine::Ref<Engine::SpriteRenderer> itemSpriteRenderer;
    glm::vec2 defaultSpriteSize{1.0f, 1.0f};
    bool shouldUseMaterialSequenceIfFilled = true;
    std::vector<::Behaviour::MaterialAnimationSequence> materialAnimationSequences;
    Engine::Ref<Core::MeshSwapper> meshSwapper;
    std::vector<Engine::Ref<Core::SwapUv>> defaultUvs;
    std::vector<Engine::Ref<Core::SwapUv>> openedUvs;
    bool isRewarded = false;
    Engine::Ref<UI::EffectHandler> rewardedEffectHandler;
    UI::BubbleTextKey bubbleTextKey;
    bool shouldTrackLootInMissions = true;
    bool canOpenIfEmpty = false;
    std::vector<Inventory::ItemActionType> disableInLootActions;
    // Components that implement IUnpredictableLootComponent.
    std::vector<Engine::Ref<Engine::Behaviour>> unpredictableLootComponents;
    bool shouldUnlockLockedObjects = true;
    std::vector<Engine::Ref<LockableObjectController>> lockableObjects;

    LootingObject();
    ~LootingObject() override;

    // Events.
    Engine::Event<LootingObject&> OnLootStartOpening;
    Engine::Event<LootingObject&> OnLootPreOpened;
    Engine::Event<ILootingObject&> OnLootOpened;
    Engine::Event<LootingObject&, Inventory::IBackpackWindowController*> OnWindowOpened;
    Engine::Event<LootingObject&> OnLootWindowClosed;
    static Engine::Event<LootingObject&>& OnLootWindowClosedStatic();
    Engine::Event<LootingObject&> OnItemsChanged;
    Engine::Event<LootingObject&> OnBubbleShown;
    Engine::Event<LootingObject&, int> OnLockedObjectUnlocked;
    Engine::Event<LootingObject&, const std::vector<std::string>&> OnResetRandomFillInfo;

    // ILootingObject.
    const std::string& Key() const override { return saveKey; }
    std::string Name() const override;
    Engine::Event<ILootingObject&>& LootOpened() override { return OnLootOpened; }

    // Level::ILevelSaveObject.
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    Level::SavedObjectType SavedObjectType() const override { return Level::SavedObjectType::LootingObject; }
    std::shared_ptr<Level::LootingObjectSavedData> GetDefaultData() const override;
    void SetupSavedData(const Level::LootingObjectSavedData* record, Level::LevelSaver* levelSaver) override;
    virtual bool IsPermanent() const { return false; }

    // InteractableObject: the base record, marked as an ad interaction while
    // a rewarded object waits for its first opening in this visit.
    ::Behaviour::InteractedObjectData* InteractedObjectData() override;

    virtual void Initialize(const Level::LootingObjectRemoteInfo* remoteInfo);
    virtual std::string AdsPlacement() const { return ADS_PLACEMENT; }
    virtual std::string ChestMoveEventPlacement() const { return CHEST_MOVE_EVENT_PLACEMENT; }
    std::string ChestReplaceItemPlacement() const { return ChestMoveEventPlacement() + "_replace_item"; }
    // Placed with the level; the ones spawned at run time say so.
    virtual bool IsSpawnedLoot() const { return false; }

    // State.
    bool IsOpened() const { return isOpened_; }
    bool IsOpeningOnThisFrame() const { return isOpeningOnThisFrame_; }
    bool WasOpenedOnce() const { return wasOpenedOnce_; }
    bool WasOpenedOnceInCurrentLevelSession() const { return wasOpenedOnceInCurrentLevelSession_; }
    void SetRewardedWatched(bool value) { wasOpenedOnceInCurrentLevelSession_ = value; }
    bool IsRewarded() const { return isRewarded; }
    bool CanShowBubbleText() const { return canShowBubbleText_; }
    bool IsLockedObjectsUnlocked() const;
    const std::string& AnalyticKey() const { return analyticKey_; }
    const std::vector<LootObjectByOpenCount>& OpenedCount() const { return openedCount_; }
    void SetOpenedCount(std::vector<LootObjectByOpenCount> counts) { openedCount_ = std::move(counts); }
    // The rewarded object's item view, while shown.
    ::Behaviour::AdsLootUiView* CreatedAdsView() const { return createdAdsView_.Get(); }
    Engine::GameObject* RewardedViewTrigger() const;

    // Opening.
    void OpenLoot();
    virtual Inventory::IBackpackWindowController* ShowWindow();
    virtual ::Behaviour::InteractionComponentSequenceInfo GetInteractionComponentInfo();
    virtual std::shared_ptr<Inventory::ChestLootWindowControllerInfo> GetLootControllerInfo();
    virtual std::shared_ptr<Windows::ChestLootWindowInfo> GetWindowInfo() const;
    virtual void CheckItems(bool shouldInstantMaterialAnimate);
    void EnableLootingObject(bool isActive);

    // Contents.
    std::shared_ptr<Inventory::SimpleBackpack> CreateBackpackBySettings() const;
    void SetBackpack(std::shared_ptr<Inventory::SimpleBackpack> container);
    Inventory::SimpleBackpack& Backpack() const { return Container(); }
    void SetItemsToBackpack(const std::vector<Inventory::ItemData>& items, bool shouldSave);
    void SetItemsInTemplate(std::vector<Inventory::ItemData> items) { storedItems = std::move(items); }
    std::vector<Inventory::ItemData> GetCurrentChestItems() const;
    virtual void TryAddForceItems(const std::vector<Inventory::ItemData>& itemsData, const std::string& eventPlacement);
    void TryAddItemIfWasInDefault(const std::string& itemKey, Inventory::BackpackItemType itemType, int& count);
    void Resize(int count);
    void ShouldResetSetRandomFillInfo(const std::vector<std::string>& itemKeys);

    // The container operations of the chest-loot window.
    virtual int MaxChestSlots() const;
    int MaxSlotsCountWithFakes() const { return maxSlotsCountWithFake; }
    virtual int GetBackpackMaxSlots() const { return maxChestSlots; }
    virtual Items GetItems() const;
    virtual Items AllItemsNonCached() const { return Container().AllItemsNonCached(); }
    bool IsEmpty() const;
    virtual bool CanAddItem(const Inventory::IBackpackItem& item) const;
    bool TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems, const std::string& eventPlacement,
                    bool shouldAddAsStackable) override;
    // amount -1: the whole stack. With canLeftEmptySlot false the emptied
    // slot closes up.
    virtual void RemoveItem(const ItemPtr& item, int amount, const std::string& placement, bool canLeftEmptySlot);
    virtual bool TryAddItemInExistedSlot(const ItemPtr& existedItem, int amount, int& leftAmount,
                                         const std::string& placement);
    virtual bool TryReplaceItem(const ItemPtr& item, int index, const std::string& placement, ItemPtr& replacedItem);
    virtual bool TrySwapItems(const Inventory::IBackpackItem& item, int newIndex);
    virtual bool CanDivideItem(const Inventory::IBackpackItem& item) const;
    virtual void DivideItem(const Inventory::IBackpackItem& item);
    virtual void CombineSameItems();
    virtual void ClearAllEmptySpaces();
    Inventory::StorageType ContainerStorageType() const { return Container().StorageType(); }

    // A looting template must name its interaction collider.
    std::string CheckContent() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LootingObject, (InteractableObject),
                         (saveKey, lootingObjectType, uiName, isInfinitySlots, maxChestSlots, maxSlotsCountWithFake,
                          storedItems, collider, pickTrigger, animator, shouldUseFirstItemSprite, itemSpriteRenderer,
                          defaultSpriteSize, shouldUseMaterialSequenceIfFilled, materialAnimationSequences, meshSwapper,
                          defaultUvs, openedUvs, isRewarded, rewardedEffectHandler, bubbleTextKey,
                          shouldTrackLootInMissions, canOpenIfEmpty, disableInLootActions, unpredictableLootComponents,
                          shouldUnlockLockedObjects, lockableObjects),
                         (), ())

protected:
    // Replaces the container (before any item is added).
    void SetContainer(std::unique_ptr<Inventory::SimpleBackpack> container) { container_ = std::move(container); }
    // Made at first use; a chest over another container overrides it.
    virtual Inventory::SimpleBackpack& Container() const;
    // Every change of the contents through the object.
    virtual void ItemsChanged() {}
    // The id that makes several objects one interactable (none: this one).
    virtual const void* InteractableId() const { return nullptr; }
    // The kinds opened without the player's trigger need no collider.
    virtual bool NeedsCollider() const { return true; }
    // The start hook (empty here).
    virtual void OnStart() {}
    virtual void TriggerEntered(Engine::Collider* other);
    virtual void TriggerExited(Engine::Collider* other);
    // Withdraws the object's request from the player's interaction.
    void StopInteraction();
    // The ItemsChanged hook, then OnItemsChanged.
    void NotifyItemsChanged();
    // Ends a visit without the closing steps (a body back in its pool).
    void Close() { isOpened_ = false; }
    void SetOpenedOnce(bool value) { wasOpenedOnce_ = value; }
    // An opening by a kind's own way (the chest unlocked with items): the
    // first-open check against the stored entries, then the opened flags.
    void MarkOpenedByOwnWay();

private:
    void PickEntered(Engine::Collider* trigger, Engine::Collider* other);
    void PickExited(Engine::Collider* trigger, Engine::Collider* other);
    void ViewTriggerEntered(Engine::Collider* trigger, Engine::Collider* other);
    void ViewTriggerExited(Engine::Collider* trigger, Engine::Collider* other);
    void LockUnlocked(LockableObjectController& lock, bool isFromInitialize);
    void CheckOnCanOpen(bool canOpenIfSuccess);
    void InteractionCompleted(bool isCompleted);
    void WindowHidden();
    void SendCollectedItems();
    void UpdateFirstOpen();
    void ShowAdsView();
    void HideAdsView();
    void RemoveViewTrigger();
    void DisposeOfferTracker();
    void FitIcon();
    void FireTrigger(const char* name);
    void AddStack(const Inventory::ItemData& data, int amount);
    std::vector<IUnpredictableLootComponent*> SurpriseComponents() const;

    mutable std::shared_ptr<Inventory::SimpleBackpack> container_;
    std::unique_ptr<::Behaviour::InteractedObjectData> markedData_;
    std::vector<Engine::Ref<LockableObjectController>> neededToUnlockObjects_;
    std::shared_ptr<Persistence::RewardedOfferTracker> rewardedOfferTracker_;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> showAdsViewTrigger_;
    Engine::Ref<::Behaviour::AdsLootUiView> createdAdsView_;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> followedTrigger_;
    std::vector<LootObjectByOpenCount> openedCount_;
    std::string analyticKey_;
    glm::vec3 startSpriteScale_{1.0f};
    bool isFirstOpen_ = true;
    bool isPlayerInAdsShowTrigger_ = false;
    bool canShowBubbleText_ = true;
    bool isOpeningOnThisFrame_ = false;
    bool isOpened_ = false;
    bool wasOpenedOnceInCurrentLevelSession_ = false;
    bool wasOpenedOnce_ = false;
};

}  // namespace LevelObjects
