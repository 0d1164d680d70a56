/*
 * Darkens a room and lights it again by fading renderer colors, moving walls between two layers
 * and toggling the enemies' UI. Awake connects three sources: area zones, door zones and fixable
 * objects. Start then makes the room dark at once and counts the fixables already open. Events
 * from these sources lead to StartBlackout or EndBlackout, which share FadeRenderers and fades_,
 * so a new switch cuts off the fade before it. KillFades and Unsubscribe undo this at destruction.
 */
#include "level_objects/rooms/room_blackout_object.hpp"

#include <glm/geometric.hpp>

#include "core/extensions/layers.hpp"
#include "level/model/switchable_object_remote_infos.hpp"
#include "level_objects/interactive/interactable_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/material.hpp"
#include "platform/tween/shortcuts.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

namespace {

// Children are visited even when their parent does not match, and objects on other layers keep
// theirs. Switching from 8 to 9 turns a chain of 8, 5, 8 into 9, 5, 9.
void SwitchLayer(Engine::Transform* transform, int fromLayer, int toLayer) {
    Engine::GameObject* object = transform->gameObject();
    if (object->layer() == fromLayer) object->SetLayer(toLayer);
    for (int i = 0; i < transform->childCount(); ++i) SwitchLayer(transform->GetChild(i), fromLayer, toLayer);
}

}  // namespace

RoomBlackoutObject::RoomBlackoutObject() = default;

RoomBlackoutObject::~RoomBlackoutObject() {
    KillFades();
    Unsubscribe();
}

void RoomBlackoutObject::Awake() {
    for (const auto& entry : areaTriggers)
        if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = entry.Get()) {
            tracker->OnEnter.Add(this, &RoomBlackoutObject::AreaEntered);
            tracker->OnExit.Add(this, &RoomBlackoutObject::AreaExited);
        }
    for (const auto& entry : doorTriggers)
        if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = entry.Get()) {
            tracker->OnEnter.Add(this, &RoomBlackoutObject::DoorEntered);
            tracker->OnExit.Add(this, &RoomBlackoutObject::DoorExited);
        }
    fixableSubscriptions_.clear();
    for (std::size_t i = 0; i < fixableObjects.size(); ++i) {
        // A slot is added for null entries as well, so index i means the same object in both
        // vectors; the callback and Start depend on that.
        fixableSubscriptions_.emplace_back();
        if (OpenedObject* fixable = fixableObjects[i].Get())
            fixableSubscriptions_[i] = fixable->OnOpened().Subscribe([this, i](IOpenedObject& opened) {
                // Followed once: the token goes with its own call.
                Engine::Subscription ended = std::move(fixableSubscriptions_[i]);
                FixableOpened(opened);
            });
    }
    isSubscribed_ = true;
}

void RoomBlackoutObject::Start() {
    StartBlackout(true);
    for (std::size_t i = 0; i < fixableObjects.size(); ++i) {
        const OpenedObject* fixable = fixableObjects[i].Get();
        if (fixable == nullptr || !fixable->IsOpened()) continue;
        // Dropped before counting, so a later opening event from this object cannot count it
        // again.
        if (i < fixableSubscriptions_.size()) fixableSubscriptions_[i].Reset();
        ++currentFixedObjects_;
        TryEndBlackoutByFixableObjects(true);
    }
}

void RoomBlackoutObject::OnDestroy() {
    KillFades();
    Unsubscribe();
}

void RoomBlackoutObject::Unsubscribe() {
    if (!isSubscribed_) return;
    isSubscribed_ = false;
    for (const auto& entry : areaTriggers)
        if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = entry.Get()) {
            tracker->OnEnter.Remove(this, &RoomBlackoutObject::AreaEntered);
            tracker->OnExit.Remove(this, &RoomBlackoutObject::AreaExited);
        }
    for (const auto& entry : doorTriggers)
        if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = entry.Get()) {
            tracker->OnEnter.Remove(this, &RoomBlackoutObject::DoorEntered);
            tracker->OnExit.Remove(this, &RoomBlackoutObject::DoorExited);
        }
    fixableSubscriptions_.clear();
}

void RoomBlackoutObject::ApplyRemoteInfo(const ::Level::BlackoutRemoteInfo* remoteInfo) {
    // Only an explicit inactive setting changes anything. IsCharacter then refuses the zone
    // events, because the object is no longer active, and the enemies' UI is shown here since
    // StartBlackout may have hidden it.
    if (remoteInfo == nullptr || remoteInfo->isActive) return;
    gameObject()->SetActive(false);
    EnableEnemiesUi(true);
}

bool RoomBlackoutObject::TryEndBlackoutByFixableObjects(bool isImmediate) {
    // With 3 fixables, counts 1 and 2 return false and the third ends the blackout. An empty list
    // would pass this test, but both callers count an object first.
    if (currentFixedObjects_ < static_cast<int>(fixableObjects.size())) return false;
    EndBlackout(isImmediate);
    return true;
}

void RoomBlackoutObject::FixableOpened(IOpenedObject& /*opened*/) {
    ++currentFixedObjects_;
    TryEndBlackoutByFixableObjects(false);
}

// ---- the zones

bool RoomBlackoutObject::IsCharacter(const Engine::Collider* other) const {
    if (!isActiveAndEnabled()) return false;
    Units::MainCharacter* character = nullptr;
    return InteractableObject::IsMainCharacter(other, character);
}

bool RoomBlackoutObject::IsBehindDoor(const Engine::Collider* trigger, const Engine::Collider* other) const {
    if (trigger == nullptr || !IsCharacter(other)) return false;
    const Engine::Transform* door = trigger->transform();
    const glm::vec3 p = other->gameObject()->transform()->position();
    // Only the sign matters, so the distance plays no part. For a door at the origin facing (0, 0,
    // 1), a player at z = -2 gives -2 and is behind; z = 2, or 0 in the door's plane, is not.
    return glm::dot(p - door->position(), door->forward()) < 0.0f;
}

void RoomBlackoutObject::AreaEntered(Engine::Collider*, Engine::Collider* other) {
    if (IsCharacter(other)) EndBlackout(false);
}

void RoomBlackoutObject::AreaExited(Engine::Collider*, Engine::Collider* other) {
    if (IsCharacter(other)) StartBlackout(false);
}

// Walking from behind the door to its front enters behind and lights the room, and the exit in
// front changes nothing. The other way, the entry in front is ignored and DoorExited darkens the
// room.
void RoomBlackoutObject::DoorEntered(Engine::Collider* trigger, Engine::Collider* other) {
    if (IsBehindDoor(trigger, other)) EndBlackout(false);
}

void RoomBlackoutObject::DoorExited(Engine::Collider* trigger, Engine::Collider* other) {
    if (IsBehindDoor(trigger, other)) StartBlackout(false);
}

// ---- the switches

void RoomBlackoutObject::StartBlackout(bool isImmediate) {
    isDark_ = true;
    FadeRenderers(sourceColor, destinationColor, isImmediate, false);
    SwitchWalls(Helper::Layers::ShowSilhouetteBehindLayer(), Helper::Layers::BlackoutLayer());
    EnableEnemiesUi(false);
    OnBlackoutChanged.Raise(this, true);
}

void RoomBlackoutObject::EndBlackout(bool isImmediate) {
    isDark_ = false;
    if (isImmediate) EnableEnemiesUi(true);
    FadeRenderers(destinationColor, sourceColor, isImmediate, true);
    SwitchWalls(Helper::Layers::BlackoutLayer(), Helper::Layers::ShowSilhouetteBehindLayer());
    OnBlackoutChanged.Raise(this, false);
}

void RoomBlackoutObject::FadeRenderers(const Engine::Color& from, const Engine::Color& to, bool isImmediate,
                                       bool isRevealing) {
    // Old fades must stop first, or they would keep writing colors to the same materials.
    KillFades();
    bool isFirst = true;
    for (const auto& entry : blackoutRenderers) {
        Engine::MeshRenderer* renderer = entry.Get();
        if (renderer == nullptr) continue;
        Engine::Material* material = renderer->material();
        if (material == nullptr) continue;
        if (isImmediate) {
            // No tween is made and isFirst stays true, which is why the last condition also tests
            // isImmediate; EndBlackout has already shown the UI.
            material->SetColor(to);
            continue;
        }
        material->SetColor(from);
        auto fade = Engine::TweenMaterialColor(*renderer, 0, Engine::Material::kColorProperty, to,
                                               blackoutAnimationInfo.Duration());
        blackoutAnimationInfo.Setup(fade, gameObject());
        // One callback is enough, since the fades take their duration from the same settings.
        // isFirst follows created fades, not list positions, so a null renderer cannot use up the
        // callback.
        if (isFirst && isRevealing) {
            const Engine::Ref<RoomBlackoutObject> self(this);
            fade->OnComplete([self] {
                if (RoomBlackoutObject* room = self.Get()) room->EnableEnemiesUi(true);
            });
        }
        isFirst = false;
        fades_.push_back(fade);
    }
    // With no renderer to fade, a fading reveal has no fade to wait for.
    if (isRevealing && !isImmediate && isFirst) EnableEnemiesUi(true);
}

void RoomBlackoutObject::KillFades() {
    for (const std::shared_ptr<Engine::Tween>& fade : fades_)
        if (fade && fade->IsActive()) fade->Kill();
    fades_.clear();
}

void RoomBlackoutObject::SwitchWalls(int fromLayer, int toLayer) {
    for (const auto& entry : blackoutWalls)
        if (Engine::GameObject* wall = entry.Get()) SwitchLayer(wall->transform(), fromLayer, toLayer);
}

void RoomBlackoutObject::EnableEnemiesUi(bool isEnabled) {
    for (const auto& entry : enemiesInRoom)
        if (::Level::EnemyPreset* preset = entry.Get()) preset->EnableCharacterUi(isEnabled);
}

}  // namespace LevelObjects
