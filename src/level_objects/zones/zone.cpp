/*
 * Drives the components through the zone's lifecycle and turns changes of the near-unit list into
 * events and states. Two flags gate this: registered tells whether the zone is in the update loop,
 * initialized whether its components may be updated, so frames between Awake and Start reach no
 * component. Teardown clears each flag before acting on it, so OnDestroy and the destructor can
 * both call Leave.
 */
#include "level_objects/zones/zone.hpp"

#include <algorithm>

#include "core/update/update_manager.hpp"
#include "units/base_object.hpp"

namespace LevelObjects {

Zone::~Zone() { Leave(); }

void Zone::Awake() {
    ModelBase::Awake();
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    registered = true;
}

void Zone::Start() {
    InitializeComponents();
    initialized = true;
    for (const auto& component : UnitComponents())
        if (ZoneComponent* c = component.Get()) c->Execute();
}

void Zone::OnDestroy() {
    if (initialized) {
        initialized = false;
        for (const auto& component : UnitComponents())
            if (ZoneComponent* c = component.Get()) c->Dispose();
    }
    Leave();
}

void Zone::Leave() {
    if (!registered) return;
    registered = false;
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void Zone::CustomUpdate(float deltaTime) {
    if (!initialized) return;
    for (const auto& component : UnitComponents())
        if (ZoneComponent* c = component.Get()) c->CustomUpdate(deltaTime);
}

void Zone::AddNearestObject(Units::BaseObject* unit) {
    if (unit == nullptr) return;
    const bool listed = std::any_of(nearestObjects.begin(), nearestObjects.end(),
                                    [unit](const Engine::Ref<Units::BaseObject>& u) { return u.Get() == unit; });
    if (listed) return;
    nearestObjects.emplace_back(unit);
    // The unit is already listed when listeners run, and they hear of it before the Combat event.
    OnNewNearestObject.Raise(unit);
    SetState(ZoneState::Combat);
}

void Zone::RemoveNearestObject(Units::BaseObject* unit) {
    auto it = std::find_if(nearestObjects.begin(), nearestObjects.end(),
                           [unit](const Engine::Ref<Units::BaseObject>& u) { return u.Get() == unit; });
    // Null is refused because it could match an entry whose unit has been destroyed.
    if (unit == nullptr || it == nearestObjects.end()) return;
    nearestObjects.erase(it);
    // Units destroyed meanwhile no longer count as near.
    std::erase_if(nearestObjects, [](const Engine::Ref<Units::BaseObject>& u) { return !u; });
    // With A alive and B destroyed, removing A drops both entries, so the zone goes Idle.
    if (!nearestObjects.empty()) return;
    OnNewNearestObject.Raise(nullptr);
    SetState(ZoneState::Idle);
}

void Zone::SetState(ZoneState state) {
    currentState = state;
    OnZoneStateChanged.Raise(state);
}

void Zone::SetAction(ZoneAction action) { OnZoneActionChanged.Raise(action); }

}  // namespace LevelObjects
