/*
 * Runs a fight room as a small state machine over isInProgress_ and isCompleted_, driven by
 * events. The code relies on SetupSavedData, then Initialize, then Start; Start picks the targets,
 * and StartRoom is reached from there or from the entrance zone. Kills shrink targetEnemyPresets_
 * until the last one leads to CompleteRoom, while the player's death leads to RoomFailed. A
 * listener may destroy the room while an event is raised, so methods that go on afterwards hold a
 * Ref to it and stop when that Ref is empty.
 */
#include "level_objects/rooms/kill_enemies_room.hpp"

#include <algorithm>

#include "core/update/update_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/level.hpp"
#include "level/presets/enemy_preset.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

KillEnemiesRoom::KillEnemiesRoom() = default;

KillEnemiesRoom::~KillEnemiesRoom() = default;

std::shared_ptr<Level::KillEnemiesRoomSavedData> KillEnemiesRoom::GetDefaultData() const {
    return std::make_shared<Level::KillEnemiesRoomSavedData>(saveKey);
}

void KillEnemiesRoom::SetupSavedData(const Level::KillEnemiesRoomSavedData* record, Level::LevelSaver* /*saver*/) {
    if (record == nullptr) return;
    // Kept apart from isInProgress_, because StartRoom returns at once when that is already true;
    // Start uses this flag to run the full start instead.
    shouldStartRoomOnStart_ = record->isInProgress;
    isCompleted_ = record->isCompleted;
}

void KillEnemiesRoom::Initialize(Level::Level* level) {
    level_ = level;
    if (!isCompleted_) FollowEntrance(true);
}

void KillEnemiesRoom::SetIsInProgress(bool value) {
    if (isInProgress_ == value) return;
    isInProgress_ = value;
    OnIsProgressChanged.Raise(*this, value);
}

void KillEnemiesRoom::FollowEntrance(bool isOn) {
    // Unsubscribes from the zone actually followed, not from the authored field, which may have
    // changed since. Doing this first also means two calls in a row leave a single subscription.
    if (Units::TriggerPlayerEntranceChecker* followed = followedEntrance_.Get())
        followed->OnPlayerEnter.Remove(this, &KillEnemiesRoom::PlayerEntered);
    followedEntrance_.Reset();
    if (!isOn) return;
    if (Units::TriggerPlayerEntranceChecker* entrance = closePlayerEntranceChecker.Get()) {
        entrance->OnPlayerEnter.Add(this, &KillEnemiesRoom::PlayerEntered);
        followedEntrance_ = entrance;
    }
}

// ---- the first frame

void KillEnemiesRoom::Start() {
    if (isCompleted_) return;
    for (const Engine::Ref<Level::EnemyPreset>& held : enemyPresets) {
        Level::EnemyPreset* preset = held.Get();
        if (preset == nullptr || !preset->IsPresetActive()) continue;
        // A preset listed twice must become one target with one subscription, so {A, A, B} gives A
        // and B.
        if (std::any_of(targetEnemyPresets_.begin(), targetEnemyPresets_.end(),
                        [preset](const auto& target) { return target.Get() == preset; }))
            continue;
        targetEnemyPresets_.emplace_back(preset);
        preset->OnEnemyKilled.Add(this, &KillEnemiesRoom::EnemyKilled);
    }
    const Engine::Ref<KillEnemiesRoom> self(this);
    if (targetEnemyPresets_.empty()) {
        // Nothing to kill: the room is done at once, quietly.
        CompleteRoom(false);
        return;
    }
    if (!shouldStartRoomOnStart_) return;
    Level::Level* level = level_.Get();
    Units::MainCharacter* character = level != nullptr ? level->CurrentCharacter() : nullptr;
    if (character == nullptr) return;
    if (Engine::Transform* spawn = spawnPlayerPosition.Get()) {
        // The body's move lands at the next physics step; the transform
        // goes there at once, so the physics step does not carry the body's
        // old place back and the camera's focus finds the player inside.
        character->SetPosition(spawn->position(), true);
        character->transform()->SetPosition(spawn->position());
        character->transform()->SetRotation(spawn->rotation());
    }
    StartRoom(character, true);
}

// ---- the room's course

void KillEnemiesRoom::PlayerEntered(Units::MainCharacter* character) { StartRoom(character, false); }

void KillEnemiesRoom::StartRoom(Units::BaseObject* character, bool isImmediate) {
    if (isInProgress_ || isCompleted_) return;
    const Engine::Ref<KillEnemiesRoom> self(this);
    SetIsInProgress(true);
    if (!self) return;
    if (!targetEnemyPresets_.empty())
        if (ObjectTweens* doors = closeObjectTweens.Get()) doors->StartTweens(isImmediate);
    ForgetCharacter();
    if (character != nullptr) {
        mainCharacter_ = character;
        character->OnUnitKilled.Add(this, &KillEnemiesRoom::CharacterKilled);
    }
    if (Level::Level* level = level_.Get(); level != nullptr && !isFollowingRevive_) {
        level->OnPlayerDeathReviveWindowPreHided().Add(this, &KillEnemiesRoom::ReviveWindowPreHided);
        isFollowingRevive_ = true;
    }
    OnStarted.Raise(*this);
    if (!self) return;
    FollowEntrance(false);
}

void KillEnemiesRoom::EnemyKilled(Level::EnemyPreset* preset, Units::Enemy* /*enemy*/, Units::BaseObject* /*killer*/) {
    auto target = std::find_if(targetEnemyPresets_.begin(), targetEnemyPresets_.end(),
                               [preset](const auto& held) { return held.Get() == preset; });
    if (target == targetEnemyPresets_.end()) return;
    // With targets A and B, a kill in A leaves {B} and ends the listening to A; a kill in B then
    // empties the list and completes the room.
    targetEnemyPresets_.erase(target);
    preset->OnEnemyKilled.Remove(this, &KillEnemiesRoom::EnemyKilled);
    if (targetEnemyPresets_.empty()) CompleteRoom(true);
}

void KillEnemiesRoom::CompleteRoom(bool isShown) {
    const Engine::Ref<KillEnemiesRoom> self(this);
    if (isInProgress_) {
        SetIsInProgress(false);
        if (!self) return;
    }
    // Set after the progress event, so listeners of that event still see the room as not
    // completed; OnCompleted comes when both flags are final.
    isCompleted_ = true;
    if (isShown) {
        if (ObjectTweens* doors = openObjectTweens.Get()) doors->StartTweens(false);
        if (!isHoldingShow_) {
            // The hold is recorded and taken before the show is requested, so a callback that runs
            // at once finds it and releases it.
            isHoldingShow_ = true;
            if (Level::GameCameraController::IsCameraInstanceExist())
                Level::GameCameraController::CameraInstance()->EnableIndependentUpdate(this);
            Core::UpdateManager::Instance()->LockUpdate(this);
        }
        // The callback holds a Ref because the room may be destroyed before the show ends;
        // OnDestroy has then released the hold already.
        completeRoomCameraSettings.TryShowCamera(gameObject(), [self] {
            if (KillEnemiesRoom* room = self.Get()) room->ReleaseShow();
        });
    }
    ForgetCharacter();
    OnCompleted.Raise(*this);
    if (!self) return;
    Dispose();
}

void KillEnemiesRoom::CharacterKilled(Units::BaseObject* /*killed*/, Units::BaseObject* /*killer*/) { RoomFailed(); }

// The targets and the revive subscription stay, so a revive can put the room back in progress with
// its remaining targets.
void KillEnemiesRoom::RoomFailed() {
    const Engine::Ref<KillEnemiesRoom> self(this);
    if (isInProgress_) {
        SetIsInProgress(false);
        if (!self) return;
    }
    ForgetCharacter();
    OnFailed.Raise(*this);
}

// After a death the progress is already false, so a refused revive raises nothing and an accepted
// one raises OnIsProgressChanged with true.
void KillEnemiesRoom::ReviveWindowPreHided(bool isRevive) { SetIsInProgress(isRevive); }

void KillEnemiesRoom::ForgetCharacter() {
    if (Units::BaseObject* character = mainCharacter_.Get())
        character->OnUnitKilled.Remove(this, &KillEnemiesRoom::CharacterKilled);
    mainCharacter_.Reset();
}

// ---- the end

void KillEnemiesRoom::Dispose() {
    // Repeated calls do no harm, since each step checks what it still holds. The show's hold is
    // left alone, because CompleteRoom calls this while the camera may still be on the room.
    if (isFollowingRevive_) {
        if (Level::Level* level = level_.Get())
            level->OnPlayerDeathReviveWindowPreHided().Remove(this, &KillEnemiesRoom::ReviveWindowPreHided);
        isFollowingRevive_ = false;
    }
    FollowEntrance(false);
    for (const Engine::Ref<Level::EnemyPreset>& held : targetEnemyPresets_)
        if (Level::EnemyPreset* preset = held.Get()) preset->OnEnemyKilled.Remove(this, &KillEnemiesRoom::EnemyKilled);
    targetEnemyPresets_.clear();
    ForgetCharacter();
}

void KillEnemiesRoom::ReleaseShow() {
    if (!isHoldingShow_) return;
    isHoldingShow_ = false;
    // Both managers are checked for existence because this also runs from OnDestroy, when they may
    // be gone already.
    if (Level::GameCameraController::IsCameraInstanceExist())
        Level::GameCameraController::CameraInstance()->DisableIndependentUpdate(this);
    if (Core::UpdateManager::IsInstanceExist()) Core::UpdateManager::Instance()->UnlockUpdate(this);
}

void KillEnemiesRoom::OnDestroy() {
    Dispose();
    ReleaseShow();
}

}  // namespace LevelObjects
