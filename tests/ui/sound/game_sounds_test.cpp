/*
 * Checks which background music plays, when sounds pause or stop, how a remote setting mutes the
 * game, and when a button clicks. The music tests follow one path: choose the active scene and
 * level, let a lazy getter build the factory, raise the loader's or level manager's event by hand,
 * step time, then read clip names and volumes. Scenes, events, preferences, level data and the
 * extension container are reached through static calls, so a test has to put them in place before
 * it builds the object that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "core/game/sound_factory.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/runtime/sound/game_sounds_controller.hpp"
#include "core/runtime/sound/sound_button.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "core/sound/game_sounds_config.hpp"
#include "core/sound/sound_test_support.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/remote_config.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "persistence/prefs/common_prefs.hpp"
#include "platform/di/container.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace {

using Core::SceneLoader;
using Core::SceneType;
using Core::Sounds::GameSoundsConfig;
using Core::Sounds::GameSoundsController;
using Core::Sounds::SoundFactory;

// A sound manager with the game's music keys (each 30 s) and a sound
// factory over it. The scenes are the game's build list; the test chooses
// which one is active before it makes its objects.
class GameSoundsTest : public Testing::SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        for (const char* key : {"map_music", "level_music", "battle_music", "other_music"})
            Entry(key, 30, [](SoundConfig& c) {
                c.soundType = SoundType::Music;
                c.loop = true;
                // Both ends of the range are equal, so the target volume is exactly 0.8 and the
                // fade tests can compare against it.
                c.volumeRange = {0.8f, 0.8f};
            });
        // Only the map and battle keys go into the config. The factory has to find level_music
        // through the location data registered below.
        gameSounds = std::make_unique<GameSoundsConfig>();
        gameSounds->mapSceneMusic = SoundKey("map_music");
        gameSounds->baseBattleMusic = SoundKey("battle_music");
        Engine::SceneManager::SetBuildScenes({"Boot", "Map", "Game", "Base", "Cartoon"});
        // The sample level lies in the Hospital, whose music is level_music.
        WorldMap::LevelLocationsInfo location;
        location.locationType = WorldMap::LocationType::Hospital;
        Level::LevelInfo level;
        // This key ties the pieces together: MakeLevel uses it by default, while a key missing
        // from the list, such as "unknown_level", belongs to no location.
        level.levelLink.levelKey = "shop_01";
        location.levelsInfos.levels.push_back(level);
        WorldMap::LevelLocationsDataHandler::Initialize({location});
    }

    // Activates the scene through the engine, not through the loader, so a test that needs the
    // loader's event raises it itself. The index is dereferenced unchecked: pass only scene types
    // that have one.
    void EnterScene(SceneType type) {
        Engine::SceneManager::ActivateBuilt(*SceneLoader::SceneIndex(type), {}, Engine::LoadSceneMode::Single);
    }
    // The sound manager, kept across scene loads as the game keeps it.
    SoundManager& KeptManager() {
        // A load in Single mode destroys ordinary objects. Without this mark, the manager and the
        // wrappers a test still points to would go with the old scene.
        Engine::SceneManager::DontDestroyOnLoad(Manager().gameObject());
        return Manager();
    }
    // Built on the first call and reused until reset. Initialize picks the music for the scene and
    // level present at that moment, so a test enters the scene and makes the level before anything
    // calls this.
    SoundFactory& Factory() {
        if (!factory) {
            factory = std::make_unique<SoundFactory>(gameSounds.get());
            factory->Create(&KeptManager());
            factory->Initialize();
        }
        return *factory;
    }
    // Goes through Factory(), so even reading the current music builds the factory when there is
    // none.
    Core::Sounds::BackgroundMusicController& Music() { return *Factory().BackgroundMusicController(); }
    // Gives the clip's name, or "-" both when there is no current wrapper and when the wrapper has
    // no clip.
    std::string CurrentMusic() {
        auto* w = Music().CurrentMusicWrapper();
        return w != nullptr && w->Clip() != nullptr ? w->Clip()->name() : "-";
    }
    // A level manager whose current level is the sample level.
    Level::Level* MakeLevel(const std::string& key = "shop_01") {
        auto* manager = Engine::GameObject::Create("LevelManager")->AddComponent<Level::BaseLevelManager>();
        auto* level = Engine::GameObject::Create("Level")->AddComponent<Level::Level>();
        // The key is set before the manager receives the level. Tests that want the creation event
        // raise it with the returned pointer.
        level->levelKey = key;
        manager->SetCurrentLevel(level);
        return level;
    }
    void TearDown() override {
        // The factory was given raw pointers to the manager and the config, so it goes before the
        // base class tears down.
        factory.reset();
        SoundManagerTest::TearDown();
    }

    std::unique_ptr<GameSoundsConfig> gameSounds;
    std::unique_ptr<SoundFactory> factory;
};

// ---------------------------------------------------------------- background music

TEST_F(GameSoundsTest, EnteringTheMapFadesTheMapMusicInOverThreeSeconds) {
    // The Game scene without a level has no music of its own, which gives the test a silent start.
    EnterScene(SceneType::Game);
    Factory();
    EXPECT_EQ(CurrentMusic(), "-");
    // The active scene is still Game here. The music follows the scene type carried by the event,
    // which comes before the scene itself changes.
    SceneLoader::OnNewSceneStartLoading().Raise(SceneType::Map);
    ASSERT_EQ(CurrentMusic(), "map_music");
    auto* music = Music().CurrentMusicWrapper();
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    // Halfway through a 3 s fade to 0.8, an even rise would stand near 0.4. The wide bounds check
    // that the fade is under way without fixing its curve.
    StepSeconds(1.5);
    EXPECT_GT(music->Volume(), 0.2f);  // on its way up
    EXPECT_LT(music->Volume(), 0.75f);
    // 1.5 s and 2 s make 3.5 s, past the end of the fade, so the full volume can be compared
    // exactly.
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(music->Volume(), 0.8f);
}

TEST_F(GameSoundsTest, StartingInAPresentSceneTakesItsMusic) {
    struct Case {
        SceneType scene;
        bool withLevel;
        const char* music;
    };
    const Case cases[] = {
        {SceneType::Map, false, "map_music"},
        {SceneType::Game, true, "level_music"},
        {SceneType::Game, false, "-"},
        {SceneType::Cartoon, false, "-"},
    };
    for (const Case& c : cases) {
        // The factory goes before the manager it was created over, and both before the scene
        // changes, so each row starts anew. The CurrentMusic() call further down then builds the
        // factory in the scene just entered.
        factory.reset();
        manager.Reset();
        EnterScene(c.scene);
        if (c.withLevel) MakeLevel();
        EXPECT_EQ(CurrentMusic(), c.music) << static_cast<int>(c.scene);
    }
}

TEST_F(GameSoundsTest, ALevelTakesItsLocationsMusicAndFadesTheOldOneOut) {
    EnterScene(SceneType::Map);
    Factory();
    // Keeps the wrapper itself, because CurrentMusicWrapper() moves on to the level's track while
    // this one is still fading.
    auto* mapMusic = Music().CurrentMusicWrapper();
    ASSERT_NE(mapMusic, nullptr);
    // Lets the map music finish its fade-in, so that the fade-out starts from the full 0.8.
    StepSeconds(3.5);
    EnterScene(SceneType::Game);  // the kept sound manager and its sounds stay
    Level::BaseLevelManager::OnLevelCreated().Raise(MakeLevel());
    EXPECT_EQ(CurrentMusic(), "level_music");
    StepSeconds(1.5);
    EXPECT_GT(mapMusic->Volume(), 0.05f);  // fading out
    EXPECT_LT(mapMusic->Volume(), 0.6f);
    StepSeconds(2.0);
    // 3.5 s after the change, the map music is gone from the active sounds, not merely turned down
    // to zero.
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"level_music"}));

    // A level of no location leaves the music as it is.
    Level::BaseLevelManager::OnLevelCreated().Raise(MakeLevel("unknown_level"));
    EXPECT_EQ(CurrentMusic(), "level_music");
}

TEST_F(GameSoundsTest, TheBattleTrackHoldsLevelMusicOffAndItsEndRestoresIt) {
    EnterScene(SceneType::PlayerBase);
    MakeLevel();
    Factory();
    ASSERT_EQ(CurrentMusic(), "level_music");
    Music().TryPlayBaseBattleMusic();
    EXPECT_TRUE(Music().IsBaseBattleMusicPlaying());
    EXPECT_EQ(CurrentMusic(), "battle_music");
    // Comparing wrappers shows that the second call left the running track alone; the clip name
    // would be the same after a restart too.
    auto* battle = Music().CurrentMusicWrapper();
    Music().TryPlayBaseBattleMusic();  // already playing: no restart
    EXPECT_EQ(Music().CurrentMusicWrapper(), battle);
    // A created level would normally bring in its location's music, but the battle track keeps its
    // place until it is stopped.
    Level::BaseLevelManager::OnLevelCreated().Raise(MakeLevel());
    EXPECT_EQ(CurrentMusic(), "battle_music");
    Music().TryStopBaseBattleMusic();
    EXPECT_FALSE(Music().IsBaseBattleMusicPlaying());
    EXPECT_EQ(CurrentMusic(), "level_music");
}

TEST_F(GameSoundsTest, TheBattleTrackPlaysOnlyOnTheBaseAndASceneLoadEndsIt) {
    EnterScene(SceneType::Game);
    MakeLevel();
    Factory();
    // The request is refused because the active scene is Game, and the level's music plays on.
    Music().TryPlayBaseBattleMusic();
    EXPECT_FALSE(Music().IsBaseBattleMusicPlaying());
    EXPECT_EQ(CurrentMusic(), "level_music");

    // The same factory is kept while the scene changes under it, so the next request is judged by
    // the scene active at the time of the call.
    EnterScene(SceneType::PlayerBase);
    Music().TryPlayBaseBattleMusic();
    ASSERT_TRUE(Music().IsBaseBattleMusicPlaying());
    SceneLoader::OnNewSceneStartLoading().Raise(SceneType::Map);
    EXPECT_FALSE(Music().IsBaseBattleMusicPlaying());
    EXPECT_EQ(CurrentMusic(), "map_music");
}

TEST_F(GameSoundsTest, DisposeStopsFollowingTheEvents) {
    EnterScene(SceneType::Game);
    Factory().Dispose();
    SceneLoader::OnNewSceneStartLoading().Raise(SceneType::Map);
    // This level has a location with music, so the silence below comes from the ended subscription
    // and not from a level without a track.
    Level::BaseLevelManager::OnLevelCreated().Raise(MakeLevel());
    EXPECT_EQ(CurrentMusic(), "-");
    factory.reset();  // destroyed after Dispose: nothing is left subscribed
    SceneLoader::OnNewSceneStartLoading().Raise(SceneType::Map);
    // Counts active sounds instead of calling CurrentMusic(), which would build a new factory and
    // start following the events again.
    EXPECT_EQ(ActiveCount(), 0);
}

// ---------------------------------------------------------------- remote silence

TEST_F(GameSoundsTest, TheRemoteSwitchSilencesTheGameAndSavesIt) {
    struct Case {
        bool hasRecord;   // the SDK holds a remote record
        int remoteValue;  // its "is_sounds_enabled"
        bool expectedOn;
    };
    // A missing record counts as switched off, just like a record with 0; only the record with 1
    // leaves music and sound on.
    for (const Case c : {Case{false, 0, false}, Case{true, 1, true}, Case{true, 0, false}}) {
        factory.reset();
        // Each row starts with both preferences on, because a silencing row saves them as off and
        // the next row would inherit that.
        Persistence::CommonPrefs::SetIsSoundEnabled(true);
        Persistence::CommonPrefs::SetIsMusicEnabled(true);
        manager.Reset();
        NuvoKit::NuvoKitSdk::SetGameConfig(std::nullopt);
        if (c.hasRecord)
            Testing::ChangeRemoteConfig(
                [&](NuvoKit::NuvoKitGameConfig& config) { config.is_sounds_enabled = c.remoteValue; });
        Factory();
        // The failure label joins the two inputs: "10" means a record is present and its value is
        // 0.
        EXPECT_EQ(Manager().IsMusicEnabled(), c.expectedOn) << c.hasRecord << c.remoteValue;
        EXPECT_EQ(Manager().IsSoundEnabled(), c.expectedOn) << c.hasRecord << c.remoteValue;
        EXPECT_EQ(Persistence::CommonPrefs::IsMusicEnabled(), c.expectedOn);
        EXPECT_EQ(Persistence::CommonPrefs::IsSoundEnabled(), c.expectedOn);
    }
}

// ---------------------------------------------------------------- the controller

class GameSoundsControllerTest : public GameSoundsTest {
protected:
    GameSoundsController& Controller() {
        // The Ref turns false once its object is destroyed, so a later call would make a new
        // controller. The manager is handed over by setter here; the installer test below leaves
        // that to the container.
        if (!controller) {
            auto* go = Engine::GameObject::Create("GameSoundsController");
            controller = go->AddComponent<GameSoundsController>();
            controller->SetSoundManager(&Manager());
        }
        return *controller;
    }
    Engine::Ref<GameSoundsController> controller;
};

TEST_F(GameSoundsControllerTest, TheUpdateLockPausesOnlySoundsThatCannotPlayOnPauseAndNeverMusic) {
    Entry("loop_no_pause", 30, [](SoundConfig& c) {
        c.loop = true;
        c.canPlayOnGamePaused = false;
    });
    // Leaves canPlayOnGamePaused at its default, which lets the sound run on under the lock.
    Entry("loop_on_pause", 30, [](SoundConfig& c) { c.loop = true; });
    // Carries the same flag as the first loop but is of type Music, which shows that the type
    // outweighs the flag.
    Entry("music_no_pause", 30, [](SoundConfig& c) {
        c.soundType = SoundType::Music;
        c.loop = true;
        c.canPlayOnGamePaused = false;
    });
    Controller();
    AudioSourceWrapper* paused = Play("loop_no_pause");
    AudioSourceWrapper* kept = Play("loop_on_pause");
    AudioSourceWrapper* music = Play("music_no_pause");
    StepFrames(1);
    // The fixture itself is the owner of the lock, so the unlock below has to pass the same
    // pointer.
    Core::UpdateManager::Instance()->LockUpdate(this);
    EXPECT_TRUE(Manager().IsGamePaused());
    EXPECT_TRUE(paused->IsPaused());
    // Looks at the engine's source as well as the wrapper's flag, so a pause that only set the
    // flag would be noticed.
    EXPECT_FALSE(paused->source->isPlaying());
    EXPECT_FALSE(kept->IsPaused());
    EXPECT_FALSE(music->IsPaused());
    EXPECT_TRUE(music->source->isPlaying());
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EXPECT_FALSE(Manager().IsGamePaused());
    EXPECT_FALSE(paused->IsPaused());
    EXPECT_TRUE(paused->source->isPlaying());
}

TEST_F(GameSoundsControllerTest, BecomingActiveWhileLockedPausesAtOnceAndInactiveStopsFollowing) {
    Entry("loop_no_pause", 30, [](SoundConfig& c) {
        c.loop = true;
        c.canPlayOnGamePaused = false;
    });
    AudioSourceWrapper* sound = Play("loop_no_pause");
    Core::UpdateManager::Instance()->LockUpdate(this);
    // The lock was taken before the controller existed, so no change of the lock reaches it. It
    // has to read the present state when it starts.
    Controller();
    EXPECT_TRUE(sound->IsPaused());
    EXPECT_TRUE(Manager().IsGamePaused());
    Controller().SetEnabled(false);
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EXPECT_TRUE(sound->IsPaused());  // not followed any more
    // A Map load stops every sound when the controller follows it. The one paused sound still
    // counts as active, so 1 shows that this event too was ignored.
    SceneLoader::OnNewSceneStartLoading().Raise(SceneType::Map);
    StepFrames(1);
    EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(GameSoundsControllerTest, OnlyGameBaseAndMapLoadsStopEverySound) {
    Entry("loop", 30, [](SoundConfig& c) { c.loop = true; });
    struct Case {
        SceneType scene;
        bool stops;
    };
    for (const Case c : {Case{SceneType::Game, true}, Case{SceneType::PlayerBase, true}, Case{SceneType::Map, true},
                         Case{SceneType::Cartoon, false}, Case{SceneType::None, false}}) {
        Controller();
        // Rows that stop nothing leave their two sounds playing; these are cleared here so that
        // each row counts only its own.
        Manager().StopAll();
        StepFrames(1);
        Play("loop");
        // Played by hand, so music is seen to stop as well. With no factory in this test, the
        // event starts no new track and the count falls to 0.
        Play("map_music");
        SceneLoader::OnNewSceneStartLoading().Raise(c.scene);
        StepFrames(1);
        EXPECT_EQ(ActiveCount(), c.stops ? 0 : 2) << static_cast<int>(c.scene);
    }
}

// The installer's order: the controller is made (and follows the loader)
// before the factory starts the music, so entering the map stops the old
// sounds and then starts the map music, which keeps playing.
TEST_F(GameSoundsControllerTest, WithTheInstallersOrderTheMapMusicSurvivesTheStop) {
    // Comes before Manager() is first called, since the manager is not marked here to survive a
    // Single load.
    EnterScene(SceneType::Game);
    Entry("loop", 30, [](SoundConfig& c) { c.loop = true; });
    Manager();
    auto* controllerTemplate =
        Engine::Resources::LoadTemplate("core/GameSoundsController")->GetComponent<GameSoundsController>();
    ASSERT_NE(controllerTemplate, nullptr);
    Engine::DI::DiContainer container;
    // The container's factory only borrows the config; the fixture owns it and outlives the
    // container.
    container.BindInterfacesAndSelfTo<SoundFactory>()
        .WithArguments(static_cast<const GameSoundsConfig*>(gameSounds.get()))
        .NonLazy();
    container.Bind<SoundManager>().FromInstance(&Manager());
    container.Bind<GameSoundsController>().FromComponentInNewPrefab(controllerTemplate).NonLazy();
    container.Start();
    Play("loop");
    SceneLoader::OnNewSceneStartLoading().Raise(SceneType::Map);
    StepFrames(2);
    // With the two handlers in the opposite order, the stop would take the new map music as well
    // and the list would be empty. ActiveClips() is read because CurrentMusic() would build a
    // second factory beside the container's.
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"map_music"}));
    container.Dispose();
}

// ---------------------------------------------------------------- the click sound

TEST_F(GameSoundsTest, ASoundButtonPlaysItsKeyOnEachClickUnlessTheKeyIsEmpty) {
    Entry("click", 0.1f);
    Engine::DI::DiContainer container;
    container.Bind<SoundManager>().FromInstance(&Manager());
    // The button is given only a key, so it finds the sound manager through this container.
    Core::GameExtensions::SetContainer(&container);
    struct Case {
        const char* key;
        int plays;
    };
    for (const Case c : {Case{"click", 2}, Case{"none", 0}, Case{"", 0}}) {
        Engine::GameObject* go = Engine::GameObject::Create("Button");
        // Kept inactive while it is put together, so the button component wakes with its key
        // already set.
        go->SetActive(false);
        auto* button = go->AddComponent<Engine::UI::Button>();
        go->AddComponent<Core::Sounds::SoundButton>()->clickSound = SoundKey(c.key);
        go->SetActive(true);
        // The backend's count runs on across the rows, so each row compares against its own
        // starting value.
        const int before = Backend().Count(Engine::AudioCallKind::Play, "click");
        button->Press();
        button->Press();
        EXPECT_EQ(Backend().Count(Engine::AudioCallKind::Play, "click") - before, c.plays) << c.key;
        Engine::DestroyImmediate(go);
    }
    // The extensions hold a pointer to a local container, so it is cleared before that container
    // goes out of scope.
    Core::GameExtensions::SetContainer(nullptr);
}

}  // namespace
