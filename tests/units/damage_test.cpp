// Damage intake: the hit record, TryDealDamage and the ten steps of Hit on
// a fixture zombie with health, a damage blocker and a rotation transform.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/update/update_manager.hpp"
#include "fixtures/remote_config.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_unit.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/level_object.hpp"
#include "units/main_character.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/i_damage_blocker.hpp"
#include "units/model/i_killing_object.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Units::BaseObject;
using Units::DamageableInfo;

// A blocker that answers a fixed share of the damage, or a fixed result.
class FakeBlocker : public Units::UnitComponent<Units::BaseObject>, public Units::IDamageBlocker {
public:
    // Stands for the damage left after blocking. The default lets everything through; tests swap
    // it to absorb all, answer below zero or take off a share.
    std::function<int(int)> block = [](int damage) { return damage; };
    int calls = 0;

    // Hands out the fake's own map by reference, so the armour operations that the interface
    // shares among blockers work on data the test can reach.
    std::map<std::string, float>& AdditionalArmor() override { return additional; }
    Engine::Event<Units::ArmorType, float>& OnArmorCountChanged() override { return changed; }
    float GetArmorAmount(Units::ArmorType) const override { return 0; }
    float GetBlockDamagePercent(Units::ArmorType) const override { return 0; }
    void AddArmor(Units::ArmorType, float) override {}
    int TryBlockDamage(int damage, std::span<const Units::ArmorDamageInfo>) override {
        ++calls;
        return block(damage);
    }
    void AdditionalArmorUpdated() override { ++updates; }

    std::map<std::string, float> additional;
    Engine::Event<Units::ArmorType, float> changed;
    // Goes up with each add or remove of additional armour, also when an add replaces the amount
    // of the same owner.
    int updates = 0;
};

// The members are public because the rows of the hit table reach them through a DamageTest
// reference. Protected members could not be used that way from the test classes derived from it.
class DamageTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        // The table test calls SetUp again on the same object for each row, so everything from the
        // last row is reset here and not only by construction. Without it the event counts would
        // add up over the rows.
        subscriptions.clear();
        tries = hits = 0;
        // No hit in these tests has this damage, so -1 means that OnHit has not been raised.
        hitDamage = -1;
        hitTarget = nullptr;
        UnitBuilder<Units::Enemy> builder("Zombie");
        builder.unit->unitType = Units::UnitType::Zombie;
        builder.unit->unitKey = "zombie";
        builder.unit->rotationTransform = builder.AddChild("Upper");
        health = builder.Add<Units::HealthUnitComponent>();
        // The base of the expected health values: a hit of 10 leaves 50, one of 5 with 3 blocked
        // leaves 58.
        health->defaultHealthCount = 60;
        damageable = builder.Add<Units::DamageableUnitComponent>();
        damageable->amplitude = 10;
        damageable->info.duration = 0.5f;
        // Types in this mask can become the zombie's forced target after hitting it. For the
        // player that also needs a remote flag, which is why the plain rows expect no forced
        // target.
        damageable->attackUnitTypesIfDamaged = Units::UnitType::Player | Units::UnitType::Bot;
        blocker = builder.Add<FakeBlocker>();
        // The unit finds its blocker through this field, so adding the component alone would not
        // be enough. It is set before Spawn, like the other settings.
        builder.unit->damageBlockComponentIfClothesEnabled = blocker;
        zombie = builder.Spawn();
        UnitBuilder<Units::MainCharacter> playerBuilder("Player");
        playerBuilder.unit->unitType = Units::UnitType::Player;
        playerBuilder.unit->unitKey = "player";
        player = playerBuilder.Spawn();
        // Attempts and landed hits are counted apart: an invulnerable zombie raises the first
        // event but not the second.
        subscriptions.push_back(damageable->OnTryDealDamage.Subscribe([this](const DamageableInfo&) { ++tries; }));
        subscriptions.push_back(damageable->OnHit.Subscribe([this](const DamageableInfo& info) {
            ++hits;
            // This is the damage after blocking, which can be lower than the damage in
            // LastDamageableInfo().
            hitDamage = info.damage;
            hitTarget = info.target.Get();
        }));
    }

    // Builds a record with fixed position and direction and no killing object, so that rows differ
    // only in damage and owner. A null owner is a hit by nobody.
    DamageableInfo Hit(int damage, BaseObject* owner) {
        return DamageableInfo(damage, false, owner, glm::vec3(0), glm::vec3(0, 0, 1), 1.0f, nullptr);
    }
    // Rows hold names and not pointers because the units are made anew for each row, after the
    // table has been built.
    std::string Name(BaseObject* u) const { return u == nullptr ? "none" : u->gameObject()->name(); }

    Units::Enemy* zombie = nullptr;
    Units::MainCharacter* player = nullptr;
    Units::HealthUnitComponent* health = nullptr;
    Units::DamageableUnitComponent* damageable = nullptr;
    FakeBlocker* blocker = nullptr;
    int tries = 0;
    int hits = 0;
    int hitDamage = -1;
    BaseObject* hitTarget = nullptr;
    std::vector<Engine::Subscription> subscriptions;
};

// One row of the table. The setup, which may be null, changes a fresh fixture, and the record
// function then builds the hit. Both take the fixture as an argument because the units they refer
// to do not exist yet when the table is written.
struct HitCase {
    const char* name;
    std::function<void(DamageTest&)> setup;
    std::function<DamageableInfo(DamageTest&)> record;
    // True does not mean that damage was done: invulnerable and fully blocked hits return true as
    // well. In this table only a refused permission check and a dead unit return false.
    bool returned;
    int tries;
    int hits;
    float health;
    const char* lastAttacker;
    int lastDamage;  // LastDamageableInfo.damage
    const char* forcedTarget;
    // Whether a tilt exists after the hit, not whether it is still playing.
    bool tilts;
};

TEST_F(DamageTest, EachHitRowGivesItsReturnEventsHealthAndLastAttacker) {
    // The returned function keeps the damage but looks up the player only when the row runs, so it
    // finds the unit of that row.
    auto byPlayer = [](int damage) { return [damage](DamageTest& t) { return t.Hit(damage, t.player); }; };
    // The rows show how far a hit gets. A refused permission check stops it before any event,
    // while a dead or invulnerable zombie still raises the attempt. A fully blocked hit changes no
    // health and raises no OnHit, yet it records the attacker. In the self hit row the player
    // deals 1 and the zombie 4 to itself: health falls from 60 to 55 and the last record holds 4,
    // but the last attacker remains the player.
    const HitCase cases[] = {
        {"a plain hit", nullptr, byPlayer(10), true, 1, 1, 50, "Player", 10, "none", true},
        {"refused by a permission check",
         [](DamageTest& t) { t.damageable->ConnectTryDealDamageCheck(&t, [](BaseObject*) { return false; }); },
         byPlayer(10), false, 0, 0, 60, "none", 0, "none", false},
        {"a dead unit", [](DamageTest& t) { t.zombie->IsAlive = false; }, byPlayer(10), false, 1, 0, 60, "none", 0,
         "none", false},
        {"invulnerable", [](DamageTest& t) { t.damageable->SetInvulnerable(); }, byPlayer(10), true, 1, 0, 60, "none",
         0, "none", false},
        {"paused while invulnerable on pause",
         [](DamageTest& t) {
             t.damageable->isInvulnerableOnPause = true;
             // The lock is left in place on purpose, as the hit has to arrive during the pause;
             // the end of the row loop releases it.
             Core::UpdateManager::Instance()->LockUpdate(&t);
         },
         byPlayer(10), true, 1, 0, 60, "none", 0, "none", false},
        {"paused, not invulnerable on pause", [](DamageTest& t) { Core::UpdateManager::Instance()->LockUpdate(&t); },
         byPlayer(10), true, 1, 1, 50, "Player", 10, "none", true},
        {"cannot be damaged", [](DamageTest& t) { t.damageable->canBeDamaged = false; }, byPlayer(10), true, 1, 0, 60,
         "none", 0, "none", false},
        {"absorbed by the blocker", [](DamageTest& t) { t.blocker->block = [](int) { return 0; }; }, byPlayer(5), true,
         1, 0, 60, "Player", 5, "none", false},
        {"a blocker answering below 0 blocks it all", [](DamageTest& t) { t.blocker->block = [](int) { return -3; }; },
         byPlayer(5), true, 1, 0, 60, "Player", 5, "none", false},
        {"partly blocked", [](DamageTest& t) { t.blocker->block = [](int d) { return d - 3; }; }, byPlayer(5), true, 1,
         1, 58, "Player", 5, "none", true},
        {"a killing hit plays no tilt", nullptr, byPlayer(400), true, 1, 1, 0, "Player", 400, "none", false},
        {"a self hit keeps the last attacker", [](DamageTest& t) { t.damageable->TryDealDamage(t.Hit(1, t.player)); },
         [](DamageTest& t) { return t.Hit(4, t.zombie); }, true, 2, 2, 55, "Player", 4, "none", true},
        {"forced target by mask, when the remote flag allows the player",
         [](DamageTest& t) {
             ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
                 config.player_difficulty_info = R"({"shouldAttackPlayerAfterZombieHit":true})";
             });
             t.damageable->attackUnitTypesIfDamaged = Units::UnitType::Player;
             // The fixture's spawn came before the flag and the mask were changed, so the
             // component is initialised once more to work with the new values.
             t.damageable->Initialize(t.zombie);
         },
         byPlayer(10), true, 1, 1, 50, "Player", 10, "Player", true},
    };
    for (const HitCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The test framework has already run SetUp once, so TearDown goes first to keep the calls
        // in pairs. The SetUp of the last row is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        if (row.setup) row.setup(*this);
        // The record is built after the setup because it may name units that the setup has worked
        // on. Hits dealt by the setup count towards the expected events too.
        bool returned = damageable->TryDealDamage(row.record(*this));
        EXPECT_EQ(returned, row.returned);
        EXPECT_EQ(tries, row.tries);
        EXPECT_EQ(hits, row.hits);
        EXPECT_FLOAT_EQ(health->CurrentHealth(), row.health);
        EXPECT_EQ(Name(damageable->LastAttackObject()), row.lastAttacker);
        EXPECT_EQ(damageable->LastDamageableInfo().damage, row.lastDamage);
        EXPECT_EQ(Name(zombie->ForceUnitToAttack()), row.forcedTarget);
        EXPECT_EQ(damageable->HitTilt() != nullptr, row.tilts);
        // The paused rows never give back their lock, and a lock left behind would pause the
        // following row.
        Core::UpdateManager::Instance()->ForceUnlockUpdate();
    }
}

TEST_F(DamageTest, ListenersGetTheBlockedRecordWhileTheLastRecordKeepsWhatCame) {
    blocker->block = [](int damage) { return damage / 2; };
    damageable->TryDealDamage(Hit(8, player));
    // 8 halved by the blocker is 4 for the listeners, while the stored record further down still
    // says 8.
    EXPECT_EQ(hitDamage, 4);
    EXPECT_EQ(hitTarget, zombie);
    EXPECT_EQ(damageable->LastDamageableInfo().damage, 8);
    // The target is filled in only on the record passed to listeners; the stored one keeps the
    // null target it came with.
    EXPECT_EQ(damageable->LastDamageableInfo().target.Get(), nullptr);
    EXPECT_EQ(damageable->LastAttackObjectKey(), "player");
}

TEST_F(DamageTest, WithoutTheRemoteFlagAZombieHitByThePlayerDoesNotTakeItAsForcedTarget) {
    UnitBuilder<PlainUnit> botBuilder("Bot");
    botBuilder.unit->unitType = Units::UnitType::Bot;
    PlainUnit* bot = botBuilder.Spawn();
    damageable->TryDealDamage(Hit(5, player));
    // The player's type is in the mask, but without the remote flag the player is left out. The
    // bot below needs no flag.
    EXPECT_EQ(zombie->ForceUnitToAttack(), nullptr);
    damageable->TryDealDamage(Hit(5, bot));
    EXPECT_EQ(zombie->ForceUnitToAttack(), bot) << "the other listed types still count";
}

TEST_F(DamageTest, TheTiltIsKeptAndNotRestartedWhilePlaying) {
    damageable->TryDealDamage(Hit(1, player));
    Engine::TweenPtr tilt = damageable->HitTilt();
    ASSERT_NE(tilt, nullptr);
    // Within the tilt's 0.5 s, so the second hit arrives while it is playing.
    StepSeconds(0.2);
    float midway = tilt->Elapsed();
    damageable->TryDealDamage(Hit(1, player));
    EXPECT_EQ(damageable->HitTilt(), tilt) << "made once";
    EXPECT_FLOAT_EQ(tilt->Elapsed(), midway) << "a hit while it plays does not restart it";
    // 0.7 s after the first hit. Had the second hit restarted the tilt, the tilt would have
    // finished exactly on this edge and its elapsed time would have jumped back.
    StepSeconds(0.5);
    EXPECT_FALSE(tilt->IsPlaying());
    EXPECT_TRUE(tilt->IsActive()) << "kept after completing";
    damageable->TryDealDamage(Hit(1, player));
    EXPECT_TRUE(tilt->IsPlaying()) << "restarted once idle";
}

TEST_F(DamageTest, InvulnerabilityEndsAfterItsDurationOfGameTime) {
    damageable->invulnerableEffectDuration = 0.5f;
    damageable->SetInvulnerable();
    EXPECT_TRUE(damageable->IsInvulnerable());
    // 0.4 s and then 0.6 s enclose the duration of 0.5 s from both sides.
    StepSeconds(0.4);
    EXPECT_TRUE(damageable->IsInvulnerable());
    StepSeconds(0.2);
    EXPECT_FALSE(damageable->IsInvulnerable());
    EXPECT_TRUE(damageable->TryDealDamage(Hit(10, player)));
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 50);
}

TEST_F(DamageTest, ThePauseFlagFollowsTheUpdateLock) {
    Core::UpdateManager::Instance()->LockUpdate(this);
    EXPECT_TRUE(damageable->IsGamePaused());
    // The owner that took the lock also has to give it back.
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    EXPECT_FALSE(damageable->IsGamePaused());
}

TEST_F(DamageTest, ADestroyedReceiverIsNoLongerToldOfThePause) {
    // From here on zombie, health, damageable and blocker point to destroyed objects and must not
    // be used in this test. Locking and unlocking each raise the pause event that the component
    // had been listening to.
    Engine::DestroyImmediate(zombie->gameObject());
    Core::UpdateManager::Instance()->LockUpdate(this);
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    SUCCEED() << "the sanitizer finds no call into the destroyed component";
}

// The pause receiver leaves with its unit whatever ends it first: the unit,
// a handler of the same raise, or a static reset that cleared the event.
TEST_F(DamageTest, ThePauseReceiverLeavesWithItsUnitInEveryDestructionOrder) {
    // The event belongs to the class and not to a unit, so it outlives the units that listen to
    // it. A handler left behind would be called with its component gone.
    Engine::Event<bool>& pause = Core::UpdateManager::OnCanUpdateChange();
    Core::UpdateManager* loop = Core::UpdateManager::Instance();
    struct Case {
        const char* name;
        // Ends the unit (and locks and unlocks the loop where the order needs it).
        std::function<void(Units::Enemy*, Core::UpdateManager*)> end;
    };
    const Case cases[] = {
        {"destroyed at once", [](Units::Enemy* u, auto*) { Engine::DestroyImmediate(u->gameObject()); }},
        {"destroyed at the end of the frame",
         [this](Units::Enemy* u, auto*) {
             // Destroy only marks the object; the frame step lets the destruction happen before
             // the loop is locked again.
             Engine::Destroy(u->gameObject());
             StepFrames(1);
         }},
        {"destroyed by an earlier handler of the lock",
         [&pause](Units::Enemy* u, Core::UpdateManager* l) {
             // The reference turns empty once the unit is destroyed. The unlock raises the event a
             // second time, and the handler then finds nothing left to destroy.
             Engine::Ref<Units::Enemy> unit(u);
             // Declared after the reference it captures, so it is released first and its handler
             // cannot run with that reference gone.
             Engine::Subscription killer = pause.Subscribe([&unit](bool) {
                 if (unit) Engine::DestroyImmediate(unit->gameObject());
             });
             // The killer must come first: the unit subscribes again behind it.
             u->GetUnitComponent<Units::DamageableUnitComponent>()->Initialize(u);
             // During this raise the killer destroys the unit while the unit's own handler is
             // still waiting behind it in the same event.
             l->LockUpdate(&unit);
             l->UnlockUpdate(&unit);
         }},
        {"destroyed after a reset cleared the event",
         [&pause](Units::Enemy* u, auto*) {
             // This drops every handler, the fixture zombie's among them. The unit's later
             // destruction then has to cope with a subscription that the event no longer holds.
             pause.Clear();
             Engine::DestroyImmediate(u->gameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each row, since an earlier row may have changed the number of handlers.
        const std::size_t before = pause.Count();
        UnitBuilder<Units::Enemy> builder("Doomed");
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = 10;
        auto* doomed = builder.Add<Units::DamageableUnitComponent>();
        Units::Enemy* unit = builder.Spawn();
        // Spawn has initialised the component already. The second call must replace the
        // subscription, or the count would be before + 2.
        doomed->Initialize(unit);
        EXPECT_EQ(pause.Count(), before + 1) << "a second Initialize keeps one receiver";
        // The address only identifies who holds the lock, so any object that lives through the row
        // will do; the unlock must pass the same one.
        loop->LockUpdate(&builder);
        EXPECT_TRUE(doomed->IsGamePaused());
        loop->UnlockUpdate(&builder);
        c.end(unit, loop);
        // Under the sanitizer a call into the freed component fails here.
        loop->LockUpdate(&builder);
        loop->UnlockUpdate(&builder);
        // Not an exact match, because the row that clears the event ends with fewer handlers than
        // it began with.
        EXPECT_LE(pause.Count(), before);
        EXPECT_FALSE(damageable->IsGamePaused()) << "the fixture's zombie stays";
    }
}

TEST_F(DamageTest, SharedAdditionalArmourOperations) {
    blocker->AddAdditionalArmor("spell", 3);
    blocker->AddAdditionalArmor("skill", 2);
    blocker->AddAdditionalArmor("spell", 4);
    // The second "spell" replaces the first, so the sum is 4 + 2 and not 3 + 2 + 4.
    EXPECT_FLOAT_EQ(blocker->GetAdditionalArmorAmount(), 6);
    blocker->RemoveAdditionalArmor("skill");
    EXPECT_EQ(blocker->GetAdditionalArmor(), (std::vector<std::pair<std::string, float>>{{"spell", 4.0f}}));
    // Three adds and one remove, each reported once.
    EXPECT_EQ(blocker->updates, 4);
}

TEST(DamageableInfoTest, ArmourInfosAreInlineWithTheDefaultForAnAbsentList) {
    // Leaving the armour argument out and passing nullopt are different: the first gives an empty
    // list, the second a list with one default entry of armour damage 1.
    DamageableInfo empty(3, false, nullptr, glm::vec3(0), glm::vec3(0), 1.0f, nullptr);
    EXPECT_TRUE(empty.armorDamageInfos().empty()) << "none given: no elements";
    DamageableInfo absent(3, false, nullptr, glm::vec3(0), glm::vec3(0), 1.0f, nullptr, true,
                          Units::ModificatorType::None, Units::DamageType::Base, std::nullopt);
    ASSERT_EQ(absent.armorDamageInfos().size(), 1u);
    EXPECT_FLOAT_EQ(absent.armorDamageInfos()[0].armorDamage, 1);
    EXPECT_EQ(absent.armorDamageInfos()[0].armorType, Units::ArmorType::Default);
    const Units::ArmorDamageInfo two[] = {{0.5f, Units::ArmorType::Default}, {2, Units::ArmorType::Gas}};
    DamageableInfo given(3, true, nullptr, glm::vec3(0), glm::vec3(0), 0.5f, nullptr, false,
                         Units::ModificatorType::Fire, Units::DamageType::Extra, std::span(two));
    DamageableInfo copy = given;
    // Emptying the copy must leave both entries of the original, which would fail if the two
    // records shared their storage.
    copy.SetArmorDamageInfos({});
    EXPECT_EQ(given.armorDamageInfos().size(), 2u) << "a copy's change never reaches the original";
    EXPECT_EQ(given.armorDamageInfos()[1].armorType, Units::ArmorType::Gas);
    EXPECT_EQ(given.target.Get(), nullptr);
}

// A killing object whose interface lies behind another base, as a damage
// zone's does, and one that is no engine object.
struct OtherBase {
    virtual ~OtherBase() = default;
    // Gives the middle base data of its own, which helps to set the interface apart from the start
    // of the object.
    int padding = 0;
};
// The order of the bases matters: with the interface last, converting a pointer to it changes the
// address. A record that stored the raw address of the class would then hold a wrong interface
// pointer.
class LayeredKiller : public Engine::Behaviour, public OtherBase, public Units::IKillingObject {
public:
    Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &info; }
    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override { return nullptr; }
    Units::ICanSlice* SlicingObject() const override { return nullptr; }
    Units::AppliedDeathOnUnitInfo info;
};
// Implements the interface without any engine base, so there is no engine object whose lifetime a
// record could follow.
class DetachedKiller : public Units::IKillingObject {
public:
    Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &info; }
    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override { return nullptr; }
    Units::ICanSlice* SlicingObject() const override { return nullptr; }
    Units::AppliedDeathOnUnitInfo info;
};

class DamageableInfoKillerTest : public PlatformTest {};

TEST_F(DamageableInfoKillerTest, TheKillingObjectIsOneInterfaceHoweverGivenAndNoneOnceDestroyed) {
    auto* killer = Engine::GameObject::Create("Killer")->AddComponent<LayeredKiller>();
    Units::IKillingObject* asInterface = killer;
    // Guards the test itself: if both addresses were equal, the checks below would pass even
    // without a proper conversion.
    ASSERT_NE(static_cast<void*>(asInterface), static_cast<void*>(killer)) << "the interface is not the first base";
    const DamageableInfo byClass(1, false, nullptr, glm::vec3(0), glm::vec3(0), 1.0f, killer);
    const DamageableInfo byInterface(1, false, nullptr, glm::vec3(0), glm::vec3(0), 1.0f, asInterface);
    EXPECT_EQ(byClass.killingObject.Get(), asInterface);
    EXPECT_EQ(byInterface.killingObject.Get(), asInterface);
    EXPECT_TRUE(byClass.killingObject == byInterface.killingObject);
    DetachedKiller detached;
    const DamageableInfo byDetached(1, false, nullptr, glm::vec3(0), glm::vec3(0), 1.0f, &detached);
    // The object is alive on the stack and the result is still null, so the record refuses it from
    // the start.
    EXPECT_EQ(byDetached.killingObject.Get(), nullptr) << "no engine object: no killing object";
    // Copied before the destruction, to show that a copy loses its killing object together with
    // the records it came from.
    const DamageableInfo copy = byClass;
    Engine::DestroyImmediate(killer->gameObject());
    EXPECT_EQ(byClass.killingObject.Get(), nullptr);
    EXPECT_EQ(byInterface.killingObject.Get(), nullptr);
    EXPECT_EQ(copy.killingObject.Get(), nullptr);
}

class DamageFaultsTest : public PlatformTest {};

TEST_F(DamageFaultsTest, ALevelObjectWithAHitTiltLogsOnceAndNeverTilts) {
    UnitBuilder<Units::LevelObject> builder("Barricade", false);
    auto* health = builder.Add<Units::HealthUnitComponent>();
    auto* damageable = builder.Add<Units::DamageableUnitComponent>();
    Units::LevelObject* barricade = builder.Spawn();
    // The message comes with the spawn, before any hit has asked for a tilt.
    EXPECT_EQ(CountLogsContaining("has no rotation transform"), 1);
    EXPECT_TRUE(damageable->TryDealDamage(DamageableInfo(5, false, nullptr, glm::vec3(0), glm::vec3(0), 1, nullptr)));
    // The test sets no health, so the component's own default of 300 applies: 300 - 5.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 295);
    EXPECT_EQ(damageable->HitTilt(), nullptr);
    // A respawn must not repeat the message, so the count below is still 1.
    barricade->Respawn();
    EXPECT_EQ(CountLogsContaining("has no rotation transform"), 1);
}

TEST_F(DamageFaultsTest, ADamageBlockComponentThatIsNoBlockerGivesNoBlockerAndOneError) {
    UnitBuilder<PlainUnit> builder("Soldier");
    builder.unit->unitKey = "soldier";
    auto* health = builder.Add<Units::HealthUnitComponent>();
    // The field accepts any such component, also one that does not implement the blocker
    // interface. The unit then has to answer null and not a wrongly converted pointer.
    builder.unit->damageBlockComponentIfClothesEnabled = health;
    PlainUnit* unit = builder.Spawn();
    EXPECT_EQ(unit->DamageBlocker(), nullptr);
    // The message carries both the object's name and the unit key, so that the misconfigured unit
    // can be found.
    EXPECT_EQ(CountLogsContaining("Soldier (soldier) is no damage blocker"), 1);
}

}  // namespace
}  // namespace Testing
