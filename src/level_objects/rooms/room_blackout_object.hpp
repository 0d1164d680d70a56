#pragma once
// RoomBlackoutObject: a room kept dark until the player looks in. While
// dark, its overlay meshes have the dark colour, its walls draw on the
// "Blackout" layer and the UI of its enemies is off; revealed, the overlay
// has the clear colour, the walls draw on "ShowSilhouetteBehind" and the
// enemies' UI is on. Nothing of it is saved: every load rebuilds it from
// its fixable objects. Its save key is the id of its remote entry.
//
// Created, it follows the enter and exit of its area and door triggers and
// the opening of its fixable objects. Its first frame darkens it at once,
// then counts the fixable objects already open (restored) and, when all of
// them are, reveals it at once. A fixable object that opens live is
// counted (and no longer followed), and the last of them reveals the room
// with a fade. A room without fixable objects is never revealed by them.
//
// Zones (main characters only; none while the room is switched off): an
// area trigger's enter reveals, its exit darkens. A door trigger's enter
// reveals and its exit darkens only from its back side (the character
// behind the trigger's forward: dot(p - d, f) < 0); its forward side
// changes nothing.
//
// StartBlackout / EndBlackout (isImmediate): each overlay renderer's own
// material colour is set to the far colour, or, with a fade, set to the
// near one and tweened to the far one by blackoutAnimationInfo, the tween
// linked to the room's object (a switch kills the fades of the switch
// before it, so every switch fades from the far colour). The walls and
// their descendants switch between the two layers; an object on any other
// layer keeps it. Darkening switches the enemies' UI off at once;
// revealing switches it on at once when immediate, else when the first
// renderer's fade completes, or at once when there is no renderer.
//
// ApplyRemoteInfo (the blackout handler, with the entry of its save key or
// none): an entry whose isActive is false switches the room's object off
// and the enemies' UI on, for the level; otherwise nothing.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "level/model/level_save_object.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level_objects/interactive/opened_object.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/color.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Level {
struct BlackoutRemoteInfo;
}

namespace LevelObjects {

class RoomBlackoutObject : public Engine::Behaviour, public ::Level::ISaveKeyObject {
public:
    std::string saveKey;
    UI::TweenAnimationInfo blackoutAnimationInfo;
    Engine::Color sourceColor{0, 0, 0, 0};
    Engine::Color destinationColor{0, 0, 0, 1};
    std::vector<Engine::Ref<Engine::MeshRenderer>> blackoutRenderers;
    std::vector<Engine::Ref<Engine::GameObject>> blackoutWalls;
    std::vector<Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker>> areaTriggers;
    std::vector<Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker>> doorTriggers;
    // The room's fixable objects: what the room asks of them is whether
    // they are open and when they open.
    std::vector<Engine::Ref<OpenedObject>> fixableObjects;
    std::vector<Engine::Ref<::Level::EnemyPreset>> enemiesInRoom;

    // A switch: true when darkened, false when revealed.
    Engine::Event<RoomBlackoutObject*, bool> OnBlackoutChanged;

    RoomBlackoutObject();
    ~RoomBlackoutObject() override;

    void ApplyRemoteInfo(const ::Level::BlackoutRemoteInfo* remoteInfo);
    void StartBlackout(bool isImmediate);
    void EndBlackout(bool isImmediate);
    bool TryEndBlackoutByFixableObjects(bool isImmediate);

    bool IsDark() const { return isDark_; }
    int CurrentFixedObjects() const { return currentFixedObjects_; }

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(RoomBlackoutObject, (),
                         (saveKey, blackoutAnimationInfo, sourceColor, destinationColor, blackoutRenderers,
                          blackoutWalls, areaTriggers, doorTriggers, fixableObjects, enemiesInRoom),
                         (), ())

private:
    void AreaEntered(Engine::Collider* trigger, Engine::Collider* other);
    void AreaExited(Engine::Collider* trigger, Engine::Collider* other);
    void DoorEntered(Engine::Collider* trigger, Engine::Collider* other);
    void DoorExited(Engine::Collider* trigger, Engine::Collider* other);
    void FixableOpened(IOpenedObject& opened);
    // Whether the other collider is a main character behind the door.
    bool IsBehindDoor(const Engine::Collider* trigger, const Engine::Collider* other) const;
    bool IsCharacter(const Engine::Collider* other) const;
    void FadeRenderers(const Engine::Color& from, const Engine::Color& to, bool isImmediate, bool isRevealing);
    void SwitchWalls(int fromLayer, int toLayer);
    void EnableEnemiesUi(bool isEnabled);
    void KillFades();
    void Unsubscribe();

    int currentFixedObjects_ = 0;
    bool isDark_ = false;
    bool isSubscribed_ = false;
    std::vector<Engine::Subscription> fixableSubscriptions_;
    std::vector<std::shared_ptr<Engine::Tween>> fades_;
};

}  // namespace LevelObjects
