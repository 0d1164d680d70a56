#include "level_objects/body_looting_object.hpp"

#include "combat/physics/trigger_events_tracker.hpp"
#include "core/logging/custom_debug.hpp"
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

void BodyLootingObject::Update() {
    if (Engine::Transform* point = progressUiTransform.Get())
        point->SetPosition(transform()->position() + uiPointOffset);
}

void BodyLootingObject::SetInfo(const std::vector<Inventory::ItemData>& itemDatas, const std::string& overridenTitle) {
    if (!overridenTitle.empty()) uiName = overridenTitle;
    SetItemsToBackpack(itemDatas, false);
}

void BodyLootingObject::OnDestroy() {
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
}

std::shared_ptr<Inventory::IBackpack> BodyLootingObject::CreateBackpackBySettings() const {
    return LootingObject::CreateBackpackBySettings();
}

void BodyLootingObject::SetBackpack(std::shared_ptr<Inventory::IBackpack> container) {
    auto simple = std::dynamic_pointer_cast<Inventory::SimpleBackpack>(container);
    if (!simple) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "BodyLootingObject: a container of another kind than its own is refused");
        return;
    }
    LootingObject::SetBackpack(std::move(simple));
}

Inventory::IBackpack& BodyLootingObject::Backpack() { return LootingObject::Backpack(); }

void BodyLootingObject::OnDespawn() {
    StopInteraction();
    if (Engine::Collider* collider = InteractionCollider()) collider->SetEnabled(false);
    LootingObject::SetBackpack(LootingObject::CreateBackpackBySettings());
    mainId_.reset();
    Close();
}

}  // namespace LevelObjects
