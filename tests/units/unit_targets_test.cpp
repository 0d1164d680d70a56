// The unit root's targets, move request, reacting blocks, rotation locks,
// position, UI holder, renderers and hint point.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>

#include "behaviour/ai/nearest_unit_activator.hpp"
#include "behaviour/find_nearest_unit_component.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "units/animation_unit_component.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/unit_test_support.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {
namespace {

using Units::BaseObject;

// Checks how a unit built in code answers calls on its targets, movement, rotation, position, UI
// and renderers. SetUp spawns the unit with weapon, animation, finder and camera components,
// places three other units around it and then subscribes to three target events, which land as
// strings in one shared log. Targets are given straight through SetNearestUnit and
// SetForceUnitToAttack, so no result waits for a search. The table tests rebuild the fixture for
// each row, since targets and blocks stay on the unit between calls.
class UnitTargetsTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        // The table tests call SetUp again on the same fixture object, so what an earlier row left
        // in these vectors must go.
        subscriptions.clear();
        events.clear();
        UnitBuilder<PlainUnit> builder("Unit");
        weapons = builder.Add<Units::UnitWeaponComponent>();
        animation = builder.Add<Units::AnimationUnitComponent>();
        finder = builder.Add<Behaviour::FindNearestUnitComponent>();
        // The first pass, with false, makes the aiming activator and the second the firing one.
        // Both are linked to the finder before Spawn wakes and initialises the unit.
        for (bool fight : {false, true}) {
            auto* activator = builder.AddChild(fight ? "FireActivator" : "AimActivator")
                                  ->gameObject()
                                  ->AddComponent<Behaviour::NearestUnitActivator>();
            activator->shouldFight = fight;
            (fight ? finder->fireActivator : finder->aimActivator) =
                Engine::Ref<Behaviour::NearestUnitActivator>(activator);
        }
        camera = builder.Add<Units::CameraTargetUnitComponent>();
        unit = builder.Spawn();
        x = UnitBuilder<PlainUnit>("X").Spawn();
        y = UnitBuilder<PlainUnit>("Y").Spawn();
        z = UnitBuilder<PlainUnit>("Z").Spawn();
        // The move test relies on these distances: from the unit at the origin, X is 4 away, Y 6
        // and Z 3.
        x->transform()->SetPosition(glm::vec3(4, 0, 0));
        y->transform()->SetPosition(glm::vec3(0, 0, 6));
        z->transform()->SetPosition(glm::vec3(-3, 0, 0));
        // Subscribing after the spawn keeps the events of the unit's own start out of the log. The
        // first flag tells whether there is a target now, the second whether it is for attacking
        // or for aiming.
        subscriptions.push_back(unit->OnNewTargetEnemy.Subscribe([this](bool has, bool attack) {
            events.push_back(std::string("NewTarget(") + (has ? "set" : "none") + (attack ? ",attack)" : ",aim)"));
        }));
        subscriptions.push_back(unit->OnAnyEnemyNear.Subscribe(
            [this](bool any) { events.push_back(any ? "AnyNear(true)" : "AnyNear(false)"); }));
        subscriptions.push_back(
            unit->OnNearestUnitToAttackChanged.Subscribe([this] { events.push_back("NearestToAttackChanged"); }));
    }

    std::string Name(BaseObject* u) const { return u == nullptr ? "none" : u->gameObject()->name(); }

    PlainUnit* unit = nullptr;
    PlainUnit* x = nullptr;
    PlainUnit* y = nullptr;
    PlainUnit* z = nullptr;
    Units::UnitWeaponComponent* weapons = nullptr;
    Units::AnimationUnitComponent* animation = nullptr;
    Behaviour::FindNearestUnitComponent* finder = nullptr;
    Units::CameraTargetUnitComponent* camera = nullptr;
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
};

struct TargetCase {
    const char* name;
    std::function<void(UnitTargetsTest&)> setup;
    std::function<void(UnitTargetsTest&)> act;
    std::vector<std::string> events;
    const char* targetUnit;
    const char* unitToAttack;
    // Separate from targetUnit because the two can differ: once the forced target is destroyed
    // there is no target unit, yet IsAnyUnitInTarget still answers true, while killing that target
    // gives none and false.
    bool anyInTarget;
};

TEST_F(UnitTargetsTest, EachSetterAndNearestUnitCaseGivesItsEventsAndTarget) {
    auto aimX = [](UnitTargetsTest& t) { t.unit->SetNearestUnit(t.x, false); };
    // Aiming comes first because an attack candidate is taken only if it is already the aim
    // target. With X aimed at, passing X sets it, while passing Y sets nothing and even clears an
    // X set earlier.
    auto attackX = [](UnitTargetsTest& t) {
        t.unit->SetNearestUnit(t.x, false);
        t.unit->SetNearestUnit(t.x, true);
    };
    const TargetCase cases[] = {
        {"aim at X", nullptr, aimX, {"NewTarget(set,aim)", "AnyNear(true)"}, "X", "none", true},
        {"aim at X again raises again", aimX, aimX, {"NewTarget(set,aim)"}, "X", "none", true},
        {"attack the aim target",
         aimX,
         [](UnitTargetsTest& t) { t.unit->SetNearestUnit(t.x, true); },
         {"NewTarget(set,attack)", "NearestToAttackChanged"},
         "X",
         "X",
         true},
        {"attack candidate that is not the aim target, none to attack: nothing",
         aimX,
         [](UnitTargetsTest& t) { t.unit->SetNearestUnit(t.y, true); },
         {},
         "X",
         "none",
         true},
        {"attack candidate that is not the aim target clears the nearest to attack",
         attackX,
         [](UnitTargetsTest& t) { t.unit->SetNearestUnit(t.y, true); },
         {"NewTarget(none,attack)", "NearestToAttackChanged"},
         "X",
         "none",
         true},
        {"aim lost",
         aimX,
         [](UnitTargetsTest& t) { t.unit->SetNearestUnit(nullptr, false); },
         {"NewTarget(none,aim)", "AnyNear(false)"},
         "none",
         "none",
         false},
        {"forced target overrides the nearest",
         attackX,
         [](UnitTargetsTest& t) { t.unit->SetForceUnitToAttack(t.z); },
         {"NewTarget(set,attack)"},
         "Z",
         "Z",
         true},
        {"the same forced target again: nothing",
         [](UnitTargetsTest& t) { t.unit->SetForceUnitToAttack(t.z); },
         [](UnitTargetsTest& t) { t.unit->SetForceUnitToAttack(t.z); },
         {},
         "Z",
         "Z",
         true},
        {"killing the forced target clears it",
         [](UnitTargetsTest& t) { t.unit->SetForceUnitToAttack(t.z); },
         [](UnitTargetsTest& t) { t.z->Kill("k", nullptr, Units::DamageableInfo()); },
         {"AnyNear(false)", "NewTarget(none,attack)"},
         "none",
         "none",
         false},
        {"destroying the forced target makes it none",
         [](UnitTargetsTest& t) { t.unit->SetForceUnitToAttack(t.z); },
         [](UnitTargetsTest& t) { Engine::DestroyImmediate(t.z->gameObject()); },
         {},
         "none",
         "none",
         true},
        {"respawn clears every target",
         attackX,
         [](UnitTargetsTest& t) { t.unit->Respawn(); },
         {"NewTarget(none,aim)", "AnyNear(false)", "NewTarget(none,attack)", "NearestToAttackChanged"},
         "none",
         "none",
         false},
    };
    for (const TargetCase& row : cases) {
        SCOPED_TRACE(row.name);
        // GoogleTest has already run SetUp once for this test, so each row tears down what stands
        // before building anew. The framework's own TearDown closes the last row.
        TearDown();
        SetUp();
        if (row.setup) row.setup(*this);
        // Drops the events of the preparation. In the row that aims at X again, this leaves the
        // NewTarget(set,aim) of the second call without the AnyNear(true) of the first.
        events.clear();
        row.act(*this);
        // Order counts too: a lost aim target raises the new-target event before AnyNear(false),
        // while killing the forced target raises them the other way round.
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(Name(unit->TargetUnit()), row.targetUnit);
        EXPECT_EQ(Name(unit->UnitToAttack()), row.unitToAttack);
        EXPECT_EQ(unit->IsAnyUnitInTarget(), row.anyInTarget);
    }
}

// A second loss in a row still raises the new-target event, while the any-near event needs a
// change from some unit to none. The log is emptied between the losses so that the list holds the
// second call alone.
TEST_F(UnitTargetsTest, NoUnitInTargetTwiceTellsTheNearExitBothTimes) {
    unit->SetNearestUnit(x, false);
    unit->SetNearestUnit(nullptr, false);
    EXPECT_EQ(unit->CurrentDirection(), Units::Direction::Forward);
    events.clear();
    unit->SetNearestUnit(nullptr, false);
    EXPECT_EQ(events, (std::vector<std::string>{"NewTarget(none,aim)"})) << "AnyNear(false) is raised once only";
}

// The starting delays differ from each other and from FirstAttackDelay, so each change shows.
// Aiming leaves 0.9 and 3 alone; losing the target sets the current delay to 0 and the randomised
// one to FirstAttackDelay, 0.4.
TEST_F(UnitTargetsTest, LosingTheAimTargetRestartsTheHeldWeaponsFireDelay) {
    auto* weaponObject = Engine::GameObject::Create("Weapon");
    auto* weapon = weaponObject->AddComponent<Combat::Weapon>();
    auto* attack = weaponObject->AddComponent<Combat::BaseAttackComponent>();
    attack->FirstAttackDelay = 0.4f;
    attack->currentFireDelay = 0.9f;
    attack->randomizedFireDelay = 3;
    weapon->attackComponent = attack;
    weapons->SetCurrentWeapon(weapon);
    unit->SetNearestUnit(x, false);
    EXPECT_FLOAT_EQ(attack->currentFireDelay, 0.9f);
    EXPECT_FLOAT_EQ(attack->randomizedFireDelay, 3);
    unit->SetNearestUnit(nullptr, false);
    EXPECT_FLOAT_EQ(attack->currentFireDelay, 0);
    EXPECT_FLOAT_EQ(attack->randomizedFireDelay, 0.4f);
}

struct MoveCase {
    const char* name;
    std::function<void(UnitTargetsTest&)> setup;
    float walkRadius;  // -1: no weapon
    bool expected;
};

// Two rules refuse the request. One is a target within the weapon's walk radius: X at distance 4
// is refused with radius 5 and allowed with 2. The other is an attack target set through
// SetNearestUnit, which refuses even at radius 0.5. A forced target falls under the first rule
// alone, so the unit may walk to Y at distance 6 with radius 3.
TEST_F(UnitTargetsTest, TheMoveRequestIsRefusedNearTheTargetOrAtTheNaturalAttackTarget) {
    const MoveCase cases[] = {
        {"no target", nullptr, -1, true},
        {"aim target beyond the walk radius", [](UnitTargetsTest& t) { t.unit->SetNearestUnit(t.x, false); }, 2, true},
        {"aim target within the walk radius", [](UnitTargetsTest& t) { t.unit->SetNearestUnit(t.x, false); }, 5, false},
        {"natural attack target, far",
         [](UnitTargetsTest& t) {
             t.unit->SetNearestUnit(t.x, false);
             t.unit->SetNearestUnit(t.x, true);
         },
         0.5f, false},
        {"forced target beyond the walk radius", [](UnitTargetsTest& t) { t.unit->SetForceUnitToAttack(t.y); }, 3,
         true},
        {"unarmed with a target: walk radius 0", [](UnitTargetsTest& t) { t.unit->SetForceUnitToAttack(t.y); }, -1,
         true},
    };
    for (const MoveCase& row : cases) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        if (row.walkRadius >= 0) {
            auto* weapon = Engine::GameObject::Create("Weapon")->AddComponent<Combat::Weapon>();
            Combat::WeaponSettings reach;
            reach.walkRadius = row.walkRadius;
            weapon->weaponSettingsByUnits = {{Units::UnitType::Player, reach}};
            weapon->ApplyWeaponSettingsByUnits(Units::UnitType::Player);
            weapons->SetCurrentWeapon(weapon);
        }
        if (row.setup) row.setup(*this);
        // The request has length 0.5, so the exact comparison below also shows that an accepted
        // direction is kept as given, not normalised. A refused one leaves the direction at zero
        // and the unit standing.
        glm::vec3 request(0.3f, 0, 0.4f);
        EXPECT_EQ(unit->TrySetTargetMoveDirection(request), row.expected);
        EXPECT_EQ(unit->TargetMoveDirection(), row.expected ? request : glm::vec3(0.0f));
        EXPECT_EQ(unit->IsStanding(), !row.expected);
    }
}

TEST_F(UnitTargetsTest, ReactingBlocksTheFinderAndTheFightStateAndTheKillUnblocks) {
    unit->SetNearestUnit(x, false);
    unit->EnableReacting(false);
    EXPECT_TRUE(finder->aimActivator->IsBlocked());
    EXPECT_TRUE(finder->fireActivator->IsBlocked());
    EXPECT_TRUE(animation->IsFightStateBlocked());
    EXPECT_EQ(unit->TargetUnit(), nullptr) << "blocking the aim activator clears the aim candidate";
    // The same blocker again changes nothing: the unit hears no second "no pick".
    unit->SetNearestUnit(x, false);
    // SetNearestUnit works while the activators are blocked, so X is the target again. If the
    // repeated call below cleared the candidate once more, it would show as a NewTarget(none,aim)
    // and a null target.
    events.clear();
    unit->EnableReacting(false);
    EXPECT_EQ(std::count(events.begin(), events.end(), "NewTarget(none,aim)"), 0);
    EXPECT_EQ(unit->TargetUnit(), x);
    unit->Kill("k", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(finder->aimActivator->IsBlocked());
    EXPECT_FALSE(animation->IsFightStateBlocked());
}

// Only the addresses of a and b matter, as the identities of two blockers. After a unlocks, b
// still holds the lock. Then a locks again, so that two blockers are present when the forced
// unlock, which names none, has to clear both.
TEST_F(UnitTargetsTest, RotationLocksArePerBlockerAndAForcedUnlockClearsThemAll) {
    int a = 0, b = 0;
    unit->LockRotation(true, &a);
    unit->LockRotation(true, &b);
    unit->LockRotation(false, &a);
    EXPECT_TRUE(unit->IsLockRotation());
    unit->LockRotation(true, &a);
    unit->LockRotation(false, nullptr, true);
    EXPECT_FALSE(unit->IsLockRotation());
}

TEST_F(UnitTargetsTest, SetPositionShiftsTheCameraOnlyWhenAskedToFocusAtOnce) {
    unit->rigidbody.Reset();
    glm::vec3 point = camera->Target()->position();
    unit->SetPosition(glm::vec3(1, 0, 2), false);
    EXPECT_EQ(camera->Target()->position(), point);
    // The unit steps from (1,0,2) to (4,1,-2), which is (3,1,-4), but the camera target moves by
    // (3,0,-4): the height is left out. The earlier step was made without focus and is not caught
    // up on here.
    unit->SetPosition(glm::vec3(4, 1, -2), true);
    EXPECT_EQ(camera->Target()->position(), point + glm::vec3(3, 0, -4));
    EXPECT_EQ(unit->Position(), glm::vec3(4, 1, -2));
    EXPECT_EQ(unit->GetCenterPosition(), glm::vec3(4, 1, -2) + unit->centerPositionOffset);
}

TEST_F(UnitTargetsTest, TheHintPointProviderMovesAChildPointNeverTheUnit) {
    unit->transform()->SetPosition(glm::vec3(1, 0, 1));
    EXPECT_EQ(unit->TargetHintPoint(), unit->transform()) << "without a provider: the unit's own transform";
    unit->GetTargetHintPointPosition = [] { return glm::vec3(5, 2, 5); };
    // With a provider set, the unit makes a child and puts it at the world position the provider
    // gives, so the point can be at (5,2,5) while the unit stays at (1,0,1).
    Engine::Transform* point = unit->TargetHintPoint();
    EXPECT_NE(point, unit->transform());
    EXPECT_EQ(point->parent(), unit->transform());
    EXPECT_EQ(point->position(), glm::vec3(5, 2, 5));
    EXPECT_EQ(unit->transform()->position(), glm::vec3(1, 0, 1)) << "the unit did not move";
    EXPECT_EQ(unit->TargetHintPoint(), point) << "made once";
    unit->Initialize(nullptr);
    EXPECT_EQ(unit->TargetHintPoint(), unit->transform()) << "initialisation clears the provider";
}

TEST_F(UnitTargetsTest, TheUiHolderComesFromThePoolAndGoesBackAtTheKill) {
    Engine::Transform* anchor = UnitBuilder<PlainUnit>("Anchor", false).Finish()->transform();
    anchor->SetParent(unit->transform());
    unit->uiTransform = anchor;
    // Called before a holder exists. The first UnitObjectUi() call below brings the holder, so the
    // unit has to store the flag and apply it then.
    unit->EnableCharacterUi(false);
    auto* holder = dynamic_cast<Behaviour::UnitObjectUi*>(unit->UnitObjectUi());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->parent(), anchor);
    EXPECT_FALSE(holder->IsUiEnabled()) << "the remembered flag is applied to a new holder";
    EXPECT_EQ(unit->UnitObjectUi(), holder);
    // The kill empties the holder and switches it off instead of destroying it, which is why the
    // pointer can still be read below.
    unit->Kill("k", nullptr, Units::DamageableInfo());
    EXPECT_EQ(holder->ElementCount(), 0) << "every element removed";
    EXPECT_EQ(holder->HidingCount(), 0);
    EXPECT_FALSE(holder->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_TRUE(holder != nullptr);

    // A unit that never showed its holder kills without touching the UI.
    unit->uiTransform.Reset();
    unit->Respawn();
    unit->Kill("k", nullptr, Units::DamageableInfo());
    EXPECT_EQ(unit->UnitObjectUi(), nullptr);
}

TEST_F(UnitTargetsTest, SpawningReplacesTheRendererSetWithTheModelsMainRenderer) {
    UnitBuilder<PlainUnit> builder("Renderers");
    Units::UnitModel* model = builder.AddModel();
    auto* main = model->gameObject()->AddComponent<Engine::MeshRenderer>();
    // Set before the spawn, which puts the model's main renderer into the set. The subscription
    // comes later, so this first addition is not recorded.
    model->meshRenderer = main;
    PlainUnit* u = builder.Spawn();
    std::vector<std::string> changes;
    Engine::Subscription s = u->OnRendererChanged.Subscribe([&](Engine::Renderer* r, bool added) {
        changes.push_back((r == main ? std::string("main") : std::string("extra")) + (added ? "+" : "-"));
    });
    auto* extra = model->gameObject()->AddComponent<Engine::MeshRenderer>();
    u->AddCharacterRenderer(extra);
    u->AddCharacterRenderer(extra);
    u->AddCharacterRenderer(nullptr);
    EXPECT_EQ(u->AllCharacterRenderers().size(), 2u);
    // Runs the spawn step again, which drops the extra renderer without raising extra- and reports
    // main+ anew. Removing extra afterwards finds nothing and stays silent. The repeated and the
    // null additions above were silent too, so the whole log is extra+, main+, main-.
    u->UnitSpawned(true);
    EXPECT_EQ(u->AllCharacterRenderers().size(), 1u) << "equipment adds its renderers again itself";
    u->RemoveCharacterRenderer(extra);
    u->RemoveCharacterRenderer(main);
    EXPECT_EQ(changes, (std::vector<std::string>{"extra+", "main+", "main-"}));
}

}  // namespace
}  // namespace Testing
