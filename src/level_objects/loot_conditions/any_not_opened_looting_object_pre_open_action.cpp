/*
 * Watches a set of looting objects for one level visit and reports the first that starts to open.
 * OnLevelCreated looks up the level's keys and fills watched_, whose subscriptions lead to
 * OnPreOpened; emptying that vector is what ends the watching, whether through an opening, the
 * level's end or Dispose.
 */
#include "level_objects/loot_conditions/any_not_opened_looting_object_pre_open_action.hpp"

#include <utility>

#include "level/current_level_link_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/object/game_object.hpp"

namespace LevelObjects {

AnyNotOpenedLootingObjectPreOpenAction::AnyNotOpenedLootingObjectPreOpenAction(
    LootingObjectsByLevelKey lootingObjectsByLevelKey, Level::CurrentLevelLinkManager* manager)
    : lootingObjectsByLevelKey_(std::move(lootingObjectsByLevelKey)), currentLevelLinkManager_(manager) {
    // Done in the constructor body, after all members are initialised, because a level that is
    // already current makes the manager call OnLevelCreated at once.
    if (currentLevelLinkManager_ != nullptr)
        currentLevelLinkManager_->AddActionsOnEveryLevelCreatedDestroyed(
            {this, &AnyNotOpenedLootingObjectPreOpenAction::OnLevelCreated},
            {this, &AnyNotOpenedLootingObjectPreOpenAction::OnLevelDestroyed});
}

AnyNotOpenedLootingObjectPreOpenAction::~AnyNotOpenedLootingObjectPreOpenAction() { Dispose(); }

void AnyNotOpenedLootingObjectPreOpenAction::Dispose() {
    DeinitializeEvents();
    if (currentLevelLinkManager_ != nullptr)
        currentLevelLinkManager_->RemoveActionsOnEveryLevelCreatedDestroyed(
            {this, &AnyNotOpenedLootingObjectPreOpenAction::OnLevelCreated},
            {this, &AnyNotOpenedLootingObjectPreOpenAction::OnLevelDestroyed});
    // The null pointer makes a second Dispose skip the manager.
    currentLevelLinkManager_ = nullptr;
}

void AnyNotOpenedLootingObjectPreOpenAction::DeinitializeEvents() { watched_.clear(); }

void AnyNotOpenedLootingObjectPreOpenAction::SetLevel(Level::Level* level) { level_ = level; }

void AnyNotOpenedLootingObjectPreOpenAction::OnLevelCreated(Level::Level* level) {
    DeinitializeEvents();
    if (level == nullptr) return;
    const auto entry = lootingObjectsByLevelKey_.find(level->levelKey);
    if (entry == lootingObjectsByLevelKey_.end()) return;
    SetLevel(level);
    const auto* controller = level->gameObject()->GetComponentInChildren<Level::LevelObjectsController>(true);
    if (controller == nullptr) return;
    // Objects are collected first and subscribed only after every key has been checked. With keys
    // a, b and c, where a is missing, b is unopened and c was opened, the early return leaves b
    // unwatched as well.
    std::vector<LootingObject*> found;
    for (const std::string& key : entry->second) {
        LootingObject* lootingObject = controller->FindLevelLootingObject(key);
        if (lootingObject == nullptr) continue;
        if (lootingObject->WasOpenedOnce()) return;
        found.push_back(lootingObject);
    }
    for (LootingObject* lootingObject : found)
        watched_.push_back(lootingObject->OnLootPreOpened.Subscribe([this](LootingObject&) { OnPreOpened(); }));
}

void AnyNotOpenedLootingObjectPreOpenAction::OnLevelDestroyed(Level::Level* /*level*/) {
    DeinitializeEvents();
    SetLevel(nullptr);
}

// The watching ends before the raise, so an object opened by a handler
// cannot raise a second time in this visit.
void AnyNotOpenedLootingObjectPreOpenAction::OnPreOpened() {
    DeinitializeEvents();
    // Nothing may touch a member after the raise, since a handler may destroy this action.
    onAction_.Raise(this);
}

}  // namespace LevelObjects
