/*
 * Follows one looting object, found by level key and object key, and answers both by polling and
 * by events. OnLevelCreated finds the object and subscribes to the event that suits watched_;
 * OnReported then raises onAction_ followed by onPassed_, while IsPassed reads the object's
 * present state.
 */
#include "level_objects/loot_conditions/looting_object_conditions.hpp"

#include "level/current_level_link_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/object/game_object.hpp"

namespace LevelObjects {

LootingObjectCondition::LootingObjectCondition(Watched watched, Level::CurrentLevelLinkManager* manager,
                                               std::string levelKey, std::string lootingObjectKey)
    : watched_(watched),
      currentLevelLinkManager_(manager),
      levelKey_(std::move(levelKey)),
      lootingObjectKey_(std::move(lootingObjectKey)) {
    if (currentLevelLinkManager_ != nullptr)
        currentLevelLinkManager_->AddActionsOnEveryLevelCreatedDestroyed(
            {this, &LootingObjectCondition::OnLevelCreated}, {this, &LootingObjectCondition::OnLevelDestroyed});
}

LootingObjectCondition::~LootingObjectCondition() { Dispose(); }

// The manager pointer is cleared after use, so the destructor can run this again after an explicit
// call.
void LootingObjectCondition::Dispose() {
    if (currentLevelLinkManager_ != nullptr)
        currentLevelLinkManager_->RemoveActionsOnEveryLevelCreatedDestroyed(
            {this, &LootingObjectCondition::OnLevelCreated}, {this, &LootingObjectCondition::OnLevelDestroyed});
    currentLevelLinkManager_ = nullptr;
    subscription_.Reset();
    lootingObject_.Reset();
}

// False until the object has been found, and again once it no longer exists.
bool LootingObjectCondition::IsPassed() const {
    const LootingObject* lootingObject = lootingObject_.Get();
    if (lootingObject == nullptr) return false;
    return watched_ == Watched::Opened ? lootingObject->IsOpened() : lootingObject->IsOpeningOnThisFrame();
}

void LootingObjectCondition::OnLevelCreated(Level::Level* level) {
    // Other levels are ignored before anything is reset, so they leave the present watching as it
    // is.
    if (level == nullptr || level->levelKey != levelKey_) return;
    subscription_.Reset();
    const auto* controller = level->gameObject()->GetComponentInChildren<Level::LevelObjectsController>(true);
    if (controller == nullptr) return;
    LootingObject* found = controller->GetLootObject(lootingObjectKey_);
    // Stored even when null, so a level without the object also clears the one found earlier.
    lootingObject_ = found;
    if (found == nullptr) return;
    if (watched_ == Watched::Opened)
        subscription_ = found->LootOpened().Subscribe([this](ILootingObject&) { OnReported(); });
    else
        subscription_ = found->OnLootPreOpened.Subscribe([this](LootingObject&) { OnReported(); });
}

void LootingObjectCondition::OnLevelDestroyed(Level::Level* /*level*/) { subscription_.Reset(); }

void LootingObjectCondition::OnReported() {
    // A handler may dispose or destroy this condition: a disposed one
    // raises nothing more.
    std::weak_ptr<int> alive = alive_;
    onAction_.Raise(this);
    // The expiry test must come first, because reading subscription_ of a destroyed condition
    // would be invalid. The second test also stops onPassed_ when the handler brought about
    // OnLevelDestroyed, which resets the subscription.
    if (alive.expired() || !subscription_.IsActive()) return;
    onPassed_.Raise(this);
}

}  // namespace LevelObjects
