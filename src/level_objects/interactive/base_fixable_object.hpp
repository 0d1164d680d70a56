#pragma once
// BaseFixableObject<TSaved>: an opened object that opens when the player
// repairs it: brings the needed items, stands in its fix zone until the
// stand-still interaction completes, and the items are taken from the
// storage the concrete class names (StorageTypeToCheckItems). It may wait
// for its locks first, may need no items, and may demand the interaction
// even when its items were given. Its trigger is "Fix".
//
// Initialize(remoteInfo, shouldCheckOnOpen), once per level: an entry sets
// the object active as it says (an inactive one stops there) and replaces
// the needed items and the two flags; then the two zones are followed, the
// analytics key is "<snake_case_name>_<saveKey>", the still closed locks are
// followed and initialised with their index (or all are forced open when
// the object does not wait for locks), the items count as given when none
// are needed, the object checks whether it opens (a restore) and tells its
// activated objects. SetSavedData(record) restores the flags and forces the
// saved lock indexes open (indexes outside the list are skipped), then
// checks again.
//
// CheckOnFix: the zones are on exactly while the object is closed and its
// locks are open; it opens once its locks are open, its items given and,
// when it demands it, it was interacted with.
//
// The outer zone shows the needed-items view (a world-linked element over
// viewUiTransform, else the object) and follows the player's storage; the
// inner zone offers the view's unlock button when the items are held, or
// starts the interaction at once when they were given. Completion takes
// the items (OnPreFixed first, placement "fix_object") and raises
// OnItemsGiven and OnInteractedForOpen, then opens live. When the items left
// the storage during the interaction, the completion takes nothing, changes
// nothing, and the view offers the repair again once they are back.
//
// Opening forces every lock open, tells the activated objects ObjectFixed,
// switches the zones off and lets the view go. Destruction releases the
// zones, the storage, the locks, the interaction and the view.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/physics/collision_checker.hpp"
#include "core/custom_types/interface_link.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/storage_type.hpp"
#include "level/model/fixable_object_saved_data.hpp"
#include "level/model/level_save_object.hpp"
#include "level_objects/interactive/lockable_object_controller.hpp"
#include "level_objects/interactive/opened_object.hpp"
#include "level_objects/model/i_fixable_object_callbacker.hpp"
#include "platform/events/event.hpp"
#include "windows/unlock_with_items_object_view.hpp"

namespace Level {
struct FixableObjectRemoteInfo;
}
namespace Units {
class MainCharacter;
}

namespace LevelObjects {

template <class TSaved>
class BaseFixableObject : public OpenedObject, public Level::ILevelSaveObject<TSaved> {
public:
    static constexpr const char* FIX_TRIGGER_NAME = "Fix";
    static constexpr const char* FIX_PLACEMENT = "fix_object";

    // Authored.
    std::string saveKey;
    bool shouldOpenOnlyAfterInteraction = false;
    std::vector<Inventory::ItemData> neededItems;
    ::Behaviour::InteractionType interactionType = ::Behaviour::InteractionType::Fixing;
    Engine::Ref<Engine::Transform> viewUiTransform;
    Engine::Ref<CollisionChecker> progressCollider;
    Engine::Ref<CollisionChecker> fixCollider;
    Engine::Ref<Windows::UnlockWithItemsObjectView> unlockWithItemsObjectViewTemplate;
    bool isNeedOverrideRepairText = false;
    std::string overriddenRepairText;
    bool shouldCheckLockableObjects = true;
    std::vector<Engine::Ref<LockableObjectController>> lockableObjects;
    std::vector<FyrnCommon::CustomTypes::InterfaceLink<IFixableObjectCallbacker>> activatedObjects;

    Engine::Event<BaseFixableObject&> OnPreFixed;
    Engine::Event<BaseFixableObject&> OnItemsGiven;
    Engine::Event<BaseFixableObject&> OnInteractedForOpen;
    Engine::Event<BaseFixableObject&, int> OnLockedObjectUnlocked;

    ~BaseFixableObject() override;

    void Initialize(const Level::FixableObjectRemoteInfo* remoteInfo, bool shouldCheckOnOpen);

    const std::vector<Inventory::ItemData>& NeededItems() const { return neededItems; }
    bool ShouldCheckLockableObjects() const { return shouldCheckLockableObjects; }
    bool ShouldOpenOnlyAfterInteraction() const { return shouldOpenOnlyAfterInteraction; }
    const std::string& AnalyticKey() const { return analyticKey_; }
    bool IsLockableUnlocked() const { return !shouldCheckLockableObjects || neededToUnlockObjects_.empty(); }
    bool IsItemsGiven() const { return isItemsGiven_; }
    void SetIsItemsGiven(bool value);
    bool WasInteractedForOpen() const { return wasInteractedForOpen_; }
    void SetWasInteractedForOpen(bool value);
    // The view while it exists.
    Windows::UnlockWithItemsObjectView* View() const;

    ::Behaviour::InteractionType InteractionType() const override { return interactionType; }

    // Virtual operations, in slot order.
    virtual Inventory::StorageType StorageTypeToCheckItems() const = 0;
    Level::SavedObjectType SavedObjectType() const override { return Level::SavedObjectType::FixableObject; }
    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }
    std::shared_ptr<TSaved> GetDefaultData() const override = 0;
    void SetupSavedData(const TSaved* record, Level::LevelSaver* levelSaver) override;
    virtual void SetSavedData(const TSaved& record);
    virtual void CheckOnFix(bool isFromSaves);
    virtual void TryShowView();

    // The authoring tools' setters.
    void SetItemsToFixToTemplate(std::vector<Inventory::ItemData> items) { neededItems = std::move(items); }
    void SetShouldOpenOnlyAfterInteractionToTemplate(bool value) { shouldOpenOnlyAfterInteraction = value; }
    void SetShouldCheckLockableObjectsToTemplate(bool value) { shouldCheckLockableObjects = value; }

    void OnDestroy() override;

    // The unlock button's click, and the repair's start.
    void InteractAndUnlock();

    BOOST_DESCRIBE_CLASS(BaseFixableObject, (OpenedObject),
                         (saveKey, shouldOpenOnlyAfterInteraction, neededItems, interactionType, viewUiTransform,
                          progressCollider, fixCollider, unlockWithItemsObjectViewTemplate, isNeedOverrideRepairText,
                          overriddenRepairText, shouldCheckLockableObjects, lockableObjects, activatedObjects),
                         (), ())

protected:
    std::string OpenTriggerName() const override { return FIX_TRIGGER_NAME; }
    void OpenObject(bool isFromSave) override;
    void TryHideView();

private:
    void ProgressEntered(Engine::Collider* other);
    void ProgressExited(Engine::Collider* other);
    void FixEntered(Engine::Collider* other);
    void FixExited(Engine::Collider* other);
    void StorageChanged();
    void LockUnlocked(LockableObjectController& lock, bool isFromSaves);
    void InteractionCompleted(bool isComplete);
    void SetupActivatedObjects(bool isFromSaves);
    void FollowStorage(bool isOn);
    void StopInteraction();
    void SwitchZones(bool isOn);
    void ReleaseZones();
    int LockIndex(const LockableObjectController& lock) const;
    bool HasNeededItems() const;

    Engine::Ref<Windows::UnlockWithItemsObjectView> view_;
    Engine::Ref<Engine::Transform> viewTarget_;
    Engine::Ref<Units::MainCharacter> enterCharacter_;
    Engine::Ref<CollisionChecker> followedProgress_;
    Engine::Ref<CollisionChecker> followedFix_;
    std::vector<Engine::Ref<LockableObjectController>> neededToUnlockObjects_;
    std::string analyticKey_;
    bool isItemsGiven_ = false;
    bool wasInteractedForOpen_ = false;
    bool isFollowingStorage_ = false;
};

extern template class BaseFixableObject<Level::FixableObjectSavedData>;

}  // namespace LevelObjects
