// The weapon hub: its lifecycle fan-out, the unit type's values, its events,
// destroying and dropping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/box_collider_info.hpp"
#include "combat/model/collider_spawner_config.hpp"
#include "combat/model/weapon_common_data.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "combat/weapons/weapon_test_support.hpp"
#include "core/extensions/layers.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "platform/util/random.hpp"

namespace Testing {
namespace {

using CallLog = std::vector<std::string>;

// A part that logs each lifecycle call it gets.
class LoggedPart : public Combat::WeaponBaseComponent {
public:
    std::string label;
    // Not owned and not checked for null: it must be set before the first lifecycle call, and the
    // log must outlive the last one.
    CallLog* log = nullptr;
    void Initialize(Combat::Weapon* w) override {
        // The base call comes before the log entry, so an entry means that the base part of the
        // step has already returned. Equip and UnEquip keep the same order.
        WeaponBaseComponent::Initialize(w);
        log->push_back(label + ".Initialize");
    }
    // Execute and Dispose just log: unlike the other three overrides they do not call the base
    // class.
    void Execute() override { log->push_back(label + ".Execute"); }
    void Dispose() override { log->push_back(label + ".Dispose"); }
    void Equip(Units::BaseUnit* unit) override {
        WeaponBaseComponent::Equip(unit);
        log->push_back(label + ".Equip");
    }
    void UnEquip() override {
        WeaponBaseComponent::UnEquip();
        log->push_back(label + ".UnEquip");
    }
};

// Logs under the fixed name "attack" and still does the real work of the test attack in every step
// but Execute, so it can stand in as the weapon's attack component. Each entry is written after
// the base call has returned.
class LoggedAttack : public TestAttack {
public:
    CallLog* log = nullptr;
    void Initialize(Combat::Weapon* w) override {
        TestAttack::Initialize(w);
        log->push_back("attack.Initialize");
    }
    // No expected list in the test below holds this entry. The override is here so that an Execute
    // passed on to the attack would show up as an extra line.
    void Execute() override { log->push_back("attack.Execute"); }
    void Dispose() override {
        TestAttack::Dispose();
        log->push_back("attack.Dispose");
    }
    void Equip(Units::BaseUnit* unit) override {
        TestAttack::Equip(unit);
        log->push_back("attack.Equip");
    }
    void UnEquip() override {
        TestAttack::UnEquip();
        log->push_back("attack.UnEquip");
    }
};

class WeaponHubTest : public WeaponFixture {
public:
    // Gives MakeWeapon a form without parameters, so that one member function pointer type fits
    // each weapon class and a table of cases can pick the class to build.
    template <class W>
    Combat::Weapon* MakeKind() {
        return MakeWeapon<W>(Combat::AttackSettings{});
    }
};

// Runs one weapon through its whole life and compares the complete log after each step, so a
// missing call, a doubled call and a wrong order all fail.
TEST_F(WeaponHubTest, EachLifecycleCallReachesEachPartOnceInOrder) {
    CallLog log;
    auto* object = Engine::GameObject::Create("Weapon");
    weapon = object->AddComponent<Combat::Weapon>();
    auto* first = object->AddComponent<LoggedPart>();
    first->label = "first";
    first->log = &log;
    auto* loggedAttack = object->AddComponent<LoggedAttack>();
    loggedAttack->log = &log;
    auto* second = object->AddComponent<LoggedPart>();
    second->label = "second";
    second->log = &log;
    weapon->attackComponent = loggedAttack;
    // The attack stands both in its own field and in the middle of this list. The expected logs
    // name it once and ahead of both parts, so its place in the list must neither move it nor call
    // it a second time.
    weapon->weaponBaseComponents = {first, loggedAttack, second};

    struct Call {
        const char* name;
        std::function<void()> run;
        // The whole log of that one call, not a part of it.
        CallLog expected;
    };
    // The rows are steps of one sequence, not independent cases: each runs on the weapon as the
    // row before left it, so they can't be reordered. Execute is the one call that is expected to
    // leave the attack out.
    const Call calls[] = {
        {"initialise",
         [&] { weapon->Initialize(Units::UnitType::Zombie, false, false); },
         {"attack.Initialize", "first.Initialize", "second.Initialize"}},
        {"execute", [&] { weapon->Execute(); }, {"first.Execute", "second.Execute"}},
        {"equip", [&] { weapon->Equip(shooter); }, {"attack.Equip", "first.Equip", "second.Equip"}},
        {"unequip", [&] { weapon->UnEquip(); }, {"attack.UnEquip", "first.UnEquip", "second.UnEquip"}},
        {"dispose", [&] { weapon->Dispose(); }, {"attack.Dispose", "first.Dispose", "second.Dispose"}},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.name);
        // Without this the entries of the earlier steps would still be in the log and the
        // comparison would fail from the second row on.
        log.clear();
        call.run();
        EXPECT_EQ(log, call.expected);
    }
    // Dispose was the last row, and it must have taken back the initialised state.
    EXPECT_FALSE(weapon->IsInitialized());
    // Two parts have this type; the lookup has to give the one that comes first in the list. A
    // type that no part has gives null, as checked two lines further down.
    EXPECT_EQ(weapon->GetWeaponComponent<LoggedPart>(), first);
    EXPECT_EQ(weapon->GetWeaponComponent<LoggedPart>(), first) << "cached";
    EXPECT_EQ(weapon->GetWeaponComponent<Combat::SimpleWeapon>(), nullptr);
    EXPECT_TRUE(weapon->ContainsComponent(second));
}

// A weapon placed in a level is initialised by its placer; the engine's
// start of its object executes it then, and leaves one nobody initialised.
TEST_F(WeaponHubTest, StartingTheObjectExecutesTheWeaponOnlyWhenItIsInitialised) {
    struct Case {
        const char* name;
        // Serves as input and as expectation: the weapon must end up executed exactly when it was
        // initialised.
        bool initialise;
        CallLog expected;
    };
    const Case cases[] = {
        {"initialised before its start", true, {"part.Initialize", "part.Execute"}},
        {"not initialised", false, {}},
    };
    // Declared outside the loop because the parts keep a pointer to it; the loop clears it for
    // each case.
    CallLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto* object = Engine::GameObject::Create("PlacedWeapon");
        auto* placed = object->AddComponent<Combat::Weapon>();
        auto* part = object->AddComponent<LoggedPart>();
        part->label = "part";
        part->log = &log;
        // No attack component is set here, so the weapon must get through initialising and
        // executing with a plain part alone.
        placed->weaponBaseComponents = {part};
        if (c.initialise) placed->Initialize(Units::UnitType::Player, false, false);
        // Two steps, while the expected log holds a single Execute: the first proves that the
        // start reaches the weapon, the second that later steps do not execute it again.
        Step();
        Step();
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(placed->IsExecuted(), c.initialise);
        Engine::DestroyImmediate(object);  // while the log it writes to lives
    }
}

// Checks which settings are copied as they are and which have a fallback. Just the aim angle and
// the extra exit radius are varied, as -1 has a meaning of its own for them.
TEST_F(WeaponHubTest, TheUnitTypesValuesAndTheirFallbacks) {
    struct Row {
        const char* name;
        float aimAngle, extraExitRadius;
        float expectedAimAngle, expectedExtraExit;
    };
    // In the first row the aim angle -1 becomes the attack angle 45 and the extra exit radius -1
    // becomes the attack radius 2. The row with zeros keeps the fallback tied to -1: a test for
    // "not above zero" would wrongly give 45 and 2 there too.
    const Row rows[] = {
        {"-1 falls back to the attack's values", -1, -1, 45, 2},
        {"0 is used unchanged", 0, 0, 0, 0},
        {"a value of its own", 90, 3, 90, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeWeapon(Combat::AttackSettings{});
        Combat::WeaponSettings s;
        // The values differ from one another, so a getter that reads the wrong field can't pass by
        // chance.
        s.aimRadius = 6;
        s.attackRadius = 2;
        s.attackAngle = 45;
        s.walkRadius = 1.5f;
        s.zOffsetForAttackAngledArea = 0.25f;
        s.aimAngle = row.aimAngle;
        s.extraExitRadius = row.extraExitRadius;
        // One entry, for zombies. Equip must find it through the unit type of the shooter, and the
        // last check after the loop relies on players having none.
        weapon->weaponSettingsByUnits = {{Units::UnitType::Zombie, s}};
        Equip();
        EXPECT_FLOAT_EQ(weapon->AimRadius(), 6);
        EXPECT_FLOAT_EQ(weapon->AttackRadius(), 2);
        EXPECT_FLOAT_EQ(weapon->AttackAngle(), 45);
        EXPECT_FLOAT_EQ(weapon->WalkRadius(), 1.5f);
        EXPECT_FLOAT_EQ(weapon->ZOffsetForAttackAngledArea(), 0.25f);
        EXPECT_FLOAT_EQ(weapon->AimAngle(), row.expectedAimAngle);
        EXPECT_FLOAT_EQ(weapon->ExtraExitRadius(), row.expectedExtraExit);
    }
    // Works on the weapon left by the last row, whose values came from the zombie entry.
    weapon->ApplyWeaponSettingsByUnits(Units::UnitType::Player);
    EXPECT_FLOAT_EQ(weapon->AimRadius(), 6) << "no settings for the unit type: the values stay";
}

TEST_F(WeaponHubTest, TheAttackValuesAreMinusOneUntilAnEquipAndStayWithoutSettings) {
    Combat::AttackSettings s;
    s.damage = 9;
    s.fireDelay = 0.7f;
    MakeWeapon(s);
    // -1 marks values that have not been applied yet, so making the weapon with settings must not
    // fill them in.
    EXPECT_EQ(attack->Damage, -1);
    EXPECT_FLOAT_EQ(attack->FireDelay, -1);
    weapon->Initialize(Units::UnitType::Player, false, false);
    weapon->Equip(target);  // a Player: the table has zombies only
    EXPECT_EQ(attack->Damage, -1);
    // The weapon changes hands through an UnEquip. The next Equip, by a unit type that is in the
    // table, must then apply the settings although the earlier one found none.
    weapon->UnEquip();
    weapon->Equip(shooter);
    EXPECT_EQ(attack->Damage, 9);
    EXPECT_FLOAT_EQ(attack->FireDelay, 0.7f);
}

// The three flags follow three different rules: pickable raises on a change, dropped raises on
// each set, and overheated raises on being set to true.
TEST_F(WeaponHubTest, TheFlagEventsRaiseAsTheirRulesSay) {
    MakeWeapon(Combat::AttackSettings{});
    std::vector<bool> pickable, dropped;
    int overheated = 0;
    // The subscriptions are locals declared after the containers their callbacks write to, so they
    // are destroyed before them.
    auto a = weapon->OnIsPickableChanged.Subscribe([&](bool v) { pickable.push_back(v); });
    auto b = weapon->OnDropped.Subscribe([&](bool v) { dropped.push_back(v); });
    auto c = weapon->OnOverheated.Subscribe([&] { ++overheated; });
    // The expected list holds one true for two calls, which also means that a new weapon starts as
    // not pickable.
    weapon->SetIsPickable(true);
    weapon->SetIsPickable(true);
    // Two equal values in a row must both arrive. A check for an unchanged value, as pickable has,
    // would break this event.
    weapon->SetIsDropped(false);
    weapon->SetIsDropped(false);
    // The event carries no value, so a listener could not tell the end of overheating from its
    // start; setting false has to stay silent.
    weapon->SetIsOverheated(true);
    weapon->SetIsOverheated(false);
    EXPECT_EQ(pickable, std::vector<bool>{true}) << "an unchanged value raises nothing";
    EXPECT_EQ(dropped, (std::vector<bool>{false, false}));
    EXPECT_EQ(overheated, 1);
    EXPECT_FLOAT_EQ(weapon->RequestDistanceDamageMultiplier(nullptr), 1) << "no handler: 1";
    // This is a single function that is assigned, not an event with subscribers, because the
    // weapon needs one return value from it.
    weapon->OnDistanceDamageMultiplierRequested = [](Engine::Transform*) { return 0.5f; };
    EXPECT_FLOAT_EQ(weapon->RequestDistanceDamageMultiplier(nullptr), 0.5f);
}

// Follows hits, shots and the death attack from the attack component through the weapon to its
// listeners, and fixes the order in which weapon, shooter and attack report.
TEST_F(WeaponHubTest, AttackEventsPassThroughTheWeapon) {
    MakeWeapon(Combat::AttackSettings{}, 4);
    Equip();
    CallLog log;
    auto a = weapon->OnFired.Subscribe([&](Combat::Weapon*) { log.push_back("weapon.OnFired"); });
    auto b = attack->OnFiredEvent.Subscribe([&](float damage, int left) {
        log.push_back("attack.OnFired " + std::to_string(static_cast<int>(damage)) + " " + std::to_string(left));
    });
    auto c = weapon->OnHit.Subscribe([&](const std::vector<Combat::HitInfo>& hits) {
        log.push_back("weapon.OnHit " + std::to_string(hits.size()));
    });
    auto d = shooter->OnHit.Subscribe([&](const std::vector<Combat::HitInfo>& hits) {
        log.push_back("shooter.OnHit " + std::to_string(hits.size()));
    });
    auto e = weapon->DeathAttackStarted.Subscribe([&] { log.push_back("weapon.OnDeathAttackStarted"); });
    // The damage is given as a function and not as a number; the 7 it returns is what the fired
    // event must carry.
    const Combat::AttackDamageInfo info(
        false, [] { return 7; }, Units::AnimationAttackType::FirstHit, false, false, false);
    // One hit gives two reports, the weapon's own first and then that of the unit holding it.
    attack->InvokeOnHit(info, {Combat::HitInfo{}});
    // Must come before InvokeOnFired: spending takes the 4 attacks down to 3, and the fired event
    // reports the count as it stands then. Spending itself adds nothing to the log.
    attack->SpendAttack();
    attack->InvokeOnFired(info);
    attack->DeathAttackStarted();
    EXPECT_EQ(log, (CallLog{"weapon.OnHit 1", "shooter.OnHit 1", "weapon.OnFired", "attack.OnFired 7 3",
                            "weapon.OnDeathAttackStarted"}));
    // The subscription to the weapon's event is still held here, so an empty log shows that the
    // weapon itself has stopped forwarding and not that the listener is gone.
    weapon->UnEquip();
    log.clear();
    attack->DeathAttackStarted();
    EXPECT_TRUE(log.empty()) << "forwarded while equipped only";
}

// The weapon keeps the shooter unit it last found alive for its hit
// reports: a new shooter, and the shooter's end, must reach the next report.
TEST_F(WeaponHubTest, HitReportsFollowTheShooterAsItChangesOrIsDestroyed) {
    MakeWeapon(Combat::AttackSettings{}, 4);
    Equip();
    // Both units get a listener of their own, so the log tells which of them a report went to.
    Units::Enemy* second = MakeUnit("Second", Units::UnitType::Zombie, glm::vec3(2.0f, 0.0f, 0.0f));
    CallLog log;
    auto a = shooter->OnHit.Subscribe([&](const std::vector<Combat::HitInfo>&) { log.push_back("first"); });
    auto b = second->OnHit.Subscribe([&](const std::vector<Combat::HitInfo>&) { log.push_back("second"); });
    const Combat::AttackDamageInfo info(
        false, [] { return 7; }, Units::AnimationAttackType::FirstHit, false, false, false);
    attack->InvokeOnHit(info, {Combat::HitInfo{}});
    // A hit was reported just before, so the first shooter is the unit the weapon remembers.
    // Changing hands must replace it, or the next hit would be logged as "first" again.
    weapon->UnEquip();
    weapon->Equip(second);
    attack->InvokeOnHit(info, {Combat::HitInfo{}});
    EXPECT_EQ(log, (CallLog{"first", "second"}));
    // The subscription belongs to an event of the second unit, so it is given up before that unit
    // is destroyed.
    b.Reset();
    Engine::DestroyImmediate(second->gameObject());
    attack->InvokeOnHit(info, {Combat::HitInfo{}});  // under the sanitizers: nothing reaches the destroyed unit
    // Neither listener gets a third entry: with its holder gone, the weapon must not fall back to
    // the first shooter, which is still alive.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(WeaponHubTest, DestroyingDropsAWeaponWithDurabilityLeftOrDestroysIt) {
    struct Row {
        const char* name;
        bool shouldDrop;
        int spent;
        bool expectDropped;
    };
    // Each weapon has 2 attacks. One spent leaves 1, so the request to drop is followed; two spent
    // leave 0, and the weapon is destroyed although a drop was asked for. The last row has full
    // durability and is destroyed because nobody asked for a drop.
    const Row rows[] = {
        {"durability left, drop asked: dropped", true, 1, true},
        {"worn out: destroyed", true, 2, false},
        {"drop not asked: destroyed", false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MakeWeapon<Combat::SimpleWeapon>(Combat::AttackSettings{}, 2);
        Equip();
        for (int i = 0; i < row.spent; ++i) attack->SpendAttack();
        int destroyed = 0, drops = 0;
        auto a = weapon->OnDestroyed.Subscribe([&](Combat::Weapon*) { ++destroyed; });
        auto b = weapon->OnDrop.Subscribe([&](Combat::Weapon*) { ++drops; });
        // The raw pointer would dangle once the weapon is destroyed. The reference turns false
        // instead, so it can be tested after the call and guards the checks below.
        Engine::Ref<Combat::Weapon> ref(weapon);
        weapon->DestroyWeapon(row.shouldDrop);
        // A frame passes before the checks, so that a destruction put off until the end of the
        // frame has taken place as well.
        StepFrames(1);
        EXPECT_EQ(static_cast<bool>(ref), row.expectDropped);
        // Exactly one of the two events is raised: a dropped weapon must not report itself as
        // destroyed, nor a destroyed one as dropped.
        EXPECT_EQ(destroyed, row.expectDropped ? 0 : 1);
        EXPECT_EQ(drops, row.expectDropped ? 1 : 0);
        if (ref) {
            EXPECT_FALSE(ref->IsPickable()) << "pickable only once its pick delay has passed";
            EXPECT_TRUE(ref->IsDropped());
            EXPECT_FALSE(ref->IsEquipped());
            // The dropped weapon outlives the call, so it is removed here and does not lie around
            // in the next row.
            Engine::DestroyImmediate(ref->gameObject());
        }
    }
}

// A simple weapon leaves the hand for the level's root (the scene root
// without a level); the bare hands, and the plain base weapon, stay where
// they are (under the unit's model, where its weapon component put them).
// Either way the weapon is dropped and raises its events.
TEST_F(WeaponHubTest, ADroppedSimpleWeaponGoesUnderTheLevelRootTheBareHandsStay) {
    struct Case {
        const char* kind;
        // Points to one of the MakeKind versions, so that the loop can build a different weapon
        // class per case.
        Combat::Weapon* (WeaponHubTest::*make)();
        bool hasLevel;
        // True for the case without a level too: the weapon still leaves the hand, and its new
        // parent is then null.
        bool movesToLevel;
    };
    const Case cases[] = {
        {"a simple weapon with a level", &WeaponHubTest::MakeKind<Combat::SimpleWeapon>, true, true},
        {"a simple weapon without", &WeaponHubTest::MakeKind<Combat::SimpleWeapon>, false, true},
        {"the fists with a level", &WeaponHubTest::MakeKind<Combat::FistWeapon>, true, false},
        {"the base weapon with a level", &WeaponHubTest::MakeKind<Combat::Weapon>, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The current level of the scene's level manager.
        auto* level = Engine::GameObject::Create("Level")->AddComponent<Level::Level>();
        // Set in each case, also to null, because the manager would otherwise keep the level of
        // the case before.
        Level::BaseLevelManager::Instance()->SetCurrentLevel(c.hasLevel ? level : nullptr);
        (this->*c.make)();
        Engine::Transform* model = Engine::GameObject::Create("Model")->transform();
        model->SetParent(shooter->transform(), false);
        // The weapon starts under a model that is neither the level nor the scene root, so staying
        // and both ways of moving end in three different parents.
        weapon->transform()->SetParent(model, false);
        Equip();
        std::vector<std::string> events;
        auto a = weapon->OnDropped.Subscribe([&](bool v) { events.push_back(v ? "dropped(true)" : "dropped(false)"); });
        auto b = weapon->OnDrop.Subscribe([&](Combat::Weapon*) { events.push_back("drop"); });
        weapon->DropWeapon();
        // A kind that stays keeps the model as its parent; one that leaves gets the level's
        // transform, or null for the scene root when there is no level.
        Engine::Transform* expected = !c.movesToLevel ? model : (c.hasLevel ? level->transform() : nullptr);
        EXPECT_EQ(weapon->transform()->parent(), expected);
        EXPECT_TRUE(weapon->IsDropped());
        // Checked just for the kinds that leave the hand; the test makes no statement about the
        // equipped state of the others.
        if (c.movesToLevel) {
            EXPECT_FALSE(weapon->IsEquipped());
        }
        // The flag is raised first, so a listener of the drop event already finds the weapon
        // marked as dropped.
        EXPECT_EQ(events, (std::vector<std::string>{"dropped(true)", "drop"}));
        Engine::DestroyImmediate(weapon->gameObject());
    }
}

// Builds weapons with a rigidbody, a collider shape and a real collider spawner, which the tests
// of falling and flying need.
class UniversalWeaponTest : public WeaponFixture {
public:
    Combat::UniversalWeapon* MakeUniversal(float scatterAngle) {
        auto* object = Engine::GameObject::Create("Axe");
        auto* body = object->AddComponent<Engine::Rigidbody>();
        auto* w = object->AddComponent<Combat::UniversalWeapon>();
        // The weapon is given its body, collider shape, spawner and attack here; the tests call
        // Initialize afterwards.
        w->rigidbody = body;
        auto info = std::make_shared<Colliders::ColliderInfos::BoxColliderInfo>();
        info->size = glm::vec3(0.2f, 0.8f, 0.1f);
        w->colliderInfo = info;
        // The weapon gets a plain pointer while the fixture keeps the ownership, so the spawner
        // has to live as long as a weapon may use it.
        w->Construct(spawner.get());
        auto* a = object->AddComponent<Combat::BaseAttackComponent>();
        a->defaultAttacksCount = 0;
        w->attackComponent = a;
        common.dropSettings.scatterAngle = scatterAngle;
        common.dropSettings.dropForce = 10;
        common.dropSettings.dropUpForce = 3;
        return w;
    }
    void SetUp() override {
        WeaponFixture::SetUp();
        // Loaded after the base SetUp and not owned: the fixture neither copies nor frees it.
        config = Engine::Resources::Load<Combat::ColliderSpawnerConfig>("ColliderSpawnerConfig");
        spawner = std::make_unique<Combat::ColliderSpawner>(config);
    }
    void TearDown() override {
        // Undoes SetUp in reverse order: the spawner goes first, while what the base fixture set
        // up is still there.
        spawner.reset();
        WeaponFixture::TearDown();
    }
    const Combat::ColliderSpawnerConfig* config = nullptr;
    std::unique_ptr<Combat::ColliderSpawner> spawner;
    Combat::WeaponCommonData common;
};

// Checks the three states in turn: placed and held weapons are kinematic and have no collider,
// while a dropped one gets a collider and falls under gravity.
TEST_F(UniversalWeaponTest, PhysicsFollowsTheStatesAndTheColliderLiesOnTheGroundLayer) {
    Combat::UniversalWeapon* axe = MakeUniversal(0);
    axe->Initialize(Units::UnitType::Zombie, false, false);
    EXPECT_TRUE(axe->Rigidbody()->isKinematic) << "frozen on start: it stays where it was placed";
    EXPECT_TRUE(axe->GetWeaponColliders().empty());
    axe->Equip(shooter);
    EXPECT_TRUE(axe->Rigidbody()->isKinematic);
    EXPECT_TRUE(axe->GetWeaponColliders().empty());
    axe->DropWeapon();
    // An assertion and not an expectation, because the next line uses the main collider and needs
    // one to exist.
    ASSERT_EQ(axe->GetWeaponColliders().size(), 1u);
    EXPECT_EQ(axe->MainCollider()->gameObject()->layer(), Helper::Layers::GroundObjectLayer());
    EXPECT_FALSE(axe->Rigidbody()->isKinematic);
    EXPECT_TRUE(axe->Rigidbody()->useGravity);
}

TEST_F(UniversalWeaponTest, WithoutCommonDataTheWeaponFallsWithOneWarning) {
    Combat::UniversalWeapon* axe = MakeUniversal(0);
    axe->Initialize(Units::UnitType::Zombie, false, false);
    axe->Equip(shooter);
    // Whatever was logged while initialising and equipping must not count towards the single
    // warning expected from the drop.
    ClearLogs();
    axe->DropWeapon();
    EXPECT_EQ(CountLogsContaining("no common data"), 1);
    EXPECT_TRUE(axe->IsDropped());
}

TEST_F(UniversalWeaponTest, ADroppedWeaponFliesBackWithinTheScatterConeOverSeededDraws) {
    // The sample store gives two-handed weapons of zombies a 60 degree cone.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The flight direction is drawn at random. A fixed seed makes each pass repeatable, and
        // the trace names the seed that failed.
        Engine::Random::InitState(seed);
        Combat::UniversalWeapon* axe = MakeUniversal(0);
        // Set before Initialize, because the drop settings are found by the kind of weapon; the
        // assertion below makes sure that some were found.
        axe->combatType = Units::CombatType::TwoHandedWeapon;
        // The weapons start 5 up and 20 apart, seed 3 for example at z = 60.
        axe->transform()->SetPosition(glm::vec3(0.0f, 5.0f, 20.0f * static_cast<float>(seed)));
        axe->Initialize(Units::UnitType::Zombie, false, false);
        axe->Equip(shooter);
        ASSERT_NE(axe->CommonData(), nullptr);
        // The cone is centred on the backward direction, so half of it lies on either side: 60
        // degrees allow 30 each way.
        const float halfCone = axe->CommonData()->dropSettings.scatterAngle * 0.5f;
        ASSERT_GT(halfCone, 0);
        // Read before the drop, as the weapon may turn once physics moves it.
        const glm::vec3 back = -axe->transform()->forward();
        axe->DropWeapon();
        // The push shows in the body's velocity after a physics step, so one is run before reading
        // it.
        StepFrames(1, kStep);
        const glm::vec3 v = axe->Rigidbody()->velocity();
        // The upward part is left out, because the cone is measured in the horizontal plane. The
        // length must be above zero, as the next step divides by it.
        const float horizontal = std::sqrt(v.x * v.x + v.z * v.z);
        ASSERT_GT(horizontal, 0.0f);
        const float cosine = (v.x * back.x + v.z * back.z) / horizontal;
        // Rounding can lift the cosine slightly above 1, where acos gives NaN, hence the min. With
        // back = (0, 0, -1) and v = (5, 2, -8.66) the horizontal length is 10, the cosine 0.866
        // and the angle 30 degrees, right at the edge of the cone.
        const float degrees = std::acos(std::min(1.0f, cosine)) * 180.0f / 3.14159265f;
        EXPECT_LE(degrees, halfCone + 0.5f);
        // The limit lies a little below zero, as gravity has already worked on the weapon during
        // the step.
        EXPECT_GT(v.y, -1.0f) << "pushed up as well";
        Engine::DestroyImmediate(axe->gameObject());
    }
}

}  // namespace
}  // namespace Testing
