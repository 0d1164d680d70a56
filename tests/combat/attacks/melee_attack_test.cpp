// The melee attack: attack counts against durability, combos, the swing in
// its sphere (order, factor, one hit per body, pushes, refused targets,
// wear), the death attack, interruptions and the damage-angle test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/attacks/attack_component.hpp"
#include "combat/attacks/melee_test_support.hpp"
#include "core/haptics/haptic_settings.hpp"
#include "core/model/combat_data.hpp"
#include "platform/device/haptics.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "platform/util/random.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"

namespace Testing {
namespace {

using Units::AnimationAttackType;

// Reduces a combo to its animation types in order, so that a whole sequence can be compared with a
// single ==.
std::vector<AnimationAttackType> Types(const std::vector<Core::AttackInfo>& attacks) {
    std::vector<AnimationAttackType> out;
    for (const Core::AttackInfo& a : attacks) out.push_back(a.animationAttackType);
    return out;
}

// ---- Attack counts.

TEST_F(MeleeFixture, AttackCountsFollowTheDurabilityAndANewMaximumKeepsTheShare) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        int defaultCount;
        float durability;
        int expectedCount;
        float expectedDurability;
        int newMaximum;
        int expectedAfterMaximum;
        float expectedDurabilityAfterMaximum;
        int errors;
    };
    // Half of 3 is 1.5 and becomes 2 attacks, so the durability reads back as 2/3 and not as the
    // 0.5 that was set; 2/3 of a new maximum of 6 is then 4. A durability of 0 still gives 1
    // attack of 40, which is 0.025, and 0.025 of 80 is 2.
    const Case cases[] = {
        {"half of 40", 40, 0.5f, 20, 0.5f, 10, 5, 0.5f, 0},
        {"rounded up", 3, 0.5f, 2, 2.0f / 3.0f, 6, 4, 2.0f / 3.0f, 0},
        {"worn out comes back with one attack", 40, 0.0f, 1, 0.025f, 80, 2, 0.025f, 0},
        {"the share is truncated", 3, 1.0f, 3, 1.0f, 2, 2, 1.0f, 0},
        {"a default of 0: durability 0, no division", 0, 1.0f, 1, 0.0f, 0, 0, 0.0f, 0},
        {"from a default of 0 a new maximum keeps a share of 0", 0, 1.0f, 1, 0.0f, 10, 0, 0.0f, 0},
        {"a durability that is not a number reads as full", 10, nan, 10, 1.0f, 10, 10, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The error count at the end of the pass must hold this case's errors only.
        ClearLogs();
        auto* object = Engine::GameObject::Create("Counts");
        auto* attack = object->AddComponent<Combat::AttackComponent>();
        EXPECT_EQ(attack->DefaultAttacksCount(), 1) << "a new attack makes one attack";
        attack->SetDefaultAttacksCount(c.defaultCount);
        attack->SetDurability(c.durability);
        EXPECT_EQ(attack->CurrentAttacksCount(), c.expectedCount);
        EXPECT_FLOAT_EQ(attack->GetDurability(), c.expectedDurability);
        // The new count comes from the durability read back above, not from the one the case set,
        // so the rounding of the first step carries over into the second.
        attack->SetMaxAttacksCount(c.newMaximum);
        EXPECT_EQ(attack->DefaultAttacksCount(), c.newMaximum);
        EXPECT_EQ(attack->CurrentAttacksCount(), c.expectedAfterMaximum);
        EXPECT_FLOAT_EQ(attack->GetDurability(), c.expectedDurabilityAfterMaximum);
        // With a default count of 0 a plain count divided by maximum would be 0 / 0, which is not
        // a number.
        EXPECT_FALSE(std::isnan(attack->GetDurability()));
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors);
        Engine::DestroyImmediate(object);
    }
}

TEST_F(MeleeFixture, AWeaponNotCountedYetIsFullAndIsDroppedToLieInTheWorld) {
    MakeBat({Attack()}, 40);
    // The bat has been neither equipped nor given a durability. Both getters must answer as for a
    // full weapon, and not as for one with 0 attacks left.
    EXPECT_FLOAT_EQ(melee->GetDurability(), 1.0f);
    EXPECT_EQ(melee->GetAttackCountLeft(), 40);
    melee->SetMaxAttacksCount(20);
    // A new maximum for an uncounted weapon takes the full share, so 20 of 20 and not 0 of 20.
    EXPECT_EQ(melee->CurrentAttacksCount(), 20);
    weapon->DestroyWeapon(true);
    EXPECT_TRUE(weapon->IsDropped()) << "a full weapon that is swapped out lies in the world";
    EXPECT_FALSE(weapon->IsPickable()) << "until its pick delay has passed";
}

TEST_F(MeleeFixture, ARemoteCountOfZeroLeavesADurabilityOfZeroInTheItemAndTheWeaponDoesNotFire) {
    MakeBat({Attack()}, 40);
    Equip();
    EXPECT_FLOAT_EQ(weapon->Durability(), 1.0f);
    Units::AttackWeaponOverridingData record;
    record.attacksCount = 0;
    // Sent after the equip, so the weapon already holds a full count that has to go down to 0,
    // together with the copy of the durability kept in the weapon.
    melee->TryApplyOverridingData(&record);
    EXPECT_EQ(melee->CurrentAttacksCount(), 0);
    EXPECT_FLOAT_EQ(melee->GetDurability(), 0.0f);
    EXPECT_FLOAT_EQ(weapon->Durability(), 0.0f) << "no NaN in the item, which would read back as a full weapon";
    Units::Enemy* zombie = MakeZombie("Zombie", glm::vec3(0, 0, 1));
    // The wait is completed and the zombie stands 1 ahead, so that the refusal below comes from
    // the empty count and not from the fire delay.
    melee->CompleteFireDelay();
    melee->currentFireDelay += 1;
    EXPECT_FALSE(melee->CanFireToUnit(zombie));
}

TEST_F(MeleeFixture, ARemoteAttacksCountKeepsTheShareOfAttacksLeft) {
    struct Case {
        const char* name;
        float durability;
        int remoteCount;
        int expectedLeft;
        float expectedDurability;
    };
    // The half-worn bat has 20 of 40 attacks left. A remote maximum of 50 makes that 25, so a
    // remote change neither repairs a weapon nor wears it.
    const Case cases[] = {
        {"a fresh weapon stays full with more attacks", 1.0f, 50, 50, 1.0f},
        {"a fresh weapon stays full with fewer attacks", 1.0f, 10, 10, 1.0f},
        {"a half-worn weapon keeps its half", 0.5f, 50, 25, 0.5f},
        {"-1 leaves the count alone", 0.5f, -1, 20, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBat({Attack()}, 40);
        Equip();
        // Set after the equip and before the record, so that the record meets a weapon that is
        // already partly used.
        melee->SetDurability(c.durability);
        Units::AttackWeaponOverridingData record;
        record.attacksCount = c.remoteCount;
        melee->TryApplyOverridingData(&record);
        EXPECT_EQ(melee->CurrentAttacksCount(), c.expectedLeft);
        EXPECT_FLOAT_EQ(melee->GetDurability(), c.expectedDurability);
        EXPECT_FLOAT_EQ(weapon->Durability(), c.expectedDurability) << "the item keeps the same share";
        // Each pass builds its own bat; the old one must not stay in the hero's hands.
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

// ---- Combos.

TEST_F(MeleeFixture, AttacksAreNumberedInOrderAndRewrittenAnimationsKeepTheirOwn) {
    // An attack that brings its own animation type. It takes a place in the combo but uses up no
    // number: the plain attack behind it is SecondHit, not ThirdHit.
    Core::AttackInfo rewritten = Attack();
    rewritten.isRewriteAttackAnimation = true;
    rewritten.animationAttackType = AnimationAttackType::CriticalHit;
    struct Case {
        const char* name;
        std::vector<Core::AttackInfo> combo;
        std::vector<AnimationAttackType> expected;
    };
    const Case cases[] = {
        {"three attacks",
         {Attack(), Attack(), Attack()},
         {AnimationAttackType::FirstHit, AnimationAttackType::SecondHit, AnimationAttackType::ThirdHit}},
        {"a rewritten one does not advance the counter",
         {Attack(), rewritten, Attack(), Attack()},
         {AnimationAttackType::FirstHit, AnimationAttackType::CriticalHit, AnimationAttackType::SecondHit,
          AnimationAttackType::ThirdHit}},
        {"past TenthHit the numbers start again",
         std::vector<Core::AttackInfo>(11, Attack()),
         {AnimationAttackType::FirstHit, AnimationAttackType::SecondHit, AnimationAttackType::ThirdHit,
          AnimationAttackType::FourthHit, AnimationAttackType::FifthHit, AnimationAttackType::SixthHit,
          AnimationAttackType::SeventhHit, AnimationAttackType::EighthHit, AnimationAttackType::NinthHit,
          AnimationAttackType::TenthHit, AnimationAttackType::FirstHit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBat(c.combo);
        Equip();
        // The numbered list and the sequence prepared for the next fires are held apart, so both
        // are compared.
        EXPECT_EQ(Types(melee->AttackInfos()[0].attackInfos), c.expected);
        EXPECT_EQ(Types(melee->CurrentAttackSequence()), c.expected) << "the equip prepares the combo";
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

TEST_F(MeleeFixture, ARandomStartRotatesTheSequenceAndReachesEveryStart) {
    MakeBat();
    // Set before the equip, which already prepares the first sequence.
    melee->attackInfo.list[0].isFirstAttackRandom = true;
    Equip();
    std::set<AnimationAttackType> starts;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Fixed seeds give the same starts on each run, so the test cannot fail by chance.
        Engine::Random::InitState(seed);
        melee->TryPrepareAttackSequence(true);
        const std::vector<AnimationAttackType> types = Types(melee->CurrentAttackSequence());
        ASSERT_EQ(types.size(), 3u);
        // The formula counts on FirstHit to ThirdHit having the values 1 to 3. A start at 2 gives
        // 2, 3, 1: (2 - 1 + 1) % 3 + 1 = 3, then (2 - 1 + 2) % 3 + 1 = 1.
        const int first = static_cast<int>(types[0]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(static_cast<int>(types[static_cast<std::size_t>(k)]), (first - 1 + k) % 3 + 1)
                << "seed " << seed << ": a rotation of the sequence";
        starts.insert(types[0]);
    }
    EXPECT_EQ(starts.size(), 3u);
    // True above asks for a fresh sequence; false refills only when nothing is left, so the three
    // attacks stay.
    melee->TryPrepareAttackSequence(false);
    EXPECT_EQ(melee->CurrentAttackSequence().size(), 3u) << "a combo under way is kept without a refill";
}

TEST_F(MeleeFixture, FiresWalkTheComboAndALullOnScaledTimeLosesIt) {
    MakeBat();
    Equip();
    std::vector<AnimationAttackType> played;
    // The subscription is kept in a local for the length of the test, since the handler writes to
    // played, which is a local too.
    auto started = hero->OnAttackStarted.Subscribe([&](AnimationAttackType t) { played.push_back(t); });
    for (int i = 0; i < 5; ++i) {
        melee->Fire(false);
        // Ten steps are about 0.16 s, far below the lull that would lose the combo.
        StepFrames(10, kStep);
    }
    EXPECT_EQ(played, (std::vector<AnimationAttackType>{AnimationAttackType::FirstHit, AnimationAttackType::SecondHit,
                                                        AnimationAttackType::ThirdHit, AnimationAttackType::FirstHit,
                                                        AnimationAttackType::SecondHit}));
    played.clear();
    // Doubling the time scale tells the two clocks apart: the second lull is about 1.6 s of real
    // time, so a combo timed on real time would survive it and the last check would fail.
    Engine::Time::SetTimeScale(2);
    StepFrames(90, kStep);  // 1.4 s of real time, 2.8 s of scaled time: still within the 3 s
    // This fire also starts the lull anew; the next wait is measured from here and not added to
    // the one before.
    melee->Fire(false);
    StepFrames(100, kStep);  // 3.1 s of scaled time without a fire
    melee->Fire(false);
    Engine::Time::SetTimeScale(1);
    // Five fires left the combo after SecondHit. ThirdHit shows that it survived the first lull,
    // and FirstHit that the second one lost it.
    EXPECT_EQ(played, (std::vector<AnimationAttackType>{AnimationAttackType::ThirdHit, AnimationAttackType::FirstHit}));
}

TEST_F(MeleeFixture, ACriticalAttackPlaysCriticalHitWithItsSpeedDelayAndArea) {
    // Placed between the reach of the two spheres, so its health alone tells which of them the
    // swing used.
    Units::Enemy* far = MakeZombie("Far", glm::vec3(0, 0, 3.4f));
    Aim(far);
    struct Case {
        const char* name;
        bool critical;
        AnimationAttackType expectedType;
        float expectedWait;
        int expectedHealth;
    };
    // The expected wait is the attack's own damage delay divided by the speed, and the critical
    // attack has both a longer delay and a higher speed. The health starts at 1000: a normal hit
    // would take 10, the critical one takes 20.
    const Case cases[] = {
        // Speed 0.5: 0.25 s / 0.5; the normal sphere (1.5) does not reach 3.4.
        {"normal", false, AnimationAttackType::FirstHit, 0.5f, 1000},
        // Critical speed 2: 0.5 s / 2; the critical sphere (3) does, with twice the damage.
        {"critical", true, AnimationAttackType::CriticalHit, 0.25f, 980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBat({Attack(c.critical)});
        Equip();
        // The first number is the speed of normal attacks, the second that of critical ones.
        melee->AttackAnimationSettings = {0.5f, 2.0f};
        std::vector<AnimationAttackType> played;
        auto started = hero->OnAttackStarted.Subscribe([&](AnimationAttackType t) { played.push_back(t); });
        // Brings the colliders up to the positions set through the transforms, before the swing
        // looks for targets.
        Engine::Physics::SyncTransforms();
        melee->Fire(false);
        EXPECT_EQ(played, std::vector<AnimationAttackType>{c.expectedType});
        EXPECT_EQ(melee->CurrentDamageInfo().AnimationAttackType, c.expectedType);
        ASSERT_NE(melee->PendingHit(), nullptr);
        EXPECT_FLOAT_EQ(melee->PendingHit()->Duration(), c.expectedWait);
        // 40 steps are about 0.6 s, past the longer of the two waits.
        StepFrames(40, kStep);
        EXPECT_EQ(Health(far), c.expectedHealth);
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

// An attack that locks the holder's rotation and freezes its movement holds
// it until whatever ends the attack: its own end, a next fire that holds
// nothing (the first attack's end then never matches the current attack),
// the unequip or the weapon's destruction. A critical swing cut short used
// to leave the holder unable to turn for good.
TEST_F(MeleeFixture, TheHoldOfALockingAttackEndsWithWhateverEndsTheAttack) {
    Core::AttackInfo locking = Attack(true);
    locking.shouldLockRotation = true;
    locking.shouldFreezeMovement = true;
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The actions read melee and weapon through the fixture when they run, so each one works on
    // the bat of its own pass.
    const Case cases[] = {
        {"its own end", [this] { melee->EndAttack(AnimationAttackType::CriticalHit); }},
        {"a next fire that holds nothing", [this] { melee->Fire(false); }},
        {"the unequip", [this] { weapon->UnEquip(); }},
        {"the weapon destroyed", [this] { Engine::DestroyImmediate(weapon->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain second attack is what the next fire case needs: it holds nothing itself, so it
        // has to release what the first attack held.
        MakeBat({locking, Attack()});
        Equip();
        melee->Fire(false);
        ASSERT_EQ(melee->CurrentDamageInfo().AnimationAttackType, AnimationAttackType::CriticalHit);
        EXPECT_TRUE(hero->IsLockRotation());
        EXPECT_FALSE(hero->CanMove);
        // One of the cases destroys the weapon, and the raw pointer would not show that. This
        // reference does.
        const Engine::Ref<Combat::Weapon> alive(weapon);
        c.end();
        EXPECT_FALSE(hero->IsLockRotation());
        EXPECT_TRUE(hero->CanMove);
        // The cut-short attack's late end changes nothing.
        if (alive) {
            melee->EndAttack(AnimationAttackType::CriticalHit);
            EXPECT_FALSE(hero->IsLockRotation());
            Engine::DestroyImmediate(weapon->gameObject());
        }
        // The weapon is gone by now in every case, so the fixture must not keep a pointer to it.
        weapon = nullptr;
    }
    // Two locking fires in a row hold once: one end releases.
    MakeBat({locking, locking});
    // A hold counted per fire would need two ends here. It is a state and not a count, so the hero
    // is free after one.
    Equip();
    melee->Fire(false);
    melee->Fire(false);
    EXPECT_TRUE(hero->IsLockRotation());
    melee->EndAttack(AnimationAttackType::CriticalHit);
    EXPECT_FALSE(hero->IsLockRotation());
    EXPECT_TRUE(hero->CanMove);
}

TEST_F(MeleeFixture, TheCombatTypesSequencesAreCopiedAndCriticalsTurnedOffOnlyInTheCopy) {
    for (bool canUseCritical : {true, false}) {
        SCOPED_TRACE(canUseCritical ? "criticals on" : "criticals off");
        MakeBat();
        weapon->combatType = Units::CombatType::Spear;  // no own entry: the two-handed sequences
        // The combo now comes from the combat type instead of the weapon's own list. All of this
        // has to be set before the equip, which builds the sequence.
        melee->isRewriteAttackSequence = false;
        melee->canUseCriticalAttack = canUseCritical;
        Equip();
        const std::vector<Core::AttackInfo>& attacks = melee->AttackInfos().at(0).attackInfos;
        EXPECT_EQ(Types(attacks),
                  (std::vector<AnimationAttackType>{AnimationAttackType::FirstHit, AnimationAttackType::SecondHit,
                                                    AnimationAttackType::CriticalHit}));
        // Only the flag changes with criticals off; the third attack keeps its CriticalHit
        // animation type, as the comparison above shows for both passes.
        EXPECT_EQ(attacks[2].isCritical, canUseCritical);
        // The combat type's table is shared. If the flag were cleared in it, the other weapons
        // that use the two-handed sequences would lose their criticals as well.
        EXPECT_TRUE(
            Core::CombatData::GetAttackSequence(Units::CombatType::TwoHandedWeapon).list[0].attackInfos[2].isCritical)
            << "the combat type's own records stay as they are";
        // Three fires reach the third attack, the only one in the sequence whose flag differs
        // between the passes.
        melee->Fire(false);
        melee->Fire(false);
        melee->Fire(false);
        EXPECT_EQ(melee->CurrentDamageInfo().IsCritical(), canUseCritical);
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

TEST_F(MeleeFixture, AComboWithoutAnyAttackLogsOneErrorNamingTheWeaponAndNeverFires) {
    MakeBat({});
    // Cleared after the bat is made and before the equip, so the one error counted below is the
    // one the equip logs.
    ClearLogs();
    Equip();
    EXPECT_TRUE(melee->HasNoAttacks());
    EXPECT_EQ(CountLogsContaining("Melee attack of weapon_test"), 1);
    Units::Enemy* zombie = MakeZombie("Zombie", glm::vec3(0, 0, 1));
    Aim(zombie);
    // The wait is far past any delay and the target is near, so the missing attacks are the only
    // reason left to refuse.
    melee->currentFireDelay = 100;
    EXPECT_FALSE(melee->CanFireToUnit(zombie));
    // A direct fire skips the question above, so it has to cope with the empty combo itself: no
    // crash, and no hit once the time for one has passed.
    melee->Fire(false);
    StepFrames(40, kStep);
    EXPECT_EQ(Health(zombie), 1000);
}

// ---- The swing.

class MeleeSwingTest : public MeleeFixture {
public:
    // Sets up four targets at clearly different distances: near 0.7, mid about 1.43, far about
    // 2.12 and the crate 2.4. They all lie inside the sphere of a swing, so the order and the
    // factors are the only things left open.
    void SetUp() override {
        MeleeFixture::SetUp();
        // Made far first, so that the overlap's own order is not the
        // order by distance. The near one is a body of two colliders.
        far = MakeZombie("Far", glm::vec3(-0.3f, 0, 2.1f));
        mid = MakeZombie("Mid", glm::vec3(0.3f, 0, 1.4f));
        near = MakeZombie("Near", glm::vec3(0, 0, 0.7f));
        auto* head = Engine::GameObject::Create("Head");
        // The head hangs on the near zombie and is on the enemy layer too, so the overlap finds
        // two colliders that belong to one body.
        head->transform()->SetParent(near->transform(), false);
        head->transform()->SetLocalPosition(glm::vec3(0, 1.6f, 0));
        head->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
        head->SetLayer(kEnemyLayer);
        crate = MakeCrate(glm::vec3(0, 0, 2.4f));
        Aim(near);
    }
    // A bat that ranks its targets by distance, with counters on its events. Call it before Equip.
    // The swings are read through hits and the three counters, which a test resets by hand when it
    // swings again.
    void MakeOrderedBat(int attacks = 3) {
        MakeBat({Attack(), Attack(), Attack()}, attacks);
        melee->shouldOrderDamagedCollidersByDistance = true;
        // Pairs of rank and factor. With a damage of 10 the first target takes 10, the second 5,
        // and the third 10 x 0.25 = 2.5, which is dealt as 3.
        melee->ChangeMassDamage(std::vector<Combat::DamagePerMultiplyTargetsInfo>{{1, 1}, {2, 0.5f}, {3, 0.25f}});
        // The list of the latest event replaces the one before, while hitEvents counts the calls.
        // One swing must therefore bring one call with all its targets.
        hitSubscription = weapon->OnHit.Subscribe([this](const std::vector<Combat::HitInfo>& list) {
            ++hitEvents;
            hits = list;
        });
        firedSubscription = melee->OnFiredEvent.Subscribe([this](float, int) { ++fired; });
        anyHitSubscription = melee->OnInvokeOnAnyHit.Subscribe([this](Units::BaseObject*) { ++anyHits; });
    }
    // A hit without a scene object gets a name as well, so the list of names stays as long as
    // hits.
    std::vector<std::string> HitNames() const {
        std::vector<std::string> names;
        for (const Combat::HitInfo& hit : hits) names.push_back(hit.sceneObject ? hit.sceneObject->name() : "none");
        return names;
    }
    // A damage check that says no to whoever asks; connected to a zombie it makes that zombie
    // refuse each hit.
    static bool Refuse(Units::BaseObject*) { return false; }

    Units::Enemy* near = nullptr;
    Units::Enemy* mid = nullptr;
    Units::Enemy* far = nullptr;
    Crate* crate = nullptr;
    std::vector<Combat::HitInfo> hits;
    int hitEvents = 0;
    int fired = 0;
    int anyHits = 0;
    Engine::Subscription hitSubscription, firedSubscription, anyHitSubscription;
};

TEST_F(MeleeSwingTest, NearestFirstEachRankWithItsFactorEachBodyOnceAndThePushableCrateCounted) {
    MakeOrderedBat();
    Equip();
    Swing();
    // Far was created before the others, so this order can only come from sorting by distance. The
    // crate is the farthest and stands last.
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"Near", "Mid", "Far", "Crate"}));
    // An assertion that ends the test, because the entries are read by index from here on.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].damageableInfo.damage, 10);
    EXPECT_EQ(hits[1].damageableInfo.damage, 5);
    EXPECT_EQ(hits[2].damageableInfo.damage, 3);
    EXPECT_FLOAT_EQ(hits[0].damageableInfo.damageMultiplyFactor, 1.0f);
    EXPECT_FLOAT_EQ(hits[1].damageableInfo.damageMultiplyFactor, 0.5f);
    EXPECT_FLOAT_EQ(hits[2].damageableInfo.damageMultiplyFactor, 0.25f);
    EXPECT_EQ(hits[3].damageable.Get(), nullptr) << "the crate has no damageable";
    EXPECT_EQ(Health(near), 990) << "two colliders, one body, one hit";
    EXPECT_EQ(Health(mid), 995);
    EXPECT_EQ(Health(far), 997);
    EXPECT_EQ(crate->pushes.size(), 1u);
    EXPECT_EQ(anyHits, 4) << "the crate counts for the factor";
    EXPECT_EQ(hitEvents, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(melee->CurrentAttacksCount(), 2) << "one attack for the swing, whatever the number of targets";
}

TEST_F(MeleeSwingTest, ARefusedTargetCountsForNothingAndASwingOfOnlyRefusedTargetsChangesNothing) {
    MakeOrderedBat();
    Equip();
    mid->IsAlive = false;  // a dead zombie in the sphere
    Swing();
    EXPECT_EQ(HitNames(), (std::vector<std::string>{"Near", "Far", "Crate"}));
    ASSERT_EQ(hits.size(), 3u);
    // With mid refused, far moves up from the third rank to the second: 10 x 0.5 = 5 instead of 3.
    EXPECT_EQ(hits[1].damageableInfo.damage, 5) << "the refused one takes no rank";
    EXPECT_EQ(anyHits, 3);

    // Only refusing targets in the sphere (dead or invulnerable).
    for (Units::Enemy* zombie : {near, far})
        zombie->GetUnitComponent<Units::DamageableUnitComponent>()->ConnectTryDealDamageCheck(this, &Refuse);
    // The crate counts as a hit even without a damageable, so it has to go before the swing can be
    // one of refusals only.
    Engine::DestroyImmediate(crate->gameObject());
    hits.clear();
    hitEvents = fired = anyHits = 0;
    const int attacksBefore = melee->CurrentAttacksCount();
    // Without this pause of 0.8 s a haptic could be missing just because it came too soon after
    // the last one, and the check below would prove nothing.
    StepFrames(40, 0.02f);  // past the haptics' minimum gap
    Engine::Haptics::ClearRecord();
    Swing();
    EXPECT_EQ(hitEvents, 0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(anyHits, 0);
    EXPECT_EQ(melee->CurrentAttacksCount(), attacksBefore) << "no wear";
    EXPECT_TRUE(Engine::Haptics::PlayedPresets().empty()) << "no haptic";
}

TEST_F(MeleeSwingTest, WhoWearsTheWeaponAndTheLastAttackEmptiesIt) {
    struct Case {
        const char* name;
        bool byZombie;
        bool wastes;
        bool anyoneInSphere;
        int attacks;
        int expectedLeft;
    };
    // Wear needs three things together: a player as holder, a weapon that wastes attacks, and a
    // target that was hit. The second to fourth rows take away one of them each and leave the
    // count at 3.
    const Case cases[] = {
        {"the player's hit", false, true, true, 3, 2},
        {"the player's empty swing", false, true, false, 3, 3},
        {"a weapon that does not waste", false, false, true, 3, 3},
        {"a zombie's hit", true, true, true, 3, 3},
        {"the last attack", false, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Units::Enemy* holder = c.byZombie ? MakeZombie("Holder", glm::vec3(0), true) : nullptr;
        // The holder stands in the middle of its own swing, so it is moved off the enemy layer and
        // is not found as a target.
        if (holder != nullptr) holder->gameObject()->SetLayer(0);
        MakeOrderedBat(c.attacks);
        weapon->canWasteBullets = c.wastes;
        // The first number is the radius of the sphere. It is changed before the equip, like the
        // other settings of the bat.
        if (!c.anyoneInSphere) melee->attackSettingsByUnits[0].settings.damageArea = {0.0f, 1.0f};
        Equip(holder != nullptr ? static_cast<Units::BaseUnit*>(holder) : hero);
        // The aim made in SetUp does not serve a zombie holder. It gets its target through its
        // nearest unit, which is set for both values of the flag.
        if (holder != nullptr) {
            holder->SetNearestUnit(near, false);
            holder->SetNearestUnit(near, true);
        }
        fired = 0;
        Swing();
        EXPECT_EQ(melee->CurrentAttacksCount(), c.expectedLeft);
        // The fired event follows the hit and not the wear: the zombie's swing and that of the
        // weapon that does not waste raise it as well.
        EXPECT_EQ(fired, c.anyoneInSphere ? 1 : 0) << "a radius of 0 finds nothing";
        // The fire delay is put out of the way, so the answer below depends on the attacks left.
        // Only the last row, with 0 left on a weapon that wastes, is refused.
        melee->currentFireDelay = 100;
        EXPECT_EQ(melee->CanFireToUnit(near), c.expectedLeft > 0 || !c.wastes);
        Engine::DestroyImmediate(weapon->gameObject());
        if (holder != nullptr) Engine::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(MeleeSwingTest, TheDeathAttackDealsItsFixedDamageAfterItsDelayAndRespawnClearsIt) {
    Units::Enemy* holder = MakeZombie("Holder", glm::vec3(0), true);
    holder->gameObject()->SetLayer(0);
    MakeOrderedBat();
    // The values of the death attack differ from those of the swing, so each of them can be
    // recognized below: 33 damage instead of 10, and a damage delay of 0.5 s. They are set before
    // the equip.
    melee->shouldAttackOnKill = true;
    melee->attackOnDamageInfo.damage = 33;
    melee->attackOnDamageInfo.damageOffset = 1;
    melee->attackOnDamageInfo.damageRadius = 1.5f;
    melee->attackOnDamageInfo.fireDelay = 2;
    melee->attackOnDamageInfo.damageDelay = 0.5f;
    // Stands in for damage that depends on the distance. Being the same for all targets, it leaves
    // the factors by rank as the only thing that could make their damage differ.
    weapon->OnDistanceDamageMultiplierRequested = [](Engine::Transform*) { return 1.5f; };
    Equip(holder);
    holder->SetNearestUnit(near, false);
    holder->SetNearestUnit(near, true);
    int started = 0;
    auto deathStarted = melee->OnDeathAttackStarted.Subscribe([&] { ++started; });
    Engine::Physics::SyncTransforms();
    // The death is played by hand in two steps: the flag first and then the event, so that a
    // handler which asks already finds the holder dead.
    holder->IsAlive = false;
    holder->OnUnitKilled.Raise(holder, nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(melee->IsAttackOverridenByDeath());
    ASSERT_NE(melee->PendingHit(), nullptr);
    // The wait is the death attack's own damage delay, taken as it is and not from the current
    // attack of the combo.
    EXPECT_FLOAT_EQ(melee->PendingHit()->Duration(), 0.5f);
    StepFrames(40, kStep);
    // ceil(33 x 1.5), whatever the rank: no multi-target factor in the damage.
    EXPECT_EQ(Health(near), 950);
    EXPECT_EQ(Health(mid), 950);
    EXPECT_EQ(Health(far), 950);
    melee->AfterFire();
    // After the death attack the next wait comes from its fireDelay and not from the settings by
    // unit type.
    EXPECT_FLOAT_EQ(melee->randomizedFireDelay, 2.0f);

    // Fired while the death attack is still in force, so that a pending hit is there for the
    // respawn to drop.
    melee->Fire(false);
    holder->IsAlive = true;
    melee->Respawn();
    EXPECT_FALSE(melee->IsAttackOverridenByDeath());
    EXPECT_FALSE(melee->HasPendingHit());
    // The first fire after the respawn shows which attack is next: FirstHit, so nothing of the old
    // sequence is carried over.
    melee->Fire(false);
    EXPECT_EQ(melee->CurrentDamageInfo().AnimationAttackType, AnimationAttackType::FirstHit)
        << "the combo after the death attack starts again";
}

// Each case fires, disturbs the attack before its damage delay is over, and then waits longer than
// that delay. A hit that was dropped never lands; one that was paused lands after the unlock.
TEST_F(MeleeSwingTest, InterruptionsDropThePendingHitOrPauseItWhileTheLoopIsLocked) {
    struct Case {
        const char* name;
        int kind;
    };
    enum { kHit, kLock, kDrop, kForcedStop };
    const Case cases[] = {{"hit with shouldInterruptAttackOnHit", kHit},
                          {"a lock pauses the hit", kLock},
                          {"a drop loses the combo", kDrop},
                          {"a forced stop", kForcedStop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enough attacks that the bat cannot run empty within a case.
        MakeOrderedBat(100);
        Equip();
        Engine::Physics::SyncTransforms();
        melee->Fire(false);
        // Read in each pass, because the zombie is shared by the cases and the lock case costs it
        // 10. The hit is still pending here, so the swing has not changed the value yet.
        const int before = Health(near);
        switch (c.kind) {
            case kHit:
                // Only the event is raised. The hero loses no health, so what stops the attack is
                // the report of a hit.
                hero->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Raise(Units::DamageableInfo());
                break;
            case kLock:
                Core::UpdateManager::Instance()->LockUpdate(this);
                break;
            case kDrop:
                weapon->OnDrop.Raise(weapon);
                break;
            case kForcedStop:
                melee->ForceStopAttack();
                break;
        }
        StepFrames(40, kStep);
        if (c.kind == kLock) {
            EXPECT_EQ(Health(near), before) << "paused";
            Core::UpdateManager::Instance()->UnlockUpdate(this);
            StepFrames(40, kStep);
            // Exactly one hit of 10: the pause neither loses the pending hit nor lets it land
            // twice.
            EXPECT_EQ(Health(near), before - 10) << "resumed";
        } else if (c.kind == kDrop) {
            EXPECT_TRUE(melee->CurrentAttackSequence().empty());
        } else {
            EXPECT_EQ(Health(near), before) << "no hit";
            if (c.kind == kHit) {
                // A hit on the holder drops the rest of the combo together with the pending hit,
                // so the next fire has to prepare a new sequence.
                EXPECT_TRUE(melee->CurrentAttackSequence().empty()) << "the combo stopped";
            }
        }
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

TEST_F(MeleeSwingTest, ADestroyedWeaponNeverRunsItsPendingHit) {
    MakeOrderedBat();
    Equip();
    Engine::Physics::SyncTransforms();
    melee->Fire(false);
    // Destroyed between the fire and its hit. The pending call belongs to an attack that no longer
    // exists and must go with it.
    Engine::DestroyImmediate(weapon->gameObject());
    StepFrames(40, kStep);
    EXPECT_EQ(Health(near), 1000);
}

TEST_F(MeleeSwingTest, ADestroyedAttackComponentNeverRunsItsPendingHitWhileItsObjectStays) {
    MakeOrderedBat();
    Equip();
    Engine::Physics::SyncTransforms();
    melee->Fire(false);
    // Without a pending hit at this point the rest of the test would pass without showing
    // anything.
    ASSERT_TRUE(melee->HasPendingHit());
    Engine::DestroyImmediate(melee);  // the component alone: the link to its object stays alive
    StepFrames(40, kStep);
    EXPECT_EQ(Health(near), 1000);
    // No hit event either: the weapon and its subscribers are still alive, so a call that ran on
    // would show up here.
    EXPECT_EQ(hitEvents, 0);
}

// ---- Trails.

class MeleeTrailsTest : public MeleeFixture {
public:
    // A bat of one attack whose trails switch on after 0.2 s and off after
    // 0.5 s (times the speed factor), with the store's trail effect.
    void MakeTrailedBat(bool critical) {
        // Three equal attacks, so it does not matter which of them a fire takes. The settings for
        // the trails come before the equip, which creates the effects from the template.
        Core::AttackInfo attack = Attack(critical);
        attack.newTrailEnableDelay = 0.2f;
        attack.newTrailDisableDelay = 0.5f;
        MakeBat({attack, attack, attack});
        melee->shouldRewriteTrails = true;
        melee->weaponTrailInfo.trailEffects = {Engine::Resources::LoadTemplate("effects/WeaponTrail")};
        Equip();
        // With no effects both Showing and Hidden would be true, as their loops would find nothing
        // to object to, and the tests would pass without any trail.
        ASSERT_FALSE(melee->TrailEffects().empty());
    }
    // Whether the trails show (every renderer of every trail effect emits).
    bool Showing() {
        for (const auto& effect : melee->TrailEffects())
            for (const auto& trail : effect->TrailsRenderers())
                if (!trail->emitting) return false;
        return true;
    }
    // Not the opposite of Showing: while some trails emit and others do not, both are false. A
    // test that needs one state must ask for that one.
    bool Hidden() {
        for (const auto& effect : melee->TrailEffects())
            for (const auto& trail : effect->TrailsRenderers())
                if (trail->emitting) return false;
        return true;
    }
};

// A fire switches the trails on and off after the attack's delays times
// 2 - clamp(speed, 0, 2), the speed of the taken attack (the critical speed
// for a critical one).
TEST_F(MeleeTrailsTest, AFireSwitchesTheTrailsAfterTheAttacksDelaysScaledByItsSpeed) {
    struct Case {
        const char* name;
        bool critical;
        Combat::AnimationSettings speeds;
        float factor;
    };
    // The factor is 2 minus the speed, with the speed held between 0 and 2. Speed 0.5 gives 1.5,
    // so the trails go on at 0.3 s and off at 0.75 s. Critical speed 1.5 gives 0.5, so on at 0.1 s
    // and off at 0.25 s.
    const Case cases[] = {
        {"speed 1", false, {1.0f, 2.0f}, 1.0f},
        {"speed 0.5", false, {0.5f, 2.0f}, 1.5f},
        {"critical at 1.5", true, {0.5f, 1.5f}, 0.5f},
        {"speed 3, taken as 2", false, {3.0f, 1.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeTrailedBat(c.critical);
        melee->AttackAnimationSettings = c.speeds;
        melee->Fire(false);
        const double on = 0.2 * c.factor;
        const double off = 0.5 * c.factor;
        // At a factor of 0 both delays are 0 and there is no span in which the trails could be
        // seen, so only the final state is checked.
        if (c.factor > 0) {
            EXPECT_TRUE(Hidden()) << "not at once";
            // The checks stand 0.03 s before and after each switch, about two steps, so the
            // rounding to whole steps cannot move a switch across a check.
            StepSeconds(on - 0.03, kStep);
            EXPECT_TRUE(Hidden()) << "before the enable delay";
            StepSeconds(0.06, kStep);
            EXPECT_TRUE(Showing()) << "past the enable delay";
            // The clock stands at the enable delay plus 0.03 s. Taking 0.06 s off the rest brings
            // it to 0.03 s before the disable delay.
            StepSeconds(off - on - 0.06, kStep);
            EXPECT_TRUE(Showing()) << "before the disable delay";
        }
        StepSeconds(0.06, kStep);
        EXPECT_TRUE(Hidden()) << "past the disable delay";
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

// An interrupted swing switches the trails off at once and drops its
// pending switches; a component destroyed, a weapon destroyed or dropped,
// or a unit killed between the fire and its delays never has a call run on
// a dead object (under the sanitizers).
TEST_F(MeleeTrailsTest, PendingTrailSwitchesNeverOutliveTheSwingOrTheComponent) {
    MakeTrailedBat(false);
    melee->Fire(false);
    melee->OnFireInterrupted();
    // One second is past both delays of 0.2 s and 0.5 s, so a switch that had stayed pending would
    // have run by now.
    StepSeconds(1.0, kStep);
    EXPECT_TRUE(Hidden()) << "the interrupted swing's start was dropped";
    Engine::DestroyImmediate(weapon->gameObject());

    // Each entry ends the attack in another way. The lambdas look up melee and weapon when called,
    // so they meet the bat made in their own pass.
    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"the component destroyed, its object kept", [this] { Engine::DestroyImmediate(melee); }},
        {"the weapon destroyed", [this] { Engine::DestroyImmediate(weapon->gameObject()); }},
        {"the weapon dropped", [this] { weapon->DropWeapon(); }},
        {"the unit killed", [this] { hero->GetUnitComponent<Units::HealthUnitComponent>()->SetCurrentHealth(0); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        MakeTrailedBat(false);
        Engine::Ref<Combat::Weapon> kept(weapon);
        melee->Fire(false);
        // 0.1 s is before the enable delay of 0.2 s, so both the switch on and the switch off are
        // still to come when the end strikes.
        StepSeconds(0.1, kStep);
        end();
        StepSeconds(1.0, kStep);
        // Some of the endings leave the weapon's object alive; it is removed here so that it
        // cannot reach into the next pass.
        if (kept) Engine::DestroyImmediate(kept->gameObject());
        // The killed hero is brought back, so that the passes do not depend on the order of the
        // list.
        if (!hero->IsAlive) hero->Respawn();
    }
}

TEST_F(MeleeFixture, ATargetOutsideTheDamageAngleIsSkippedWithTheContactPointFlagOffAndOn) {
    Units::Enemy* ahead = MakeZombie("Ahead", glm::vec3(0, 0, 1));
    Units::Enemy* aside = MakeZombie("Aside", glm::vec3(1.2f, 0, 0.6f));  // about 63 degrees off
    Aim(ahead);
    // The angle can be measured to the target's position or to a contact point on it. The wide
    // target must be outside by both, and the one ahead inside by both.
    for (bool contact : {false, true}) {
        SCOPED_TRACE(contact ? "isMoveToContactPoint" : "the target's position");
        ahead->isMoveToContactPoint = contact;
        aside->isMoveToContactPoint = contact;
        MakeBat();
        // 63 degrees is outside with 30 as the limit, whether that counts to each side or for the
        // whole opening.
        melee->damageAngle = 30;
        Equip();
        // Read anew in each pass, as the zombie ahead loses 10 every time while the one aside has
        // to stay at 1000.
        const int aheadBefore = Health(ahead);
        Swing();
        EXPECT_EQ(Health(ahead), aheadBefore - 10);
        EXPECT_EQ(Health(aside), 1000);
        Engine::DestroyImmediate(weapon->gameObject());
    }
    // The control: the same place and the same swing without an angle set do hit, so it was the
    // angle and not the reach that spared the zombie before.
    MakeBat();
    Equip();
    Swing();
    EXPECT_EQ(Health(aside), 990) << "without an angle both are in the sphere";
}

// ---- Content.

TEST_F(MeleeFixture, BadMeleeContentIsAContentErrorNamingTheFileAndTheEntry) {
    // From here on templates are loaded from the test's own content, where the broken files lie.
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_combat");
    struct Case {
        const char* file;
        const char* message;
    };
    // The first two entries break a range, a radius and a delay below 0. The third names an attack
    // type that cannot be read, and the message has to repeat that name.
    const Case cases[] = {
        {"BadMeleeRadius", "the attack settings for Zombie need a damage radius of 0 or more"},
        {"BadMeleeDelay", "the death attack needs a damage delay of 0 or more"},
        {"BadMeleeAttackType", "EleventhHit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            Engine::Resources::LoadTemplate(c.file);
            // Reached only if the load did not throw, which would mean that the bad content was
            // accepted.
            ADD_FAILURE() << "no error";
        } catch (const Engine::ContentError& error) {
            const std::string text = error.what();
            // The path says which file is wrong and the message which entry. The whole text is
            // printed if either is missing.
            EXPECT_NE(text.find(std::string("templates/") + c.file + ".json"), std::string::npos) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
    // A sound template from the same folder has to load, which shows that the errors above come
    // from the bad entries and not from the folder or the component.
    Engine::GameObject* good = Engine::Resources::LoadTemplate("GoodMelee");
    ASSERT_NE(good, nullptr);
    auto* attack = good->GetComponent<Combat::MeleeAttackComponent>();
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->shouldAttackOnKill);
    EXPECT_EQ(attack->attackOnDamageInfo.damage, 30);
    // The death attack's own attack type is read from a name, by the same kind of entry that the
    // third bad file gets wrong.
    EXPECT_EQ(attack->attackOnDamageInfo.attackInfo.animationAttackType, AnimationAttackType::CriticalHit);
}

}  // namespace
}  // namespace Testing
