// The weapon's sounds over a sound manager of test clips (each clip named
// after its key): the keys each weapon event plays, the idle loop and its
// fades, the near-weapon loop while dropped, the shooting loop with its
// start and end sounds as enemies come and go, the jam while overheated,
// and what unequipping stops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/weapon_components/sound_weapon_component.hpp"
#include "combat/weapons/weapon_test_support.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_test_support.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "units/animation_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Combat::ShootingSoundInfo;
using Combat::SoundWeaponComponent;
using Names = std::vector<std::string>;

// Builds a minigun and a holder enemy without a real scene. A sound the weapon starts is seen
// through the names of the active clips, so each test compares keys in the order they began. The
// sound fields are plain members, and tests that need more than the common keys set them before
// Start or Hold.
class WeaponSoundsTest : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        // Each key used by a test needs an entry here first. Since a clip carries the name of its
        // key, the same strings serve as the expected names.
        for (const char* key : {"fire", "death_fire", "hit", "recharge", "overheat", "swing", "idle", "loop", "spin_up",
                                "spin_down", "jam", "near"})
            Entry(key, 30);
        container.Bind<SoundManager>().FromInstance(&Manager());
        // The extensions keep a pointer to a member of this fixture, so the manager is bound first
        // and TearDown takes the pointer back before the container is destroyed.
        Core::GameExtensions::SetContainer(&container);

        UnitBuilder<Units::Enemy> builder("Holder");
        animation = builder.Add<Units::AnimationUnitComponent>();
        holder = builder.Spawn();

        auto* object = Engine::GameObject::Create("Minigun");
        weapon = object->AddComponent<Combat::Weapon>();
        weapon->weaponKey = "weapon_test";
        attack = object->AddComponent<TestAttack>();
        weapon->attackComponent = attack;
        sounds = object->AddComponent<SoundWeaponComponent>();
        // The component is listed with the weapon as well as added to the object, since the
        // weapon's own events and equip calls have to reach it.
        weapon->weaponBaseComponents.emplace_back(sounds);
        sounds->startFireSound = SoundKey("fire");
        sounds->deathFireSound = SoundKey("death_fire");
        sounds->hitSound = SoundKey("hit");
        sounds->rechargeSound = SoundKey("recharge");
        sounds->overheatSound = SoundKey("overheat");
        // Only FirstHit has a key. SecondHit is left out, which gives the event table its silent
        // case.
        sounds->startAttackSoundByType = {{Units::AnimationAttackType::FirstHit, SoundKey("swing")}};
    }
    void TearDown() override {
        Core::GameExtensions::SetContainer(nullptr);
        SoundManagerTest::TearDown();
    }

    // Initialization comes before Execute, and Hold equips only after both, so the components are
    // set up when the holder arrives.
    void Start() {
        weapon->Initialize(Units::UnitType::Zombie, false, false);
        weapon->Execute();
    }
    void Hold() {
        Start();
        weapon->Equip(holder);
    }
    // The clips the call started, in order.
    template <class F>
    Names Played(F&& call) {
        // The count taken before the call marks where new clips begin, which works because new
        // sounds go to the end and stopped ones stay listed until the next frame. With loop and
        // spin_up active, a call that stops both and starts spin_down leaves three names, and
        // cutting the first two gives only spin_down. The min keeps the start inside the list
        // should it have become shorter.
        const std::size_t before = Manager().ActiveSounds().size();
        call();
        Names names = ActiveClips();
        return Names(names.begin() + static_cast<std::ptrdiff_t>(std::min(before, names.size())), names.end());
    }
    // The clips still playing a frame later (stops take effect then).
    Names Playing() {
        StepFrames(1);
        return ActiveClips();
    }

    Engine::DI::DiContainer container;
    Units::Enemy* holder = nullptr;
    Units::AnimationUnitComponent* animation = nullptr;
    Combat::Weapon* weapon = nullptr;
    TestAttack* attack = nullptr;
    SoundWeaponComponent* sounds = nullptr;
};

TEST_F(WeaponSoundsTest, EachWeaponEventPlaysItsKeysAndUnequipStopsAllButTheHitOnes) {
    Hold();
    struct Case {
        const char* what;
        std::function<void()> raise;
        Names keys;
    };
    // The cases share one weapon and run in this order without stopping anything in between, so
    // the clips pile up and the unequip check below sees all of them at once.
    const Case cases[] = {
        {"a shot", [&] { weapon->InvokeOnShot(false); }, {"fire"}},
        {"a death shot", [&] { weapon->InvokeOnShot(true); }, {"death_fire"}},
        {"a hit", [&] { weapon->OnHit.Raise({}); }, {"hit", "recharge"}},
        {"an overheat", [&] { weapon->SetIsOverheated(true); }, {"overheat"}},
        {"an attack animation",
         [&] { animation->OnAttackStarted.Raise(Units::AnimationAttackType::FirstHit); },
         {"swing"}},
        {"an unlisted animation", [&] { animation->OnAttackStarted.Raise(Units::AnimationAttackType::SecondHit); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Played(c.raise), c.keys);
    }
    weapon->UnEquip();
    EXPECT_EQ(Playing(), (Names{"hit", "recharge"})) << "the one-shots of a hit are left to end";
    EXPECT_EQ(Played([&] { weapon->InvokeOnShot(false); }), (Names{"fire"})) << "shots still sound, unheld";
}

TEST_F(WeaponSoundsTest, TheIdleLoopFadesInAndOutWhileHeld) {
    // The idle settings are in place before Hold, because equipping is what starts the loop.
    sounds->idleSound = SoundKey("idle");
    sounds->shouldIdleUseFade = true;
    sounds->playIdleFadeDuration = 1;
    sounds->stopIdleFadeDuration = 1;
    Hold();
    ASSERT_NE(sounds->IdleSound(), nullptr);
    StepFrames(6);
    // Two samples are taken, after 6 and after 30 frames. The second must be louder yet below
    // 0.95, which shows a gradual rise still under way and not a jump to full volume.
    const float early = sounds->IdleSound()->Volume();
    StepFrames(24);
    EXPECT_GT(early, 0.0f);
    EXPECT_GT(sounds->IdleSound()->Volume(), early) << "fading in";
    EXPECT_LT(sounds->IdleSound()->Volume(), 0.95f);
    weapon->UnEquip();
    EXPECT_EQ(Playing(), (Names{"idle"})) << "fading out";
    // The clip outlives the unequip by its fade, so enough frames are run here for the whole
    // fade-out to pass before the list is expected to be empty.
    StepFrames(70);
    EXPECT_EQ(Playing(), Names{});

    // The flag is read again at the next equip: without the fade the loop is at full volume before
    // any frame has run.
    sounds->shouldIdleUseFade = false;
    weapon->Equip(holder);
    EXPECT_FLOAT_EQ(sounds->IdleSound()->Volume(), 1.0f);
    weapon->SetIsDropped(true);
    EXPECT_EQ(sounds->IdleSound(), nullptr) << "dropping stops the idle loop at once";
    EXPECT_EQ(Playing(), Names{});
}

TEST_F(WeaponSoundsTest, TheNearLoopMayPlayExactlyWhileTheWeaponLiesDropped) {
    Engine::GameObject* loopObject = Engine::GameObject::Create("NearLoop");
    // The object stays inactive until its trigger collider and sound are set, so the controller
    // becomes active with both in place.
    loopObject->SetActive(false);
    loopObject->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    auto* near = loopObject->AddComponent<Units::PlayerEntranceLoopSoundController>();
    near->sound = SoundKey("near");
    loopObject->SetActive(true);
    sounds->pickIdleSoundController = near;
    Start();
    EXPECT_FALSE(near->CanPlay()) << "not dropped when it starts";
    weapon->SetIsDropped(true);
    EXPECT_TRUE(near->CanPlay());
    // Equipping does not clear the dropped flag, it only outweighs it. The loop may play when the
    // weapon is dropped and has no holder, which is why the unequip below allows it again without
    // a new drop.
    weapon->Equip(holder);
    EXPECT_FALSE(near->CanPlay()) << "held";
    weapon->UnEquip();
    EXPECT_TRUE(near->CanPlay()) << "unequipped while still flagged dropped";
    weapon->SetIsDropped(false);
    EXPECT_FALSE(near->CanPlay());
}

TEST_F(WeaponSoundsTest, EnemiesStartTheShootingLoopAndLeavingPlaysTheEndSounds) {
    sounds->shootingLoopSoundKey = SoundKey("loop");
    sounds->shootingStartSounds = {ShootingSoundInfo{SoundKey("spin_up"), false, 0}};
    sounds->shootingEndSounds = {ShootingSoundInfo{SoundKey("spin_down"), true, 0.5f}};
    sounds->hasJamSoundWhileOverheat = true;
    sounds->jamSound = SoundKey("jam");
    Hold();

    // The loop is started before the start sounds, and the comparison is sensitive to that order.
    EXPECT_EQ(Played([&] { holder->OnAnyEnemyNear.Raise(true); }), (Names{"loop", "spin_up"}));
    EXPECT_EQ(Played([&] { holder->OnAnyEnemyNear.Raise(false); }), (Names{"spin_down"}));
    EXPECT_EQ(Playing(), (Names{"spin_down"})) << "the loop and the start sounds stop";

    // Blocked shooting stops the loop; enemies coming while overheated jam.
    holder->OnAnyEnemyNear.Raise(true);
    EXPECT_NE(sounds->ShootingLoop(), nullptr);
    weapon->SetIsOverheated(true);
    // The fixture's own address serves as the blocker's identity, and the same pointer has to be
    // given to remove it later.
    attack->AddShootBlocker(this);
    EXPECT_EQ(sounds->ShootingLoop(), nullptr);
    // The enemies leave outside Played, so whatever that starts is not counted with the jam
    // expected from their return.
    holder->OnAnyEnemyNear.Raise(false);
    EXPECT_EQ(Played([&] { holder->OnAnyEnemyNear.Raise(true); }), (Names{"jam"})) << "no loop while blocked";
    EXPECT_EQ(sounds->ShootingLoop(), nullptr);

    // A holder that cannot attack starts nothing.
    attack->RemoveShootBlocker(this);
    holder->CanAttack = false;
    // With the blocker removed and the overheating over, the holder's CanAttack is the one
    // condition left to keep the loop and the jam silent.
    weapon->SetIsOverheated(false);
    EXPECT_EQ(Played([&] { holder->OnAnyEnemyNear.Raise(true); }), Names{});

    holder->CanAttack = true;
    holder->OnAnyEnemyNear.Raise(true);
    weapon->UnEquip();
    EXPECT_EQ(Playing(), Names{}) << "unequip stops everything it started";
    // The event is raised on the holder and not on the weapon, so silence here means the component
    // dropped its subscription when it was unequipped.
    EXPECT_EQ(Played([&] { holder->OnAnyEnemyNear.Raise(true); }), Names{}) << "and stops listening";
}

}  // namespace
}  // namespace Testing
