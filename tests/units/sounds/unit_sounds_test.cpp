// The unit sound components, the player's haptics and the head point:
// units built by code over a sound manager of test clips; hits, heals,
// kills, animation states, enemies coming near and moves are raised on
// the unit's own events, as the unit's components raise them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "core/haptics/haptic_settings.hpp"
#include "core/sound/foot_steps_tracker.hpp"
#include "core/sound/sound_test_support.hpp"
#include "platform/device/haptics.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "units/animation_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/healable_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/notification_transform_unit_component.hpp"
#include "units/sounds/building_sound_unit_component.hpp"
#include "units/sounds/character_sound_unit_component.hpp"
#include "units/sounds/enemy_sound_unit_component.hpp"
#include "units/sounds/foot_steps_area.hpp"
#include "units/sounds/player_haptic_unit_component.hpp"
#include "units/sounds/player_sound_unit_component.hpp"
#include "units/sounds/speed_based_switch_sound_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Engine::GameObject;
using Testing::UnitBuilder;
using Units::AnimationType;
using Units::DamageableInfo;
using Units::ModificatorType;
using Units::PlayerEntranceLoopSoundController;

// Drives the unit sound, haptic and notification components by raising the events they listen to,
// then reads the result from the active clips, the loop controllers' CanPlay state or the presets
// played. The fixture registers the clips first, then publishes a container bound to the sound
// manager, which has to be in place before any unit is built. Voiced assembles a zombie around one
// sound component, and its setup callback assigns the keys before Spawn, because the subscriptions
// are chosen from them. Loops are judged by CanPlay alone, since no player stands in their trigger
// to make them audible.
class UnitSoundsTest : public Testing::SoundManagerTest {
protected:
    // The base set-up has to come first: Entry and Manager, used right after it, belong to it.
    void SetUp() override {
        SoundManagerTest::SetUp();
        // Thirty seconds outlasts every test here (the longest steps half a second), so no sound
        // ends by itself and ActiveClips lists everything that was started.
        for (const char* key : {"ouch", "heal", "death", "roar", "step", "grass", "stone", "bang"}) Entry(key, 30);
        container.Bind<SoundManager>().FromInstance(&Manager());
        Core::GameExtensions::SetContainer(&container);
    }
    // The published pointer refers to a member of this fixture, so it is cleared while the
    // container still exists; left set, it would dangle once the fixture is gone.
    void TearDown() override {
        Core::GameExtensions::SetContainer(nullptr);
        SoundManagerTest::TearDown();
    }

    // A loop controller switched on, as authored.
    PlayerEntranceLoopSoundController* Loop(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // The object stays inactive until its trigger and key are set, so that activation finds a
        // complete controller.
        go->SetActive(false);
        go->AddComponent<Engine::SphereCollider>()->isTrigger = true;
        auto* loop = go->AddComponent<PlayerEntranceLoopSoundController>();
        loop->sound = SoundKey("roar");
        go->SetActive(true);
        return loop;
    }
    // The damage is the same in each hit, so a test's outcome depends on the modificator and the
    // owner only. Without an owner the hit counts as coming from someone else.
    static DamageableInfo Hit(ModificatorType modificator, Units::BaseObject* owner = nullptr) {
        DamageableInfo info;
        info.damage = 5;
        info.modificatorType = modificator;
        info.owner = owner;
        return info;
    }
    // Goes through the unit's own Kill instead of raising OnUnitKilled by hand, so a following
    // Respawn acts on a unit that really died.
    static void Kill(Units::BaseObject* unit) { unit->Kill("test", nullptr, DamageableInfo()); }

    Engine::DI::DiContainer container;
};

// A zombie with a damageable, a healable, an animation component and the
// sound component of type T.
template <class T>
struct Voiced {
    // The setup runs after the component is added and before Spawn. A key assigned after Spawn
    // would come too late for the subscriptions made there.
    explicit Voiced(const std::function<void(T&)>& setup) : builder("Zombie") {
        damageable = builder.template Add<Units::DamageableUnitComponent>();
        healable = builder.template Add<Units::HealableUnitComponent>();
        animation = builder.template Add<Units::AnimationUnitComponent>();
        sounds = builder.template Add<T>();
        setup(*sounds);
        builder.Spawn();
    }
    Units::Enemy* Unit() { return builder.unit; }

    // Kept for its unit and gameObject. The raw pointers below point into that object and are dead
    // as soon as a test destroys it.
    UnitBuilder<Units::Enemy> builder;
    Units::DamageableUnitComponent* damageable = nullptr;
    Units::HealableUnitComponent* healable = nullptr;
    Units::AnimationUnitComponent* animation = nullptr;
    T* sounds = nullptr;
};

// The table separates the two conditions: five hits without an owner vary the modificator, and the
// last repeats the plain hit with the unit itself as owner, which alone silences it.
TEST_F(UnitSoundsTest, TakeDamageSoundsComeFromPlainAndStunHitsOfOthersOnly) {
    struct Case {
        const char* name;
        ModificatorType modificator;
        bool bySelf;
        bool sounds;
    };
    const Case cases[] = {
        {"plain", ModificatorType::None, false, true},         {"stun", ModificatorType::Stun, false, true},
        {"fire", ModificatorType::Fire, false, false},         {"electric", ModificatorType::Electric, false, false},
        {"bleeding", ModificatorType::Bleeding, false, false}, {"own plain hit", ModificatorType::None, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Voiced<Units::CharacterSoundUnitComponent> zombie(
            [](Units::CharacterSoundUnitComponent& s) { s.takeDamageSound = SoundKey("ouch"); });
        // Clips from earlier cases may still be active, so each case compares against its own
        // starting count.
        const int before = ActiveCount();
        zombie.damageable->OnHit.Raise(Hit(c.modificator, c.bySelf ? zombie.Unit() : nullptr));
        EXPECT_EQ(ActiveCount() - before, c.sounds ? 1 : 0);
        // Ends this round's zombie before the next is built; nothing in the struct may be used
        // after this.
        Engine::DestroyImmediate(zombie.builder.gameObject);
    }
}

TEST_F(UnitSoundsTest, AnEmptyKeyListensToNothingAndHealsAndKillsPlayTheirKeys) {
    Voiced<Units::CharacterSoundUnitComponent> zombie([](Units::CharacterSoundUnitComponent& s) {
        // The key "none" counts as no key at all, which the missing subscription below shows.
        s.takeDamageSound = SoundKey("none");
        s.healSound = SoundKey("heal");
        s.deathSoundKey = SoundKey("death");
    });
    EXPECT_EQ(zombie.damageable->OnHit.Count(), 0u) << "no key: no subscription";
    zombie.damageable->OnHit.Raise(Hit(ModificatorType::None));
    EXPECT_EQ(ActiveCount(), 0);

    // The heal goes through AddHealth, so the component itself decides whether there is anything
    // to report. The zero heal further down adds no second "heal" to the final list.
    zombie.healable->AddHealth(10);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"heal"}));
    zombie.healable->AddHealth(0);  // no heal, no sound
    Kill(zombie.Unit());
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"heal", "death"}));
}

TEST_F(UnitSoundsTest, StateLoopsRunUntilTheNextStateAndThoseThatAskStopWhenAnEnemyComesNear) {
    auto* idleLoop = Loop("IdleLoop");
    auto* walkLoop = Loop("WalkLoop");
    // In these entries the first value picks the loop over the single sound, the third asks for a
    // stop when an enemy comes near, and the key serves the entry without a loop.
    Voiced<Units::CharacterSoundUnitComponent> zombie([&](Units::CharacterSoundUnitComponent& s) {
        s.enterStateSounds[AnimationType::Default] = {true, idleLoop, true, SoundKey()};
        s.enterStateSounds[AnimationType::PickingWeapon] = {true, walkLoop, false, SoundKey()};
        s.enterStateSounds[AnimationType::Attacking] = {false, nullptr, false, SoundKey("bang")};
    });
    // Nothing in the test switched them off: a fresh controller may play, so it was the spawn of
    // the sound component that did it.
    EXPECT_FALSE(idleLoop->CanPlay()) << "loops start switched off";
    EXPECT_FALSE(walkLoop->CanPlay());
    auto& states = zombie.animation->OnAnimationStateChanged;
    auto& enemyNear = zombie.Unit()->OnAnyEnemyNear;

    states.Raise(AnimationType::Default);
    EXPECT_TRUE(idleLoop->CanPlay());
    EXPECT_EQ(zombie.sounds->CurrentStateLoopSoundController(), idleLoop);
    enemyNear.Raise(false);  // any raise stops it, whatever its value
    EXPECT_FALSE(idleLoop->CanPlay());
    EXPECT_EQ(zombie.sounds->CurrentStateLoopSoundController(), nullptr);
    // The subscription lives only as long as the loop that asked for it. If it stayed, each later
    // Default state would add another.
    EXPECT_EQ(enemyNear.Count(), 0u) << "its enemy-near subscription ended with it";

    states.Raise(AnimationType::PickingWeapon);  // a later state starts another loop
    EXPECT_TRUE(walkLoop->CanPlay());
    // Walking has enemy-near switched off in its entry, so this raise finds nobody who would stop
    // the loop.
    enemyNear.Raise(true);
    EXPECT_TRUE(walkLoop->CanPlay()) << "this entry does not ask to stop";
    states.Raise(AnimationType::Attacking);  // a single sound ends the loop
    EXPECT_FALSE(walkLoop->CanPlay());
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"bang"}));

    // Starts the idle loop again together with its enemy-near subscription, so the kill has both
    // to clean up.
    states.Raise(AnimationType::Default);
    Kill(zombie.Unit());
    EXPECT_FALSE(idleLoop->CanPlay()) << "the kill stops the state loop";
    EXPECT_EQ(enemyNear.Count(), 0u);
}

TEST_F(UnitSoundsTest, AnEnemysPresenceLoopsStopAtItsDeathAndComeBackOnRespawn) {
    auto* main = Loop("Presence");
    auto* extra = Loop("Extra");
    // Both are switched off beforehand, so finding them on after Spawn proves that the component
    // did it.
    main->SetCanPlay(false);
    extra->SetCanPlay(false);
    Voiced<Units::EnemySoundUnitComponent> zombie([&](Units::EnemySoundUnitComponent& s) {
        s.playerEntranceLoopSoundController = main;
        s.additionalPlayerEntranceLoopSoundControllers = {extra};
    });
    EXPECT_TRUE(main->CanPlay());
    EXPECT_TRUE(extra->CanPlay());
    // Other components may listen to the kill as well, so the count is taken as a baseline rather
    // than expected to be one.
    const std::size_t killHandlers = zombie.Unit()->OnUnitKilled.Count();
    // Two rounds show that death and respawn can repeat. If the extra Respawn subscribed again,
    // the handler count would be one too high after the first round and would keep growing.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Kill(zombie.Unit());
        EXPECT_FALSE(main->CanPlay());
        EXPECT_FALSE(extra->CanPlay());
        zombie.Unit()->Respawn();
        zombie.Unit()->Respawn();  // a second respawn does not follow the death twice
        EXPECT_TRUE(main->CanPlay());
        EXPECT_TRUE(extra->CanPlay());
        EXPECT_EQ(zombie.Unit()->OnUnitKilled.Count(), killHandlers);
    }
}

// Unlike a character, a building sounds on the attempt to deal damage, and fire counts as much as
// a plain hit. Both clips are still active at the end, hence two equal entries.
TEST_F(UnitSoundsTest, BuildingHitsSoundOnEveryAttempt) {
    UnitBuilder<Testing::PlainUnit> builder("Fence");
    auto* damageable = builder.Add<Units::DamageableUnitComponent>();
    builder.Add<Units::BuildingSoundUnitComponent>()->hitSoundKey = SoundKey("bang");
    builder.Spawn();
    damageable->OnTryDealDamage.Raise(Hit(ModificatorType::Fire));
    damageable->OnTryDealDamage.Raise(Hit(ModificatorType::None));
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"bang", "bang"}));
}

TEST_F(UnitSoundsTest, FootstepsFollowTheLastAreaEnteredAndAreSilentWhileStanding) {
    UnitBuilder<Units::MainCharacter> builder("Player");
    // The tracker is added to the object directly, as it is no unit component, and is handed to
    // the sounds before Spawn.
    auto* tracker = builder.gameObject->AddComponent<Core::Sounds::FootStepsTracker>();
    auto* sounds = builder.Add<Units::PlayerSoundUnitComponent>();
    sounds->footStepsSound = SoundKey("step");
    sounds->footStepsTracker = tracker;
    builder.Spawn();
    auto area = [](const std::string& key) {
        // These areas have no collider or entrance tracker: the test calls the add and remove
        // methods itself, so only the bookkeeping of the list is under test.
        auto* a = GameObject::Create("Area")->AddComponent<Units::FootStepsArea>();
        a->footStepSurfaceSoundKey = SoundKey(key);
        return a;
    };
    Units::FootStepsArea* grass = area("grass");
    Units::FootStepsArea* stone = area("stone");

    sounds->AddFootStepsSoundArea(grass);
    sounds->AddFootStepsSoundArea(stone);
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "stone") << "entering an area takes its surface";
    // The list stays grass, stone. Were grass moved to the end, the surface would change although
    // the player entered nothing new.
    sounds->AddFootStepsSoundArea(grass);  // listed already: nothing
    EXPECT_EQ(sounds->FootStepsAreasCount(), 2);
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "stone");
    // Removing an area that is not the last leaves the current surface alone; once the list is
    // empty, the sound falls back to footStepsSound.
    sounds->RemoveFootStepsSoundArea(grass);
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "stone");
    sounds->RemoveFootStepsSoundArea(grass);  // not listed: nothing
    sounds->RemoveFootStepsSoundArea(stone);
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "step");

    sounds->AddFootStepsSoundArea(grass);
    tracker->OnFootStep.Raise();
    EXPECT_EQ(ActiveCount(), 0) << "a standing player makes no steps";
    // The request alone makes the player count as moving; no frame has to pass before the next
    // step sounds.
    builder.unit->SetTargetMoveDirection({1, 0, 0});
    tracker->OnFootStep.Raise();
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"grass"}));

    // Respawn empties the list although grass was never removed, so a player put elsewhere does
    // not keep the old surface.
    builder.unit->Respawn();
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "step");
    EXPECT_EQ(sounds->FootStepsAreasCount(), 0);
    // A surface can also be set without any area; the revert then returns to the default.
    sounds->ChangeFootStepSound(SoundKey("stone"));
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "stone");
    sounds->RevertFootStepSound();
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "step");
}

TEST_F(UnitSoundsTest, TheSpeedSwitchKeepsExactlyOneLoopOn) {
    auto* fast = Loop("Fast");
    auto* slow = Loop("Slow");
    UnitBuilder<Units::Enemy> builder("Runner");
    auto* speed = builder.Add<Units::SpeedBasedSwitchSoundUnitComponent>();
    speed->speedToChangeSound = 2;
    speed->greaterEqualSpeedController = fast;
    speed->lessSpeedController = slow;
    builder.Spawn();
    // One frame sets the frame time to 0.02, by which the displacements raised below are divided.
    StepFrames(1, 0.02f);
    struct Case {
        float displacement;
        bool isFast;
    };
    // With a 0.02 frame, 0.05 gives speed 2.5, 0.01 gives 0.5 and 0.04 gives exactly 2, which
    // equals the threshold and so counts as fast. The order alternates, so each case has to switch
    // both loops.
    for (const Case c : {Case{0.05f, true}, Case{0.01f, false}, Case{0.04f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.displacement);
        builder.unit->OnMove.Raise(glm::vec3(c.displacement, 0, 0));
        EXPECT_EQ(fast->CanPlay(), c.isFast);
        EXPECT_EQ(slow->CanPlay(), !c.isFast);
    }
    // Plain division would make 0 / 0 a NaN, which fails every comparison and would count as slow;
    // the result is infinity instead.
    EXPECT_TRUE(std::isinf(Units::SpeedBasedSwitchSoundUnitComponent::SpeedOf({0, 0, 0}, 0)))
        << "a frame of no duration counts as fast";
}

TEST_F(UnitSoundsTest, ThePlayerFeelsItsHitsAndItsDeath) {
    UnitBuilder<Units::MainCharacter> builder("Player");
    auto* damageable = builder.Add<Units::DamageableUnitComponent>();
    builder.Add<Units::PlayerHapticUnitComponent>();
    builder.Spawn();
    damageable->OnHit.Raise(Hit(ModificatorType::None));
    StepFrames(1, 0.5f);
    Kill(builder.unit);
    // The list is compared in order, so it also shows that the hit was felt once and that the kill
    // added only the death preset.
    EXPECT_EQ(Engine::Haptics::PlayedPresets(),
              (std::vector<Engine::HapticPresetType>{Haptics::HapticSettings::PlayerHitHaptic(),
                                                     Haptics::HapticSettings::PlayerDeathHaptic()}));
    // Guards the comparison above: two None presets would prove nothing.
    EXPECT_NE(Haptics::HapticSettings::PlayerHitHaptic(), Engine::HapticPresetType::None);
}

// Covers the three outcomes: the unit's own transform when it has no such component, the assigned
// head point when it has one, and null for a null unit.
TEST_F(UnitSoundsTest, NoticesHangOnTheHeadPointElseOnTheUnit) {
    UnitBuilder<Testing::PlainUnit> plain("Survivor");
    plain.Spawn();
    EXPECT_EQ(Units::NotificationTransformUnitComponent::HeadNotificationTransformOf(plain.unit),
              plain.unit->Transform());
    UnitBuilder<Testing::PlainUnit> headed("Trader");
    Engine::Transform* head = headed.AddChild("Head");
    headed.Add<Units::NotificationTransformUnitComponent>()->headNotificationTransform = head;
    headed.Spawn();
    EXPECT_EQ(Units::NotificationTransformUnitComponent::HeadNotificationTransformOf(headed.unit), head);
    EXPECT_EQ(Units::NotificationTransformUnitComponent::HeadNotificationTransformOf(nullptr), nullptr);
}

}  // namespace
