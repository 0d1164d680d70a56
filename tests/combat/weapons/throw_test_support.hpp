/*
 * Supplies the scene, the weapon setup and the recorders for tests of thrown weapons. A test
 * builds a weapon, gives its attack short and predictable timings with Configure, hands it to a
 * unit with Equip, and then advances frames with Step or StepUntil. What happens comes back
 * through records: damage by unit, the ways weapons were removed, and the attack animations
 * requested. The collider spawner is reached both directly and through the global container, so it
 * has to be set up before the units and outlive the base teardown.
 */
#pragma once
// Thrown weapons built by code, stepped at 1/64 s: a thrower (a player
// unless asked otherwise) whose weapon sits in a hand at (0, 1, 0.4), zombies
// standing on a floor, the collider spawner of the game's settings, and a
// stand-in for the holster: a weapon the unit lets go of (None) is
// unequipped, one it removes with Destroy is destroyed. Units record the
// attack animations they play.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/box_collider_info.hpp"
#include "combat/model/collider_spawner_config.hpp"
#include "combat/model/sphere_collider_info.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "combat/weapon.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/update/update_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "units/animation_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_pushable.hpp"
#include "units/unit_test_support.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {

// A unit that records the attack animations it is asked to play.
class AnimatedUnit : public Units::Enemy {
public:
    std::vector<Units::AnimationAttackType> played;
    // Records the request and then passes it on with its callbacks, so attacks that wait for the
    // animation's events still proceed. The list therefore counts animations asked for, not
    // animations finished.
    void PlayAttackAnimation(Units::AnimationAttackType attackType, float attackSpeed,
                             Units::AnimationUnitComponent::AttackUpdated onAnimationUpdated,
                             Units::AnimationUnitComponent::AttackEnded onAnimationEnded,
                             Units::AnimationUnitComponent::AttackChanged onAnimationChanged) override {
        played.push_back(attackType);
        Units::Enemy::PlayAttackAnimation(attackType, attackSpeed, std::move(onAnimationUpdated),
                                          std::move(onAnimationEnded), std::move(onAnimationChanged));
    }
    int Played(Units::AnimationAttackType type) const {
        int count = 0;
        for (Units::AnimationAttackType p : played) count += p == type ? 1 : 0;
        return count;
    }
};

// A damage receiver and pushable body that records what reaches it.
class RecordingBody : public Engine::Behaviour, public Units::IDamageable, public Units::IPushable {
public:
    std::vector<int> damages;
    std::vector<glm::vec3> pushes;
    // Cleared by a test to make the body refuse damage: TryDealDamage then returns false and
    // records nothing, while pushes are still recorded.
    bool alive = true;

    bool TryDealDamage(const Units::DamageableInfo& info) override {
        if (!alive) return false;
        damages.push_back(info.damage);
        return true;
    }
    bool CanReceiveDamage() const override { return alive; }
    glm::vec3 Forward() const override { return transform()->forward(); }
    glm::vec3 Position() const override { return transform()->position(); }
    void Push(const glm::vec3& force, Engine::ForceMode) override { pushes.push_back(force); }
    // Explosion pushes are not recorded, so the list of pushes holds only the forces given to
    // Push.
    void ExplosionPush(const glm::vec3&, float, float, float, Engine::ForceMode) override {}
};

// Owns the spawner, the container and the records, and builds a thrower facing a zombie. Units and
// weapons are engine objects, held here by plain pointers.
class ThrowFixture : public PlatformTest {
public:
    // A power of two, so the step is exact in floating point and 64 of them add up to exactly one
    // second.
    static constexpr float kStep = 1.0f / 64.0f;
    static constexpr int kUnitLayer = 9;

    void SetUp() override {
        PlatformTest::SetUp();
        // Equal to the frame time used by Step, so physics keeps pace with the frames, one fixed
        // step for each.
        Engine::Time::SetFixedDeltaTime(kStep);
        Core::UpdateManager::Instance();
        spawner = std::make_unique<Combat::ColliderSpawner>(
            Engine::Resources::Load<Combat::ColliderSpawnerConfig>("ColliderSpawnerConfig"));
        // Pooled copies of thrown items find the spawner as a level's do.
        container.Bind<Combat::ColliderSpawner>().FromInstance(spawner.get());
        // The global setting points at a member of this fixture, so TearDown has to clear it
        // before the fixture goes.
        Core::GameExtensions::SetContainer(&container);
        auto* floor = Engine::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, which puts its top at height 0, where the units
        // stand.
        floor->transform()->SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<Engine::BoxCollider>()->size = glm::vec3(80.0f, 1.0f, 80.0f);
        shooter = MakeUnit("Thrower", Units::UnitType::Player, glm::vec3(0.0f), true);
        hand = Engine::GameObject::Create("Hand")->transform();
        hand->SetParent(shooter->transform(), false);
        hand->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.4f));
        target = MakeUnit("Zombie", Units::UnitType::Zombie, glm::vec3(0.0f, 0.0f, 4.0f));
    }
    void TearDown() override {
        // The handlers capture this fixture and pointers into its records, so they are dropped
        // before the base teardown can raise further events.
        subscriptions.clear();
        // Runs while the container and the spawner still exist, so thrown items can still find
        // them during the cleanup; only then are both let go.
        PlatformTest::TearDown();
        Core::GameExtensions::SetContainer(nullptr);
        spawner.reset();
    }

    AnimatedUnit* MakeUnit(const std::string& name, Units::UnitType type, const glm::vec3& position,
                           bool withWeapons = false, int health = 1000) {
        UnitBuilder<AnimatedUnit> builder(name);
        // The type is only a field: a unit of type Player is still an Enemy object here, which
        // lets one class record animations for both sides.
        builder.unit->unitType = type;
        builder.gameObject->transform()->SetPosition(position);
        // At 10 damage a hit, or 20 for a critical one, the default 1000 health outlasts 50
        // critical hits, so targets survive ordinary tests.
        builder.Add<Units::HealthUnitComponent>()->defaultHealthCount = health;
        builder.Add<Units::DamageableUnitComponent>();
        builder.Add<Units::AnimationUnitComponent>();
        Units::UnitWeaponComponent* weapons = withWeapons ? builder.Add<Units::UnitWeaponComponent>() : nullptr;
        builder.gameObject->SetLayer(kUnitLayer);
        // Hits do not send them drifting.
        builder.unit->rigidbody->isKinematic = true;
        AnimatedUnit* unit = builder.Spawn();
        if (weapons != nullptr)
            subscriptions.push_back(
                weapons->OnWeaponRemoved.Subscribe([this](Units::IWeapon* removed, Units::WeaponSwitchType type) {
                    removals.push_back(type);
                    // Every removal is recorded, but only Destroy and None are acted on; a weapon
                    // removed in another way is left as it is.
                    if (type == Units::WeaponSwitchType::Destroy)
                        removed->DestroyWeapon(false);
                    else if (type == Units::WeaponSwitchType::None)
                        removed->UnEquip();
                }));
        // Creates the unit's empty list right away. The handler may keep this pointer because a
        // std::map does not move its elements when more units are added.
        std::vector<int>* hits = &damageTaken[unit];
        subscriptions.push_back(unit->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Subscribe(
            [hits](const Units::DamageableInfo& info) { hits->push_back(info.damage); }));
        return unit;
    }

    // A universal weapon object (inactive until Finish) with a kinematic
    // body of `mass` and a box collider description.
    Combat::UniversalWeapon* MakeUniversal(const std::string& name, float mass = 1.0f) {
        auto* object = Engine::GameObject::Create(name);
        // Kept inactive so that the key, body, collider and spawner are in place before the weapon
        // goes live; Equip activates it.
        object->SetActive(false);
        auto* w = object->AddComponent<Combat::UniversalWeapon>();
        w->weaponKey = "weapon_test";
        auto* body = object->AddComponent<Engine::Rigidbody>();
        body->mass = mass;
        body->isKinematic = true;
        body->useGravity = false;
        w->rigidbody = body;
        auto box = std::make_shared<Colliders::ColliderInfos::BoxColliderInfo>();
        box->size = glm::vec3(0.2f, 0.2f, 0.4f);
        w->colliderInfo = box;
        w->Construct(spawner.get());
        return w;
    }
    static Combat::AttackSettings Settings(int damage = 10) {
        Combat::AttackSettings settings;
        settings.firstAttackDelay = 0;
        // StepUntil gives up by default after 400 steps, or 6.25 s, far short of this delay.
        settings.fireDelay = 100;  // one throw by the loop; more by hand
        settings.damage = damage;
        settings.criticalDamageMultiplier = 2;
        return settings;
    }
    template <class A>
    static void Configure(A& attack, int throws, float throwDelay = 0.1f) {
        // Both unit types get equal settings, so a weapon acts alike in the hands of either.
        attack.attackSettingsByUnits = {{Units::UnitType::Player, Settings()}, {Units::UnitType::Zombie, Settings()}};
        attack.defaultBulletsCount = throws;
        attack.throwDelay = throwDelay;
        // With no random spread and no block after a weapon change, a throw falls on the same step
        // in each run.
        attack.shouldRandomizeFireDelay = false;
        attack.timeToBlockAttackAfterChange = 0;
    }
    // Puts the weapon in the hand of `unit` (the thrower's by default) and
    // aims at `at` (the zombie by default).
    void Equip(Combat::Weapon* w, Units::BaseUnit* unit = nullptr, Units::BaseObject* at = nullptr) {
        if (unit == nullptr) unit = shooter;
        if (at == nullptr) at = target;
        Engine::Transform* holder = hand;
        // Another unit has no hand of its own, so each call makes a new one at the same offset as
        // the thrower's.
        if (unit != shooter) {
            holder = Engine::GameObject::Create("Hand")->transform();
            holder->SetParent(unit->transform(), false);
            holder->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.4f));
        }
        // Parented before it is activated, so the weapon is already in the hand when it goes live.
        w->transform()->SetParent(holder, false);
        w->gameObject()->SetActive(true);
        w->Initialize(unit->GetUnitType(), false, false);
        // Units made without weapon support have no such component and are simply equipped
        // directly.
        if (auto* weapons = unit->GetUnitWeaponComponent()) weapons->SetCurrentWeapon(w);
        w->Equip(unit);
        // The target is set under both values of the flag, so the aim does not depend on which of
        // the two is read.
        unit->SetNearestUnit(at, false);
        unit->SetNearestUnit(at, true);
    }
    void Step(int steps = 1) { StepFrames(steps, kStep); }
    template <class F>
    int StepUntil(F done, int limit = 400) {
        int steps = 0;
        // The condition is tested before each step, so 0 means it already held. A result equal to
        // the limit does not show that it was met; check the condition itself afterwards.
        while (!done() && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }
    // Counts hits, not damage. Asking about a unit that has no entry gives 0 and adds an empty
    // one.
    int Hits(Units::BaseObject* unit) { return static_cast<int>(damageTaken[unit].size()); }

    std::unique_ptr<Combat::ColliderSpawner> spawner;
    Engine::DI::DiContainer container;
    AnimatedUnit* shooter = nullptr;
    AnimatedUnit* target = nullptr;
    Engine::Transform* hand = nullptr;
    std::map<Units::BaseObject*, std::vector<int>> damageTaken;
    std::vector<Units::WeaponSwitchType> removals;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Testing
