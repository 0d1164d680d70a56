#pragma once
// UnlockWithItemsLootingObject: a special chest that opens only after the
// player hands over neededItems, then reopens like a crate.
//
// Locked (never opened): the main character entering unlockCollider sees
// the needed-items view over viewUiTransform (the object's own transform
// when unset), counted in the player's pockets and bags; the counters
// follow the player's items, and the unlock button shows while every
// needed stack is held. Leaving the trigger hides the view. The button
// starts a timed interaction (not queued) with the character that entered,
// only while the items are held. At its completion, with the items still
// held, each needed stack is taken once and the chest unlocks; with any of
// them gone it takes nothing, stays locked with its record unchanged, and
// the view offers the unlock again when the player comes back with them.
//
// Unlocking: the animator's unlockTriggerName, the unlock effect, the
// material sequences run to their end, "special_loot_opened" once, the
// opened flags, "Play" and the loot window, then this kind's OnLootOpened
// (LootOpened), which stands in for the base event: an opening by another
// way (a lock, OpenLoot) raises none of it.
//
// Unlocked (WasOpenedOnce, restored from the record): the main character
// entering openCollider starts a timed interaction (queued) that fires
// "Play" and shows the loot window; leaving stops it. openCollider is on
// exactly while the chest holds items. "special_loot_available" is sent
// when the chest, never opened, first comes into the camera's view. Its
// own collider's interaction is off; the chest cannot divide items.
//
// Lifetime: destroying it stops following the triggers, the player's items
// and the view, removes the view and disposes the offer tracker; the
// interactions' callbacks reach it through a reference.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/physics/collision_checker.hpp"
#include "inventory/model/item_data.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/animation/animator.hpp"
#include "platform/object/transform.hpp"
#include "ui/effects/effect_generation_info.hpp"

namespace Persistence {
class SpecialLootOfferTracker;
}
namespace Units {
class MainCharacter;
}
namespace Windows {
class UnlockWithItemsObjectView;
}

namespace LevelObjects {

class UnlockWithItemsLootingObject : public LootingObject {
public:
    // Authored.
    std::vector<Inventory::ItemData> neededItems;
    Engine::Ref<Engine::Transform> viewUiTransform;
    Engine::Ref<::CollisionChecker> unlockCollider;
    Engine::Ref<::CollisionChecker> openCollider;
    Engine::Ref<Windows::UnlockWithItemsObjectView> unlockWithItemsObjectViewTemplate;
    bool shouldUseUnlockAnimator = false;
    Engine::Ref<Engine::Animator> unlockObjectAnimator;
    std::string unlockTriggerName = "Unlock";
    bool shouldUseEffectAfterUnlock = false;
    UI::EffectGenerationInfo unlockEffect;

    UnlockWithItemsLootingObject();
    ~UnlockWithItemsLootingObject() override;

    const std::vector<Inventory::ItemData>& NeededItems() const { return neededItems; }
    // This kind's opening event, in place of the base's.
    Engine::Event<ILootingObject&>& LootOpened() override { return onUnlockLootOpened_; }
    Windows::UnlockWithItemsObjectView* View() const;
    // Whether the player's pockets and bags hold every needed stack.
    bool HasNeededItems() const;

    void CheckItems(bool shouldInstantMaterialAnimate) override;
    bool CanDivideItem(const Inventory::IBackpackItem& item) const override;
    void DivideItem(const Inventory::IBackpackItem& item) override;

    void Awake() override;
    void OnDestroy() override;

    // The view's unlock button (also for the input of tests and scripts).
    void UnlockClicked();

    BOOST_DESCRIBE_CLASS(UnlockWithItemsLootingObject, (LootingObject),
                         (neededItems, viewUiTransform, unlockCollider, openCollider, unlockWithItemsObjectViewTemplate,
                          shouldUseUnlockAnimator, unlockObjectAnimator, unlockTriggerName, shouldUseEffectAfterUnlock,
                          unlockEffect),
                         (), ())

protected:
    void TriggerEntered(Engine::Collider* other) override;
    void TriggerExited(Engine::Collider* other) override;
    bool NeedsCollider() const override { return false; }

private:
    void UnlockEntered(Engine::Collider* other);
    void UnlockExited(Engine::Collider* other);
    void OpenEntered(Engine::Collider* other);
    void OpenExited(Engine::Collider* other);
    void PlayerItemsChanged();
    void ShowView();
    void HideView();
    void UpdateView();
    void UnlockCompleted(bool isCompleted);
    void Unlock();
    void ReopenCompleted(bool isCompleted);
    void StopOpenInteraction();
    void FollowTriggers(bool follow);

    Engine::Event<ILootingObject&> onUnlockLootOpened_;
    Engine::Ref<Windows::UnlockWithItemsObjectView> view_;
    Engine::Ref<Units::MainCharacter> enteredCharacter_;
    Engine::Ref<::Behaviour::CharacterInteractionComponent> openInteraction_;
    std::shared_ptr<Persistence::SpecialLootOfferTracker> offerTracker_;
    Engine::Ref<::CollisionChecker> followedUnlock_;
    Engine::Ref<::CollisionChecker> followedOpen_;
    bool followsItems_ = false;
};

}  // namespace LevelObjects
