/*
 * Builds a survivor's gift chest from a template, fills it and reveals it through a timed
 * sequence. CreateGiftObject is the one place that makes a chest, reached either with a saved
 * record or from AddGiftItems when none exists yet. The chest, the running sequence and the two
 * subscriptions are shared state: ShowGiftLoot reads the first two to avoid starting twice, and
 * StopFollowing ends both subscriptions. Item changes and record changes of the chest come back
 * through ItemsChanged and SavingChanged, which pass them on as this component's own events.
 */
#include "behaviour/interaction/survivor_unit_gift_loot_component.hpp"

#include <utility>

#include "behaviour/interaction/survivor_unit.hpp"
#include "core/logging/custom_debug.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/shortcuts.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_object.hpp"

namespace Behaviour {

SurvivorUnitGiftLootComponent::~SurvivorUnitGiftLootComponent() { StopFollowing(); }

// A cast from a null unit also gives null, so None stands both for no attached unit and for a unit
// that is not a SurvivorUnit.
Base::SurvivorUnitType SurvivorUnitGiftLootComponent::SurvivorUnitType() const {
    const auto* survivor = dynamic_cast<const SurvivorUnit*>(AttachedObject());
    return survivor != nullptr ? survivor->SurvivorUnitType() : Base::SurvivorUnitType::None;
}

void SurvivorUnitGiftLootComponent::TryCreateGiftObject(const Level::LootingObjectSavedData* lootingObjectSavedData) {
    CreateGiftObject(lootingObjectSavedData);
}

// False means either that no chest could be made or that the new one is empty; callers tell the
// two apart by looking at lootingObject.
bool SurvivorUnitGiftLootComponent::CreateGiftObject(const Level::LootingObjectSavedData* savedData) {
    Engine::GameObject* original = giftLootObjectTemplate.Get();
    Engine::GameObject* created = original != nullptr ? Engine::Instantiate(original, giftSpawnPoint.Get()) : nullptr;
    auto* chest = created != nullptr ? created->GetComponent<ISurvivorGiftLootingObject>() : nullptr;
    if (chest == nullptr) {
        if (created != nullptr) Engine::Destroy(created);
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "The gift template of " + Engine::Log::Printable(gameObject()->name()) + " carries no gift chest");
        return false;
    }
    // Must run before lootingObject is replaced, because the item handler is removed through the
    // chest that lootingObject still points to.
    StopFollowing();
    lootingObject = chest;
    chest->InitializeWithoutRemote();
    chest->SetSurvivorUnitType(SurvivorUnitType());
    // The record is applied before the saving changes are followed, so loading it is not reported
    // through this subscription as a new edit.
    if (savedData != nullptr) chest->ApplySavedData(*savedData);
    // ShowGiftLoot returns early for an active object, so the chest has to be hidden before the
    // check for contents below.
    created->SetActive(false);
    IsGiftActive = false;
    // The callback holds a Ref instead of a bare pointer, so a report that arrives after this
    // component is gone is dropped.
    lootingObjectSavingController = chest->FollowSavingChanges(
        [self = Engine::Ref<SurvivorUnitGiftLootComponent>(this)](const SavedDataChange& change, bool isPermanent) {
            if (SurvivorUnitGiftLootComponent* owner = self.Get()) owner->SavingChanged(change, isPermanent);
        });
    bool shown = false;
    if (!chest->IsGiftEmpty()) {
        ShowGiftLoot();
        shown = true;
    }
    if (ISurvivorGiftLootingObject* alive = lootingObject.Get()) {
        alive->GiftItemsChanged().Add(this, &SurvivorUnitGiftLootComponent::ItemsChanged);
        isFollowingItems_ = true;
    }
    return shown;
}

void SurvivorUnitGiftLootComponent::AddGiftItems(const std::vector<Inventory::ItemData>& items) {
    if (items.empty()) return;
    bool shown = false;
    if (!lootingObject) {
        // A template chest with items of its own is already being shown by the creation, while an
        // empty one returns false and is shown below.
        shown = CreateGiftObject(nullptr);
        if (!lootingObject) return;
    }
    if (!shown) ShowGiftLoot();
    if (ISurvivorGiftLootingObject* chest = lootingObject.Get()) chest->TryAddForceItems(items, "");
}

void SurvivorUnitGiftLootComponent::ShowGiftLoot() {
    // Set before the checks, so the flag is true from the request on, even while the chest object
    // is still inactive.
    IsGiftActive = true;
    ISurvivorGiftLootingObject* chest = lootingObject.Get();
    if (chest == nullptr) return;
    Engine::GameObject* chestObject = chest->GiftGameObject();
    // The sequence check covers the wait in which the object is still inactive; without it a
    // second gift during the delays would start a second sequence and send the analytics event
    // again.
    if (chestObject->activeSelf() || showGiftSequence) return;
    Engine::Ref<SurvivorUnitGiftLootComponent> self(this);
    Engine::SequencePtr sequence = Engine::NewSequence();
    sequence->AppendInterval(startAnimationDelay);
    sequence->AppendCallback([self] {
        SurvivorUnitGiftLootComponent* owner = self.Get();
        Units::BaseObject* unit = owner != nullptr ? owner->AttachedObject() : nullptr;
        if (unit == nullptr) return;
        if (auto* animation = unit->GetUnitComponent<Units::AnimationUnitComponent>())
            animation->PlayAnimation(Units::AnimationType::ShowFromBack, nullptr, false);
    });
    // The delays add up: with startAnimationDelay 0.5 and spawnGiftDelay 1.0 the animation starts
    // at 0.5 seconds and the chest appears at 1.5.
    sequence->AppendInterval(spawnGiftDelay);
    sequence->AppendCallback([self] {
        SurvivorUnitGiftLootComponent* owner = self.Get();
        if (owner == nullptr) return;
        // Cleared before the chest is looked up, so a chest that has vanished meanwhile does not
        // block later showings.
        owner->showGiftSequence.reset();
        ISurvivorGiftLootingObject* shownChest = owner->lootingObject.Get();
        if (shownChest == nullptr) return;
        Engine::GameObject* object = shownChest->GiftGameObject();
        object->SetActive(true);
        Engine::Transform* transform = object->transform();
        // Read before the scale is set to zero, since it is the value the tween grows back to.
        const glm::vec3 scale = transform->localScale();
        transform->SetLocalScale(glm::vec3(0.0f));
        owner->giftLootShowAnimationInfo.Setup(
            Engine::TweenLocalScale(*transform, scale, owner->giftLootShowAnimationInfo.Duration()), object);
    });
    sequence->SetLink(gameObject());
    showGiftSequence = sequence;
    const std::string survivorKey = AttachedObject() != nullptr ? AttachedObject()->UnitKey() : std::string();
    Persistence::AnalyticManager::TrackSpecialBag(survivorKey,
                                                  Persistence::SaveManager::LevelSavings().CurrentLocation());
}

// Raised on each change that finds the chest empty, so it can come again after a refill.
void SurvivorUnitGiftLootComponent::ItemsChanged(ISurvivorGiftLootingObject& chest) {
    if (chest.IsGiftEmpty()) OnAllItemsTakenFromChest.Raise();
}

void SurvivorUnitGiftLootComponent::SavingChanged(const SavedDataChange& change, bool /*isPermanentObject*/) {
    OnSavingsNeedToChange.Raise(SurvivorUnitType(), change);
}

// Can be called repeatedly: the flag and the reset controller turn later calls into no-ops, which
// matters as both OnDestroy and the destructor call it.
void SurvivorUnitGiftLootComponent::StopFollowing() {
    if (isFollowingItems_)
        if (ISurvivorGiftLootingObject* chest = lootingObject.Get())
            chest->GiftItemsChanged().Remove(this, &SurvivorUnitGiftLootComponent::ItemsChanged);
    isFollowingItems_ = false;
    if (lootingObjectSavingController) {
        lootingObjectSavingController->Dispose();
        lootingObjectSavingController.reset();
    }
}

void SurvivorUnitGiftLootComponent::OnDestroy() {
    StopFollowing();
    // The member is emptied before the kill, so IsShowSequenceRunning is already false while the
    // sequence is being stopped.
    if (Engine::SequencePtr sequence = std::exchange(showGiftSequence, nullptr))
        if (sequence->IsActive()) sequence->Kill();
}

}  // namespace Behaviour
