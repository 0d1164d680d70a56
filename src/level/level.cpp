/*
 * Runs one level from its launch to a restart or its destruction, and loads level templates by
 * key. Initialize is the launch: navigation mesh, level box, player character, saver and then the
 * controllers, which are handed the saver, so the order of the steps matters. A death enters at
 * Character_OnUnitKilled and goes on to ReviveDecided, then after a refusal to DeathWindowHided,
 * and both outcomes end in Restart. Windows and events may outlive or destroy the level, so these
 * methods hold it through a Ref and test that again after outside code has run. The loading
 * functions at the end keep their cache outside the Level objects.
 */
#include "level/level.hpp"

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "combat/physics/collision_checker.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/extensions/template_loader.hpp"
#include "core/runtime/scene_loading/loading_controller.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/update/update_manager.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/level_record_storage.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/i_level_check_points.hpp"
#include "level/model/i_level_teleport_exits.hpp"
#include "level/model/i_tutorial_level.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/saving/level_saver.hpp"
#include "missions/daily_missions_manager.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/di/container.hpp"
#include "platform/log/log.hpp"
#include "platform/navigation/nav_mesh.hpp"
#include "platform/navigation/nav_mesh_build_settings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/broken_objects.hpp"
#include "platform/time/date_time.hpp"
#include "platform/util/static_reset.hpp"
#include "platform/util/world_limits.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/characters_container.hpp"
#include "units/death_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/weapon_holster_component.hpp"
#include "windows/death_windows.hpp"
#include "world_map/ui/death_pointer_controller.hpp"

namespace Level {
namespace {

// Null is a normal answer here: callers treat a scene without a window manager like a window that
// could not be shown.
UI::WindowManager* SceneWindowManager() {
    return UI::WindowManager::IsInstanceExist() ? UI::WindowManager::Instance() : nullptr;
}

// The new or the older form of a window, shown with its record; none when
// the scene has no window manager or the window cannot be shown.
template <class TNew, class TOld, class TInfo>
UI::BaseWindow* ShowNewOrOld(bool isNewWindow, const std::shared_ptr<TInfo>& info) {
    // A null result means no window will call back, so the caller has to carry on by itself.
    UI::WindowManager* manager = SceneWindowManager();
    if (manager == nullptr) return nullptr;
    if (isNewWindow) return manager->ShowWindowWithInfo<TNew>(info);
    return manager->ShowWindowWithInfo<TOld>(info);
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// LevelSaver and PlayableCharacterInitializer, and a unique_ptr needs the complete type to delete
// its object.
Level::Level() = default;
Level::~Level() = default;

const Persistence::IAnalyticLevelObjects* Level::AnalyticLevelObjects() const {
    return gameObject()->GetComponentInChildren<Persistence::IAnalyticLevelObjects>();
}

const Persistence::IAnalyticCharacter* Level::AnalyticCharacter() const {
    Units::MainCharacter* character = currentCharacter.Get();
    if (character == nullptr) return nullptr;
    // The view is built again on each call, so it describes whichever character currentCharacter
    // names now; the returned pointer leads into this member.
    characterAnalytics_.emplace(*character);
    return &*characterAnalytics_;
}

ILevelTeleportExits* Level::TeleportExits() { return GetLevelController<ILevelTeleportExits>(); }

ILevelCheckPoints* Level::CheckPoints() { return GetLevelController<ILevelCheckPoints>(); }

// No flag marks a tutorial level: having a controller in levelControllers that implements
// ITutorialLevel is what makes it one.
bool Level::IsTutorialLevel() { return GetLevelController<ITutorialLevel>() != nullptr; }

bool Level::IsTestLevel() const {
    return BaseLevelManager::IsInstanceExist() && BaseLevelManager::Instance()->IsTestLevel();
}

namespace {

std::string Text(const glm::vec3& v) {
    // Three floats in %g form take at most about a dozen characters each, so 96 is ample. NaN and
    // infinity print as words, which matters because rejected positions may hold them.
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// Takes part in the level's geometry: in the world, solid, and not moved by
// a dynamic rigidbody (the nearest enabled one on its object or above).
bool IsStaticSolid(const Engine::Collider& collider) {
    // A collider that is switched off or is a trigger holds nothing up, so it counts neither for
    // the level's box nor as ground.
    if (!collider.isActiveAndEnabled() || collider.isTrigger) return false;
    // The walk starts at the collider's own object and goes up. The first enabled body decides:
    // kinematic means static, dynamic means not. A disabled body is passed over and the search
    // goes on to the parent.
    for (const Engine::Transform* t = collider.transform(); t != nullptr; t = t->parent())
        if (const auto* body = t->gameObject()->GetComponent<Engine::Rigidbody>(); body != nullptr && body->enabled())
            return body->isKinematic;
    return true;
}

}  // namespace

glm::vec3 Level::StartPosition() const {
    // The transform is read on each call, so a start point that was moved or destroyed since the
    // launch is taken as it is now.
    const Engine::Transform* start = playerPositionTransform.Get();
    return (start != nullptr ? start : transform())->position();
}

bool Level::LevelBounds(Engine::Bounds& bounds) {
    if (!isLevelBoundsRead_) {
        // Set before the search, so the box is looked for once even when none is found. Colliders
        // or navigation added later do not change the answer.
        isLevelBoundsRead_ = true;
        glm::vec3 min(0.0f);
        glm::vec3 max(0.0f);
        if (Engine::NavMesh::Bounds(min, max)) {
            // Corners become centre and size: min (-10, 0, -10) and max (30, 4, 10) give centre
            // (10, 2, 0) and size (40, 4, 20).
            levelBounds_ = Engine::Bounds((min + max) * 0.5f, max - min);
            hasLevelBounds_ = true;
        } else {
            // Without a navigation mesh the box is the union of the static solid colliders on the
            // level's object and below it. The player character is made under the level too, which
            // is why Initialize asks for the box before creating it.
            for (const Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>()) {
                if (!IsStaticSolid(*collider)) continue;
                const Engine::Bounds box = collider->bounds();
                // The first box is taken whole. Growing the default value of levelBounds_ instead
                // would pull its own place into the result.
                if (!hasLevelBounds_) {
                    levelBounds_ = box;
                    hasLevelBounds_ = true;
                } else {
                    levelBounds_.Encapsulate(box.min());
                    levelBounds_.Encapsulate(box.max());
                }
            }
        }
    }
    // When there is no box the caller still gets the default value, so the returned bool has to be
    // tested before the box is used.
    bounds = levelBounds_;
    return hasLevelBounds_;
}

bool Level::IsPositionInLevel(const glm::vec3& position) {
    // Tested first because it also holds for a level without a box, where the next test accepts
    // whatever is left.
    if (!Engine::WorldLimits::IsInWorld(position)) return false;
    Engine::Bounds bounds;
    if (!LevelBounds(bounds)) return true;
    // Only the local copy grows, so repeated calls do not add up. The extents are half sizes: a
    // box from -10 to 30 in x has 20, becomes 22 and accepts -12 to 32.
    bounds.extents += glm::vec3(SAVED_POSITION_MARGIN);
    return bounds.Contains(position);
}

glm::vec3 Level::SavedPositionOrStart(const glm::vec3& saved, const std::string& what) {
    if (IsPositionInLevel(saved)) return saved;
    Engine::Log::Error("Level " + Engine::Log::Printable(levelKey) + ": the saved " + what + " " + Text(saved) +
                       " is not finite or lies outside the level; the start point is used");
    return StartPosition();
}

void Level::Log(const std::string& step) const { Engine::Log::Info("Level " + levelKey + ": " + step); }

// The container is kept as a plain pointer and is not owned. Null is allowed, and CreateCharacter
// then skips the registration.
void Level::Construct(Units::CharactersContainer* charactersContainer) { charactersContainer_ = charactersContainer; }

void Level::Initialize(const Units::MainCharacter* mainCharacterTemplate) {
    if (isInitialized_) {
        Engine::Log::Error("Level " + levelKey + " is initialised once only");
        return;
    }
    // Set before any work, so a second call is refused even when it comes from a controller or
    // handler during the launch.
    isInitialized_ = true;
    Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    // Comes first because LevelBounds prefers the box of the navigation mesh, and would otherwise
    // read a mesh built without this level's geometry.
    RebuildNavigation();
    // The level's box, before anything of the player stands in it.
    Engine::Bounds bounds;
    LevelBounds(bounds);

    // 1.
    Construct(container != nullptr ? container->TryResolve<Units::CharactersContainer>() : nullptr);
    const auto remoteDifficulty = Persistence::AbTestController::PlayerDifficultyInfo();
    // Without a remote record the default difficulty applies. The values are copied, so the death
    // handling later uses what was read at launch.
    playerDifficultyInfo_ = remoteDifficulty ? *remoteDifficulty : PlayerDifficultyInfo{};
    Log("1 services taken, player difficulty read");

    // 2.
    CreateCharacter(mainCharacterTemplate);

    // 3. A sub-level names its parent; one that names none keeps its record
    // as a normal level does, so nothing it saves is lost.
    const ILevelTeleportExits* links = TeleportExits();
    // Taken as a copy, because the saver's functions below keep the key after this method has
    // returned.
    const std::string parentKey = links != nullptr ? links->ParentLevelKey() : std::string();
    isSubLevel_ = links != nullptr && links->IsSubLevel();
    if (isSubLevel_ && parentKey.empty()) {
        Engine::Log::Error("Content error: the sub-level " + Engine::Log::Printable(levelKey) +
                           " names no parent level; its record is kept as a normal level's");
        // The flag is cleared before the saver is chosen below, which sends the record to the
        // level's own key instead of into a parent with an empty key.
        isSubLevel_ = false;
    }
    Log(isSubLevel_ ? "3 a sub-level of " + parentKey : std::string("3 not a sub-level"));

    // 4.
    const std::string key = levelKey;
    // Both savers differ only in where their two functions read and write. These capture the keys
    // by value and not the level, so a later change of levelKey does not redirect the record. For
    // level B with parent A, B's record is read from and written into A's.
    if (isSubLevel_) {
        levelSaver_ = std::make_unique<LevelSaver>(
            this, levelSaveInfo, [parentKey, key] { return ReadSubLevelRecord(parentKey, key); },
            [parentKey, key](const std::shared_ptr<LevelSaveData>& record) {
                WriteSubLevelRecord(parentKey, key, record);
            });
    } else {
        levelSaver_ = std::make_unique<LevelSaver>(
            this, levelSaveInfo, [key] { return Persistence::SaveManager::LevelSavings().GetLevelSaveData(key); },
            [key](const std::shared_ptr<LevelSaveData>& record) {
                Persistence::SaveManager::LevelSavings().SetLevelSaveData(key, record);
            });
    }
    Log("4 saver made");

    // 5.
    for (std::size_t i = 0; i < levelControllers.size(); ++i) {
        // Each controller gets the saver made in step 4. AfterInitialize runs in a second pass,
        // once this loop is through, so there a controller can rely on the others in the list
        // being initialised, whatever their order.
        if (BaseLevelController* controller = levelControllers[i].Get()) {
            controller->Initialize(this, levelSaver_.get());
        } else {
            Engine::Log::Error("Level " + levelKey + " (" + gameObject()->name() + "): level controller " +
                               std::to_string(i) + " names no object");
        }
    }
    // The number is the length of the list, so empty entries reported above are counted as well.
    Log("5 controllers initialised: " + std::to_string(levelControllers.size()));

    // 6.
    Inventory::PlayerStorageController::TryCreateLostBackpack(levelKey, *gameObject(), [this](const glm::vec3& saved) {
        return SavedPositionOrStart(saved, "position of the lost backpack");
    });
    Log("6 lost backpack restored where there was one");

    // 7.
    for (const Engine::Ref<BaseLevelController>& controller : levelControllers)
        if (BaseLevelController* alive = controller.Get()) alive->AfterInitialize();
    Log("7 controllers after-initialised");

    // 8.
    Missions::MissionsManager::TryStartMissionAfterSceneLoad();
    // The daily missions come from the application's container, not from the scene's container
    // used in step 1, and either of them may be absent.
    Engine::DI::DiContainer* application = Core::GameExtensions::ApplicationContainer();
    if (auto* daily = application != nullptr ? application->TryResolve<Missions::DailyMissionsManager>() : nullptr)
        daily->model.TryStartMissions();
    Log("8 missions started");

    // 9.
    followedCharacter_ = currentCharacter;
    if (Units::MainCharacter* character = followedCharacter_.Get())
        character->OnUnitKilled.Add(this, &Level::Character_OnUnitKilled);
    Log("9 death followed");

    // 10.
    Core::UpdateManager::Instance()->LockUpdate(this);
    // Remembers that the lock is ours to give back. ReleaseUpdateLock tests it, so loading
    // completion and OnDestroy together unlock once.
    holdsUpdateLock_ = true;
    Log("10 update locked");

    // 11. A scene without a camera controller gets none made for it.
    if (SingleCameraController::IsInstanceExist()) {
        if (GameCameraController* camera = GameCameraController::CameraInstance()) {
            if (Units::MainCharacter* character = currentCharacter.Get()) {
                camera->SetMainCharacter(character->transform());
                if (auto* target = character->GetUnitComponent<Units::CameraTargetUnitComponent>())
                    camera->AddToCameraWatch(target->Target(), 1.0f, 0.0f);
            }
            // Comes after the character and its watch target are set, since the place the camera
            // jumps to depends on what it follows.
            camera->ResetCameraPosition();
        }
    }
    Log("11 camera set");

    // 12.
    Units::MainCharacter* pointed = currentCharacter.Get();
    // Stays null for a level without a character; the pointer window is then still shown, with no
    // centre.
    Engine::Transform* center = pointed != nullptr ? pointed->transform() : nullptr;
    if (UI::WindowManager* manager = SceneWindowManager())
        manager->ShowWindowWithInfo<Windows::DeathPointerWindow>(
            std::make_shared<Windows::BasePointerWindowInfo>(center));
    WorldMap::DeathPointerController::Instance()->TryShowPointer(this);
    Log("12 death pointer");

    // 13.
    Core::LoadingController* loading =
        Core::LoadingController::IsInstanceExist() ? Core::LoadingController::Instance() : nullptr;
    // A missing loading controller counts as finished loading. Waiting for it would leave the
    // update loop locked by this level.
    if (loading == nullptr || loading->IsLoadingCompleted()) {
        ReleaseUpdateLock();
        Log("13 update unlocked");
    } else {
        // The function captures the plain level pointer, so the subscription must not outlive the
        // level: StopFollowing resets it on destruction. It also drops itself on its first call,
        // so the unlock step runs once.
        loadingCompleted_ = loading->OnLoadingCompleted.Subscribe([this] {
            loadingCompleted_.Reset();
            ReleaseUpdateLock();
            Log("13 update unlocked after loading");
        });
        Log("13 update unlocked when loading completes");
    }
}

void Level::RebuildNavigation() const {
    const auto started = std::chrono::steady_clock::now();
    // The level's own settings, built over the level's scene, which may not
    // be active yet while it loads; else the active scene's.
    const auto* settings = gameObject()->GetComponentInChildren<Engine::NavMeshBuildSettings>();
    // A failed build is logged but does not stop the launch; LevelBounds then falls back to the
    // colliders.
    const bool built = settings != nullptr ? Engine::NavMesh::Build(*settings) : Engine::NavMesh::Rebuild();
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    // The time is measured in microseconds and divided to keep the fraction: 12345 is written as
    // 12.345000 ms.
    Engine::Log::Info("Level " + levelKey + " navigation mesh " +
                      (built ? "built: " + std::to_string(Engine::NavMesh::PolygonCount()) + " polygons"
                             : std::string("not built: no walkable geometry, no build settings, or settings or "
                                           "geometry the build refuses")) +
                      ", in " + std::to_string(took.count() / 1000.0) + " ms");
}

void Level::CreateCharacter(const Units::MainCharacter* mainCharacterTemplate) {
    // currentCharacter stays as it was. The later launch steps test for a missing character, so
    // the level still gets its saver, its controllers and its unlock.
    if (mainCharacterTemplate == nullptr) {
        Log("2 no player character");
        return;
    }
    Engine::Transform* start = playerPositionTransform.Get();
    if (start == nullptr) {
        Engine::Log::Error("Level " + levelKey + " (" + gameObject()->name() + ") has no player start point");
        // From here on start is not null, whichever branch was taken: the level's own transform
        // stands in for a missing or unusable start point.
        start = transform();
    } else if (!Engine::WorldLimits::IsInWorld(start->position())) {
        Engine::Log::Error("Content error: the player start point " +
                           Engine::Log::Printable(start->gameObject()->name()) + " of level " +
                           Engine::Log::Printable(levelKey) + " lies outside the world at " + Text(start->position()) +
                           "; the level's own place is used");
        start = transform();
    }
    // Runs before the character exists, so the ray down from the start point cannot meet the
    // player's own collider. It only logs; the character is created either way.
    CheckStartGround(start->position());
    auto* character = Engine::Instantiate(mainCharacterTemplate, start->position(), start->rotation(), transform());
    currentCharacter = character;
    // An initializer already held is disposed explicitly before it is replaced, just as OnDestroy
    // does it.
    if (mainCharacterInitializer_) mainCharacterInitializer_->Dispose();
    mainCharacterInitializer_ = std::make_unique<Units::PlayableCharacterInitializer>(character);
    if (charactersContainer_ != nullptr) charactersContainer_->SetMainCharacter(character);
    const glm::vec3 at = character->transform()->position();
    Log("2 player character at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) +
        ")");
}

void Level::CheckStartGround(const glm::vec3& start) const {
    // hasLevelBounds_ is filled by LevelBounds, which therefore has to run before CreateCharacter.
    if (!hasLevelBounds_) return;  // a level without geometry of its own
    // Ground is a static solid collider with an area (a floor of size 0 is
    // none, though the physics keeps a margin around it).
    constexpr float kAbove = 0.5f;
    std::array<Engine::RaycastHit, 16> hits;
    // The ray starts half a metre higher, so a start point lying exactly on the floor still meets
    // it, and is longer by the same amount. From a start at y = 2 it runs from 2.5 down to -98,
    // which is 100 m below the start.
    const int count = Engine::Physics::RaycastNonAlloc(
        start + glm::vec3(0.0f, kAbove, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), hits, START_GROUND_REACH + kAbove,
        Engine::Physics::DefaultRaycastLayers, Engine::QueryTriggerInteraction::Ignore);
    // The order of the hits does not matter, because one suitable collider is enough. At most 16
    // hits are looked at, the size of the array.
    for (int i = 0; i < count; ++i) {
        const Engine::Collider* ground = hits[static_cast<std::size_t>(i)].collider.Get();
        if (ground == nullptr || !IsStaticSolid(*ground)) continue;
        const glm::vec3 size = ground->bounds().size();
        // Width and depth must both reach 1 cm; a box of 5 by 0 does not count. The height is left
        // out, so a flat plane is accepted as ground.
        if (size.x >= 0.01f && size.z >= 0.01f) return;
    }
    Engine::Log::Error("Content error: the player start point of level " + Engine::Log::Printable(levelKey) + " at " +
                       Text(start) + " stands over no ground: nothing solid lies below it within " +
                       std::to_string(static_cast<int>(START_GROUND_REACH)) + " m");
}

void Level::ReleaseUpdateLock() {
    if (!holdsUpdateLock_) return;
    // Cleared before the unlock, so a call that comes back in here finds nothing left to release.
    holdsUpdateLock_ = false;
    if (Core::UpdateManager::IsInstanceExist()) Core::UpdateManager::Instance()->UnlockUpdate(this);
}

const LevelRemoteInfo* Level::LevelRemoteInfo() const {
    // Only a hit is stored; after a miss the next call asks the manager again. The type is written
    // ::Level::LevelRemoteInfo because inside this class the short name means this method.
    if (!levelRemoteInfo_)
        if (const ::Level::LevelRemoteInfo* found = LevelRemotesManager::GetLevelRemoteInfo(levelKey))
            levelRemoteInfo_ = *found;
    return levelRemoteInfo_ ? &*levelRemoteInfo_ : nullptr;
}

void Level::FinishLevel() {
    if (isFinished_) return;
    // Set before the event, so a handler that calls FinishLevel again does not raise it twice.
    // SetIsFinished(true) beforehand suppresses the event, and SetIsFinished(false) allows it once
    // more.
    isFinished_ = true;
    onLevelFinished_.Raise();
}

void Level::FinishLevelCollider_OnTriggerEnter(Engine::Collider* other) {
    if (isFinished_ || other == nullptr) return;
    // The component is looked for on the object of the entering collider itself, so a collider on
    // a child object of the character does not finish the level.
    if (other->gameObject()->GetComponent<Units::MainCharacter>() == nullptr) return;
    FinishLevel();
}

void Level::OnEnable() {
    if (CollisionChecker* finish = finishLevelCollider.Get()) {
        // Keeps the collider actually subscribed to. finishLevelCollider is public and may name
        // another one by the time OnDisable has to remove the handler.
        followedFinishCollider_ = finish;
        finish->OnTriggerEnterEvent.Add(this, &Level::FinishLevelCollider_OnTriggerEnter);
    }
}

void Level::OnDisable() {
    if (CollisionChecker* finish = followedFinishCollider_.Get())
        finish->OnTriggerEnterEvent.Remove(this, &Level::FinishLevelCollider_OnTriggerEnter);
    followedFinishCollider_ = nullptr;
}

glm::vec3 Level::DeathPosition() const {
    Units::MainCharacter* character = currentCharacter.Get();
    // Without a character there is no position to give, and listeners receive the world's origin.
    if (character == nullptr) return glm::vec3(0.0f);
    if (auto* death = character->GetUnitComponent<Units::DeathUnitComponent>()) return death->KillPosition();
    return character->transform()->position();
}

void Level::Character_OnUnitKilled(Units::BaseObject* unit, Units::BaseObject* killer) {
    (void)unit;
    (void)killer;
    // Handlers of the event below may destroy the level. The Ref then tests false, and no member
    // may be touched after that.
    Engine::Ref<Level> self(this);
    Persistence::AnalyticManager::TrackCurrentMissionFailed();
    onPlayerDeath_.Raise(DeathPosition());
    if (!self) return;

    const PlayerDifficultyInfo& difficulty = playerDifficultyInfo_;
    Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    if (difficulty.shouldLimitReviveCount) {
        int left = savings.ReviveCountLeft();
        const Engine::DateTime now = Engine::DateTime::Now();
        const double elapsed = (now - savings.LastReviveResetTime()).TotalSeconds();
        // Refills the count once the reset time has passed. With a maximum of 3 and a reset of
        // 3600 s, 0 left after 4000 s becomes 3, while after 1200 s it stays 0 and the revive is
        // refused below. A stored count above the maximum is not cut down to it.
        if (left <= difficulty.maxReviveCount && elapsed >= difficulty.resetReviveSeconds) {
            left = difficulty.maxReviveCount;
            savings.SetReviveCountLeft(left);
            // The time starts anew with the refill, so the next one is again a full reset period
            // away.
            savings.SetLastReviveResetTime(now);
        }
        if (left < 1) {
            ReviveDecided(false, false);
            return;
        }
    }
    // A revive window that cannot be shown (no window manager, no template,
    // one open already) refuses the revive at once: a death never waits for
    // a window that does not come.
    auto info = std::make_shared<Windows::ReviveWindowInfo>(
        [self](bool isRevived, bool isFree) {
            if (Level* level = self.Get()) level->ReviveDecided(isRevived, isFree);
        },
        !difficulty.isReviveWithoutTimer);
    if (ShowNewOrOld<Windows::NewReviveWindow, Windows::ReviveWindow>(difficulty.shouldLimitReviveCount, info) !=
        nullptr)
        return;
    // Trying to show a window runs code outside this class, so the level is tested again before
    // its members are used.
    if (!self) return;
    Engine::Log::Error("The revive window cannot be shown: the revive is refused");
    ReviveDecided(false, false);
}

void Level::ReviveDecided(bool isRevived, bool isFree) {
    Engine::Ref<Level> self(this);
    // Read before the events are raised, so the second one reports the place of death even if a
    // handler of the first moves or removes the character.
    const glm::vec3 deathPosition = DeathPosition();
    onReviveWindowPreHided_.Raise(isRevived);
    if (!self) return;
    onReviveWindowHided_.Raise(isRevived, Inventory::PlayerStorageController::AllItemsNonCached(), deathPosition);
    if (!self) return;

    const PlayerDifficultyInfo& difficulty = playerDifficultyInfo_;
    Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    // Fetched after both events, because their handlers may have replaced or destroyed the
    // character.
    Units::MainCharacter* character = currentCharacter.Get();
    auto* holster = character != nullptr ? character->GetUnitComponent<Units::WeaponHolsterComponent>() : nullptr;
    if (isRevived) {
        if (difficulty.shouldLimitReviveCount && !isFree) {
            const int left = savings.ReviveCountLeft();
            // The reset time starts with the first paid revive from a full count. With a maximum
            // of 3, going from 3 to 2 stores the time, and going from 2 to 1 leaves it, so
            // spending more does not push the refill back.
            if (left >= difficulty.maxReviveCount) savings.SetLastReviveResetTime(Engine::DateTime::Now());
            savings.SetReviveCountLeft(left - 1);
        }
        // The weapons are saved before Restart asks for the game to be reloaded; a refused revive
        // clears the saved ones instead.
        if (holster != nullptr) holster->TrySaveData();
        Restart();
        Persistence::AnalyticManager::TrackRevive();
        return;
    }

    auto* death = character != nullptr ? character->GetUnitComponent<Units::DeathUnitComponent>() : nullptr;
    // A count other than the maximum means a paid revive was spent and not refilled: 2 of 3 gives
    // the new window, 3 of 3 the old one, and unlimited revives the old one too.
    const bool isNewWindow =
        difficulty.shouldLimitReviveCount && savings.ReviveCountLeft() != difficulty.maxReviveCount;
    Units::BaseObject* killer = death != nullptr ? death->Killer() : nullptr;
    if (holster != nullptr) holster->ClearSavedWeapons();
    if (death == nullptr) {
        // Without a death component there is no killer to show, so the death window is skipped and
        // its closing follows at once.
        DeathWindowHided();
        return;
    }
    // A death window that cannot be shown counts as closed at once.
    auto info = std::make_shared<Windows::DeathWindowInfo>(killer, difficulty.isNewDeathWindowHints,
                                                           [self](UI::BaseWindow*, bool) {
                                                               if (Level* level = self.Get()) level->DeathWindowHided();
                                                           });
    // A shown window ends the method here; its closing leads on to DeathWindowHided through the
    // function above.
    if (ShowNewOrOld<Windows::NewDeathWindow, Windows::DeathWindow>(isNewWindow, info) != nullptr) return;
    if (!self) return;
    Engine::Log::Error("The death window cannot be shown: it counts as closed");
    DeathWindowHided();
}

void Level::DeathWindowHided() {
    // A handler of the event may destroy the level, and then no restart is asked for.
    Engine::Ref<Level> self(this);
    onDeathWindowHided_.Raise();
    if (!self) return;
    Restart();
}

void Level::Restart() {
    Log("restart after the player's death");
    Core::SceneLoader::ReloadGame();
    // The advertisement is asked for only after the reload has been requested, and is left out
    // when there is no service for it.
    if (Persistence::ApiService* api = Persistence::ApiService::Instance()) api->ShowInterstitial(DEATH_INTERSTITIAL);
}

void Level::StopFollowing() {
    loadingCompleted_.Reset();
    // Uses the character remembered at subscription, as currentCharacter is public and may name
    // another one by now. Clearing the Ref makes a second call harmless.
    if (Units::MainCharacter* character = followedCharacter_.Get())
        character->OnUnitKilled.Remove(this, &Level::Character_OnUnitKilled);
    followedCharacter_ = nullptr;
}

void Level::OnDestroy() {
    if (isDestroyed_) return;
    // Marks the clean-up as done, so a repeated call neither raises the event nor disposes
    // anything a second time.
    isDestroyed_ = true;
    StopFollowing();
    ReleaseUpdateLock();
    // Raised while the saver and the initializer are still usable, so a handler can reach them
    // through the level it is given.
    onDestroyEvent_.Raise(this);
    if (levelSaver_) levelSaver_->Dispose();
    if (mainCharacterInitializer_) mainCharacterInitializer_->Dispose();
    mainCharacterInitializer_.reset();
}

namespace {

// "settings/AllLevelsSettings.json, entry /levelData/3 (level shop_01)".
std::string CatalogueEntry(const std::string& levelKey) {
    std::string entry = "settings/AllLevelsSettings.json";
    if (const AllLevelsSettings* catalogue = AllLevelsSettings::Instance()) {
        // The index counts from 0, so the fourth entry is /levelData/3, and the first match wins.
        // Without a catalogue or a match only the file name and the key are given.
        for (std::size_t i = 0; i < catalogue->levelData.size(); ++i) {
            if (catalogue->levelData[i].levelKey != levelKey) continue;
            entry += ", entry /levelData/" + std::to_string(i);
            break;
        }
    }
    return entry + " (level " + Engine::Log::Printable(levelKey) + ")";
}

}  // namespace

Level* AllLevelsSettings::LoadLevel(const std::string& levelKey) {
    if (levelKey.empty()) return nullptr;
    // A key not in the catalogue logs "Level with key ... not found".
    const std::string path = GetLevelPath(levelKey, true);
    // An empty path alone is not enough to stop: a valid key goes on, so that an unusable path is
    // reported together with its catalogue entry.
    if (path.empty() && !IsLevelKeyValid(levelKey)) return nullptr;
    // A level plays without an object that names missing content (one error
    // each); content that is broken otherwise gives no level.
    const std::string resourcePath = Helper::TemplateLoader::ToResourcePath(path);
    const std::string where = CatalogueEntry(levelKey) + ": its levelPath \"" + Engine::Log::Printable(path) + "\"";
    if (resourcePath.empty()) {
        Engine::Log::Error(where + " names no template");
        return nullptr;
    }
    try {
        // What is returned at the end is the Level on the template's root, not an instance placed
        // in a scene. Only a ContentError is turned into null; other exceptions pass on to the
        // caller.
        Engine::GameObject* root = Engine::LoadTemplateSkippingBrokenObjects(resourcePath);
        if (root == nullptr) {
            Engine::Log::Error(where + " names a template that is not there (templates/" +
                               Engine::Log::Printable(resourcePath) + ".json)");
            return nullptr;
        }
        Level* level = root->GetComponent<Level>();
        if (level == nullptr) Engine::Log::Error(where + " names a template that is no level (its root has no Level)");
        return level;
    } catch (const Engine::ContentError& e) {
        Engine::Log::Error(where + ": the level could not be loaded: " + e.what());
        return nullptr;
    }
}

namespace {

std::map<std::string, Engine::Ref<Level>>& CachedLevels() {
    static std::map<std::string, Engine::Ref<Level>> cachedLevels;
    // A function's static is initialised once, so the clearing function is registered on the first
    // call and not again.
    static const bool registered = Engine::StaticReset::Register([] { cachedLevels.clear(); });
    (void)registered;
    return cachedLevels;
}

}  // namespace

Level* AllLevelsSettings::LoadLevelCached(const std::string& levelKey) {
    // The subscript creates an empty entry for a new key. References into a std::map survive later
    // insertions, so this one stays usable even if loading adds other keys.
    Engine::Ref<Level>& cached = CachedLevels()[levelKey];
    // Loads when the entry is new, when its level has been destroyed or when an earlier load
    // failed. A failure is therefore not remembered, and the next call tries again and logs again.
    if (cached.Get() == nullptr) cached = Engine::Ref<Level>(LoadLevel(levelKey));
    return cached.Get();
}

// Goes past the cache, so each call runs the whole load.
Level* LevelLink::GetLevelTemplate() const { return AllLevelsSettings::LoadLevel(levelKey); }

}  // namespace Level
