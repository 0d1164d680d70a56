/*
 * Adds a pooled life cycle to the general looting object: EnableCollider opens it for use and
 * OnDespawn closes it and resets its container and id for the next body. Joining and leaving the
 * update loop goes through FollowBody, whose flag lets enabling, despawning and destruction call
 * it repeatedly without a double registration. The base's close event is raised again with the
 * interface type, so listeners need not know the concrete class.
 */
#include "level_objects/body_looting_object.hpp"

#include "combat/physics/trigger_events_tracker.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/update/update_manager.hpp"
#include "inventory/containers/simple_backpack.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"

namespace LevelObjects {

Engine::GameObject* BodyLootingObject::LootingGameObject() { return gameObject(); }

void BodyLootingObject::Awake() {
    LootingObject::Awake();
    OnLootWindowClosed.Add(this, &BodyLootingObject::WindowClosed);
}

void BodyLootingObject::CustomUpdate(float /*deltaTime*/) {
    Engine::Transform* point = progressUiTransform.Get();
    if (point == nullptr) return;
    const glm::vec3 target = transform()->position() + uiPointOffset;
    // Skips the write while the body rests. With the body at (1, 0, 2) and an offset of (0, 1.5,
    // 0), the point belongs at (1, 1.5, 2).
    if (point->position() != target) point->SetPosition(target);
}

void BodyLootingObject::FollowBody(bool follow) {
    if (follow == followsBody_) return;
    followsBody_ = follow;
    if (follow)
        Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    else if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void BodyLootingObject::SetInfo(const std::vector<Inventory::ItemData>& itemDatas, const std::string& overridenTitle) {
    if (!overridenTitle.empty()) uiName = overridenTitle;
    SetItemsToBackpack(itemDatas, false);
}

void BodyLootingObject::OnDestroy() {
    FollowBody(false);
    OnLootWindowClosed.Remove(this, &BodyLootingObject::WindowClosed);
    LootingObject::OnDestroy();
}

void BodyLootingObject::WindowClosed(LootingObject& /*object*/) { lootWindowClosed_.Raise(*this); }

void BodyLootingObject::SetMainInteractionId(std::shared_ptr<const ::Behaviour::InteractionId> id) {
    mainId_ = std::move(id);
}

Engine::Collider* BodyLootingObject::InteractionCollider() const {
    if (Engine::Collider* collider = interactionCollider.Get()) return collider;
    FyrnCommon::Colliders::TriggerEventsTracker* trigger = pickTrigger.Get();
    return trigger != nullptr ? trigger->gameObject()->GetComponent<Engine::Collider>() : nullptr;
}

void BodyLootingObject::EnableCollider() {
    if (Engine::Collider* collider = InteractionCollider()) collider->SetEnabled(true);
    FollowBody(true);
}

std::shared_ptr<Inventory::IBackpack> BodyLootingObject::CreateBackpackBySettings() const {
    return LootingObject::CreateBackpackBySettings();
}

void BodyLootingObject::SetBackpack(std::shared_ptr<Inventory::IBackpack> container) {
    auto simple = std::dynamic_pointer_cast<Inventory::SimpleBackpack>(container);
    // Null fails the cast too, so it is logged and refused like a foreign kind, and the container
    // held before stays in place.
    if (!simple) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "BodyLootingObject: a container of another kind than its own is refused");
        return;
    }
    LootingObject::SetBackpack(std::move(simple));
}

Inventory::IBackpack& BodyLootingObject::Backpack() { return LootingObject::Backpack(); }

void BodyLootingObject::OnDespawn() {
    FollowBody(false);
    StopInteraction();
    if (Engine::Collider* collider = InteractionCollider()) collider->SetEnabled(false);
    // Installs a fresh container instead of emptying the old one, which the other looting objects
    // of the same body may still share.
    LootingObject::SetBackpack(LootingObject::CreateBackpackBySettings());
    mainId_.reset();
    Close();
}

}  // namespace LevelObjects
