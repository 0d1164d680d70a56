#pragma once
// Level: the root component of a level template. The scene's level manager
// creates the template under itself, makes it its current level and calls
// Initialize with the player character's template; from then on the level
// owns that character, its saver and its ordered level controllers, which
// the rest of the game reaches through GetLevelController<T>.
//
// Initialize first builds the navigation mesh again over the scene, now
// holding the level's geometry, with the level's own navigation settings
// when it has them (the build time is logged), then runs, in
// this order (each step is written to the log):
//  1. the scene container's services are taken (Construct) and the remote
//     player difficulty is read;
//  2. the player character is made from the template at the start point
//     (playerPositionTransform; a template without one, or a start point
//     outside the world, is a content error and the level's own place is
//     used) under the level, set up as the playable character and made the
//     characters container's main character; from here on it is the units'
//     current level character. A level with static solid colliders whose
//     start point stands over none of them (nothing with an area lies
//     below it within START_GROUND_REACH, 100 m: a start below the floor,
//     a floor of size 0) logs one error naming the start point;
//  3. the level learns whether it is a sub-level and its parent from its
//     sub-levels controller (ILevelTeleportExits); a sub-level naming no
//     parent is a content error and is kept as a normal level;
//  4. the level saver is made over this level's record: a normal level's
//     under its own key, a sub-level's inside its parent's record
//     (level_record_storage.hpp);
//  5. every level controller is initialised, in list order (an empty entry
//     is a content error and is skipped);
//  6. a backpack lost in this level is placed again (at the start point
//     when its saved position does not lie in the level, with one error);
//  7. every level controller runs its after-initialisation step;
//  8. the story missions waiting for a scene load and the daily missions
//     (the application container's DailyMissionsManager, none without one)
//     start;
//  9. the character's death is followed;
// 10. the update loop is locked with the level as requester;
// 11. the scene's game camera follows the character, watches its camera
//     target and jumps to its place (a scene without a camera controller
//     moves no camera and gets none);
// 12. the death pointer window is shown through the scene's window manager
//     and the scene's death pointer is asked for over this level (the
//     doors into a sub-level of the death carry the lost backpack's
//     arrows);
// 13. the level's own update lock is released when loading has completed
//     (at once when there is no loading window or it is done). Only that
//     lock: a pausing window or a camera show that locked the loop during
//     loading keeps its own.
//
// Saved positions (IsPositionInLevel) place something only when they are
// finite, in the world (WorldLimits) and inside the level's box grown by
// SAVED_POSITION_MARGIN (2 m) on every side: the box of the navigation mesh
// the level built, else the box of its static solid colliders (a level
// with neither takes any position in the world).
//
// FinishLevel, and a collider of the main character entering the finish
// trigger (followed while the level is enabled), set IsFinished and raise
// OnLevelFinished, once: a level already finished ignores both, so the
// saves and completions that follow the event run once.
//
// The player's death: the failed mission is reported and OnPlayerDeath
// raised with the death position (the kill position of the character's
// death component, else its position). With limited revives the stored
// count ("revive_count_left") refills to the maximum once the reset time
// has passed since the stored reset ("last_reset_revive_time"); with none
// left the revive is refused at once, else the revive window is offered
// (NewReviveWindow with limited revives, else ReviveWindow) through the
// scene's window manager; a window that cannot be shown (no window manager,
// no template, one open already) refuses the revive at once. The decision
// raises OnPlayerDeathReviveWindowPreHided, then OnPlayerDeathReviveWindowHided;
// a paid revive takes one from the count (storing the reset time when the
// count was full), saves the weapon holster and restarts; a refusal shows
// the death window (NewDeathWindow while a reset timer runs; one that cannot
// be shown counts as closed at once) and clears the holster's saved
// weapons, and its closing raises OnPlayerDeathWindowHided and restarts.
// The restart reloads the game (SceneLoader::ReloadGame) and asks for the
// interstitial "ad_interstitial_death". A
// window that hides after its level was destroyed changes nothing.
//
// When the level object is destroyed it stops following its character and
// the loading window, lets go of its update lock if it still holds it (a
// level destroyed while loading must not leave the loop locked), raises
// OnDestroyEvent(level), then disposes its saver and the character's
// initializer.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "combat/physics/collision_checker.hpp"
#include "level/base_level_controller.hpp"
#include "level/model/i_saved_level.hpp"
#include "level/model/level_remote_info.hpp"
#include "level/model/level_save_info.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/bounds.hpp"
#include "units/main_character.hpp"
#include "units/unit_analytics.hpp"

namespace Engine {
class Collider;
}

namespace Inventory {
class IBackpackItem;
}

namespace Units {
class BaseObject;
class CharactersContainer;
class PlayableCharacterInitializer;
}  // namespace Units

namespace Level {

class ISaveKeyObject;
class LevelSaver;

class Level : public Engine::Behaviour, public Persistence::IAnalyticLevel, public ISavedLevel {
public:
    using BackpackItems = ISavedLevel::BackpackItems;
    static constexpr const char* DEATH_INTERSTITIAL = "ad_interstitial_death";
    static constexpr float SAVED_POSITION_MARGIN = 2.0f;
    static constexpr float START_GROUND_REACH = 100.0f;

    std::string oldLevelPathForFixLevelKey;
    std::string levelName;
    // The level's catalogue key; levels are compared by exact equality of it.
    std::string levelKey;
    std::vector<Engine::Ref<BaseLevelController>> levelControllers;
    // Where the player character starts, and its start rotation.
    Engine::Ref<Engine::Transform> playerPositionTransform;
    // The finish trigger, or none (the level then cannot be finished by
    // walking).
    Engine::Ref<CollisionChecker> finishLevelCollider;
    LevelSaveInfo levelSaveInfo;
    // The player character of the level (set when the level creates it).
    Engine::Ref<Units::MainCharacter> currentCharacter;

    Level();
    ~Level() override;

    const std::string& LevelKey() const override { return levelKey; }
    const std::string& Name() const { return levelName; }
    const std::string& OldLevelPathForFixLevelKey() const { return oldLevelPathForFixLevelKey; }
    Units::MainCharacter* CurrentCharacter() const override { return currentCharacter.Get(); }
    ILevelTeleportExits* TeleportExits() override;
    ILevelCheckPoints* CheckPoints() override;
    bool IsTutorialLevel() override;
    bool IsTestLevel() const override;
    bool IsPositionInLevel(const glm::vec3& position) override;
    // Where the player character starts: the start point, else the level's
    // own place.
    glm::vec3 StartPosition() const;
    CollisionChecker* FinishLevelCollider() const { return finishLevelCollider.Get(); }
    LevelSaver* GetLevelSaver() const { return levelSaver_.get(); }
    bool IsFinished() const { return isFinished_; }
    void SetIsFinished(bool value) { isFinished_ = value; }
    bool IsSubLevel() const { return isSubLevel_; }
    const PlayerDifficultyInfo& Difficulty() const { return playerDifficultyInfo_; }
    // The level's remote settings ("levels_difficulty"), or none when it has
    // none: looked up on first read and remembered once found. The level
    // keeps its own copy, so a later parse of the remote records leaves it
    // valid.
    const ::Level::LevelRemoteInfo* LevelRemoteInfo() const;

    Engine::Event<glm::vec3>& OnPlayerDeath() override { return onPlayerDeath_; }
    Engine::Event<>& OnLevelFinished() override { return onLevelFinished_; }
    Engine::Event<bool>& OnPlayerDeathReviveWindowPreHided() { return onReviveWindowPreHided_; }
    Engine::Event<bool, const BackpackItems&, glm::vec3>& OnPlayerDeathReviveWindowHided() override {
        return onReviveWindowHided_;
    }
    Engine::Event<>& OnPlayerDeathWindowHided() { return onDeathWindowHided_; }
    Engine::Event<Level*>& OnDestroyEvent() { return onDestroyEvent_; }

    // Takes the scene's characters container (none: the character is made
    // no one's main character).
    void Construct(Units::CharactersContainer* charactersContainer);
    // Launches the level (see above); once. A level without a character
    // template makes no character.
    void Initialize(const Units::MainCharacter* mainCharacterTemplate = nullptr);
    // The first level controller that is a T, in list order; none when the
    // level has none. A found controller is remembered under T; a miss is
    // not, so a later call looks again.
    template <class T>
    T* GetLevelController();
    void FinishLevel();

    // Authoring (the content tool, on a level template): FindAllEditor
    // lists every level controller under the level (inactive ones too) in
    // levelControllers, in tree order, lets each fill its authored lists
    // (FillAllEditor with the level's key), then checks the keys.
    // CheckLevelIndexesEditor gives every saved object under the level
    // (and every object of a keys container) whose key is empty or already
    // taken a new unique key, through one generator that has seen every
    // key first; the first holder of a key keeps it. It returns the objects
    // it gave a key, in tree order.
    void FindAllEditor();
    std::vector<ISaveKeyObject*> CheckLevelIndexesEditor();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The set-up of the level's player character, or none.
    Units::PlayableCharacterInitializer* MainCharacterInitializer() const { return mainCharacterInitializer_.get(); }

    // The level's objects controller: the first one on the level's object
    // or below it.
    const Persistence::IAnalyticLevelObjects* AnalyticLevelObjects() const override;
    // The player character as the death analytics see it; none without
    // one. The view lasts until the next call.
    const Persistence::IAnalyticCharacter* AnalyticCharacter() const override;

    BOOST_DESCRIBE_CLASS(Level, (),
                         (oldLevelPathForFixLevelKey, levelName, levelKey, levelControllers, playerPositionTransform,
                          finishLevelCollider, levelSaveInfo),
                         (), ())

private:
    void Log(const std::string& step) const;
    void RebuildNavigation() const;
    void CreateCharacter(const Units::MainCharacter* mainCharacterTemplate);
    void CheckStartGround(const glm::vec3& start) const;
    // The level's box (see IsPositionInLevel); false when it has none.
    bool LevelBounds(Engine::Bounds& bounds);
    // The saved position when it lies in the level, else the start point,
    // with one error naming what it places.
    glm::vec3 SavedPositionOrStart(const glm::vec3& saved, const std::string& what);
    void ReleaseUpdateLock();
    void FinishLevelCollider_OnTriggerEnter(Engine::Collider* other);
    void Character_OnUnitKilled(Units::BaseObject* unit, Units::BaseObject* killer);
    glm::vec3 DeathPosition() const;
    void ReviveDecided(bool isRevived, bool isFree);
    void DeathWindowHided();
    void Restart();
    void StopFollowing();

    Engine::Event<glm::vec3> onPlayerDeath_;
    Engine::Event<> onLevelFinished_;
    Engine::Event<bool> onReviveWindowPreHided_;
    Engine::Event<bool, const BackpackItems&, glm::vec3> onReviveWindowHided_;
    Engine::Event<> onDeathWindowHided_;
    Engine::Event<Level*> onDestroyEvent_;

    Units::CharactersContainer* charactersContainer_ = nullptr;
    PlayerDifficultyInfo playerDifficultyInfo_;
    mutable std::optional<::Level::LevelRemoteInfo> levelRemoteInfo_;
    mutable std::optional<Units::CharacterAnalytics> characterAnalytics_;
    std::unique_ptr<Units::PlayableCharacterInitializer> mainCharacterInitializer_;
    std::unique_ptr<LevelSaver> levelSaver_;
    std::map<std::type_index, Engine::Ref<BaseLevelController>> cachedLevelControllers_;
    Engine::Ref<CollisionChecker> followedFinishCollider_;
    Engine::Ref<Units::MainCharacter> followedCharacter_;
    Engine::Subscription loadingCompleted_;
    bool isFinished_ = false;
    bool isSubLevel_ = false;
    bool isInitialized_ = false;
    bool holdsUpdateLock_ = false;
    bool isDestroyed_ = false;
    bool hasLevelBounds_ = false;
    bool isLevelBoundsRead_ = false;
    Engine::Bounds levelBounds_;
};

template <class T>
T* Level::GetLevelController() {
    const auto cached = cachedLevelControllers_.find(std::type_index(typeid(T)));
    if (cached != cachedLevelControllers_.end()) return dynamic_cast<T*>(cached->second.Get());
    for (const Engine::Ref<BaseLevelController>& controller : levelControllers) {
        if (T* found = dynamic_cast<T*>(controller.Get())) {
            cachedLevelControllers_[std::type_index(typeid(T))] = controller;
            return found;
        }
    }
    return nullptr;
}

}  // namespace Level
