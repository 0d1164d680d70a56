/*
 * Passes a respawn point once, either from its saved record or from the player's first contact.
 * Both ways set isPassed_ and switch the colliders off, but only the contact raises the event and
 * asks for the text. Nothing here sets isPassed_ back to false.
 */
#include "level_objects/interactive/check_point.hpp"

#include "core/architecture/game_extensions.hpp"
#include "level/in_game_notification_manager.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

glm::vec3 CheckPoint::SpawnPosition() const { return spawnPoint ? spawnPoint->position() : transform()->position(); }

void CheckPoint::FillColliders() {
    // Emptying the list first keeps a repeated fill from listing colliders twice.
    colliders.clear();
    for (Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true))
        colliders.emplace_back(collider);
}

std::shared_ptr<::Level::EnabledObjectSavedData> CheckPoint::GetDefaultData() const {
    // The record's flag runs opposite to isPassed_: true means still to be passed, so
    // SetupSavedData leaves a point with this record untouched.
    return std::make_shared<::Level::EnabledObjectSavedData>(saveKey, true);
}

void CheckPoint::SetupSavedData(const ::Level::EnabledObjectSavedData* record, ::Level::LevelSaver* /*levelSaver*/) {
    if (record == nullptr || record->isEnabled) return;
    isPassed_ = true;
    DisableColliders();
}

void CheckPoint::DisableColliders() {
    for (const Engine::Ref<Engine::Collider>& entry : colliders)
        if (Engine::Collider* collider = entry.Get()) collider->SetEnabled(false);
}

void CheckPoint::OnTriggerEnter(Engine::Collider* other) {
    // A contact queued in the step that passed the point comes after its
    // colliders went off: it passes nothing again.
    if (isPassed_) return;
    Units::MainCharacter* character = nullptr;
    if (!InteractableObject::IsMainCharacter(other, character)) return;
    // Set before the event, so a contact arriving while handlers run stops at the check above.
    isPassed_ = true;
    DisableColliders();
    // A handler may destroy this point, so the reference is tested before any member is read
    // again.
    const Engine::Ref<CheckPoint> self(this);
    OnCheckPointPassed.Raise(this);
    if (!self) return;
    const Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    auto* notifications = container != nullptr ? container->TryResolve<::Level::InGameNotificationManager>() : nullptr;
    if (notifications == nullptr) return;
    notifications->RegisterTextNotification(SpawnPosition(), CHECKPOINT_TEXT, notificationColor,
                                            ::Level::NotificationItemType::SimpleText);
}

}  // namespace LevelObjects
