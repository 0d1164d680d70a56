#pragma once
// SurvivorUnitGiftLootComponent: a survivor's gift chest, which comes into
// view beside the survivor with a short animation when gift items are
// added to it, and whose contents are saved with the survivor's record.
//
// Creating the chest (TryCreateGiftObject, or AddGiftItems without one):
// the template's object under giftSpawnPoint, started as a looting object
// without remote settings, given the survivor's kind and the saved record
// when there is one, then hidden (IsGiftActive false); its saving
// controller reports every change of its record through
// OnSavingsNeedToChange (the survivor's kind and the edit); a chest that
// holds items (saved, or the template's) is shown at once; then its item
// changes are followed. A template without a gift chest is an error naming
// the survivor, and no chest is made.
//
// AddGiftItems: nothing for an empty list; otherwise the chest is shown
// (unless its creation just did) and every item is added to it at once,
// also while its appearing sequence still runs.
//
// Showing (IsGiftActive true; nothing more while the chest is shown or its
// sequence runs): a sequence linked to this object waits
// startAnimationDelay, plays the survivor's "ShowFromBack", waits
// spawnGiftDelay, then activates the chest and grows it from zero to its
// scale with giftLootShowAnimationInfo. Right after the sequence is built
// the analytics event "special_bag_get" goes out with the survivor's unit
// key and the current location.
//
// An item change that leaves the chest empty raises OnAllItemsTakenFromChest;
// the chest stays in place and IsGiftActive stays true. When the object is
// destroyed the item changes and the savings are no longer followed.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "behaviour/model/i_survivor_gift_looting_object.hpp"
#include "inventory/model/item_data.hpp"
#include "platform/di/container_hooks.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/sequence.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "units/model/interface_ref.hpp"
#include "units/unit_component.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Level {
class LootingObjectSavedData;
}
namespace Units {
class BaseObject;
}

namespace Behaviour {

class SurvivorUnitGiftLootComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    using SavedDataChange = ISurvivorGiftLootingObject::SavedDataChange;

    Engine::Event<Base::SurvivorUnitType, const SavedDataChange&> OnSavingsNeedToChange;
    Engine::Event<> OnAllItemsTakenFromChest;

    // A template whose object carries an ISurvivorGiftLootingObject.
    Engine::Ref<Engine::GameObject> giftLootObjectTemplate;
    UI::TweenAnimationInfo giftLootShowAnimationInfo;
    Engine::Ref<Engine::Transform> giftSpawnPoint;
    float startAnimationDelay = 0.0f;
    float spawnGiftDelay = 0.0f;

    bool IsGiftActive = false;

    ~SurvivorUnitGiftLootComponent() override;

    // The chest from the survivor's saved record (none: an empty chest).
    void TryCreateGiftObject(const Level::LootingObjectSavedData* lootingObjectSavedData);
    void AddGiftItems(const std::vector<Inventory::ItemData>& items);

    // None before the chest is made.
    ISurvivorGiftLootingObject* GiftLootingObject() const { return lootingObject.Get(); }
    bool IsShowSequenceRunning() const { return static_cast<bool>(showGiftSequence); }
    Base::SurvivorUnitType SurvivorUnitType() const;

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(SurvivorUnitGiftLootComponent, (),
                         (giftLootObjectTemplate, giftLootShowAnimationInfo, giftSpawnPoint, startAnimationDelay,
                          spawnGiftDelay),
                         (), ())

private:
    // True when the gift was shown.
    bool CreateGiftObject(const Level::LootingObjectSavedData* savedData);
    void ShowGiftLoot();
    void ItemsChanged(ISurvivorGiftLootingObject& chest);
    void SavingChanged(const SavedDataChange& change, bool isPermanentObject);
    void StopFollowing();

    Units::InterfaceRef<ISurvivorGiftLootingObject> lootingObject;
    Engine::SequencePtr showGiftSequence;
    std::unique_ptr<Engine::DI::IDisposable> lootingObjectSavingController;
    bool isFollowingItems_ = false;
};

}  // namespace Behaviour
