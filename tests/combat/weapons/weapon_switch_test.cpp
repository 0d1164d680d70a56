// The weapon-switching unit components: by the target's distance in the
// update loop, and by counted attacks; their records for the extra weapon,
// their spawn rules, and what a component without its weapons does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/objects/switch_weapon_unit_component.hpp"
#include "combat/weapons/weapon_test_support.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {
namespace {

using Combat::DistanceSwitchWeaponUnitComponent;
using Combat::OrderSwitchWeaponUnitComponent;

// Puts an enemy with two weapons under a switch component and watches which one it holds. Distance
// tests move the target and step the update loop, while order tests raise attack events and need
// no step. The members always describe the unit built last, so a loop over cases can build a new
// unit for each.
class WeaponSwitchTest : public WeaponFixture {
public:
    // The settings cover the Zombie only, which matches the unit type set in BuildUnit. The damage
    // is a parameter so that the two weapons can be told apart by their attack values.
    static Combat::Weapon* MakeZombieWeapon(const std::string& key, Engine::Transform* parent, int damage) {
        auto* object = Engine::GameObject::Create(key);
        object->transform()->SetParent(parent, false);
        auto* w = object->AddComponent<Combat::Weapon>();
        w->weaponKey = key;
        auto* a = object->AddComponent<Combat::BaseAttackComponent>();
        Combat::AttackSettings settings;
        settings.damage = damage;
        settings.fireDelay = 1;
        settings.firstAttackDelay = 0.25f;
        a->attackSettingsByUnits = {{Units::UnitType::Zombie, settings}};
        w->attackComponent = a;
        return w;
    }

    // A zombie holding its axe, with a pistol ready and the switch component
    // C; withMain / withExtra leave a weapon out.
    template <class C>
    C* BuildUnit(bool withMain = true, bool withExtra = true, const std::function<void(C&)>& configure = {}) {
        UnitBuilder<Units::Enemy> builder("Switcher");
        builder.unit->unitType = Units::UnitType::Zombie;
        auto* weapons = builder.Add<Units::UnitWeaponComponent>();
        mainWeapon = MakeZombieWeapon("weapon_axe_test", builder.gameObject->transform(), 9);
        extraWeapon = MakeZombieWeapon("weapon_pistol_test", builder.gameObject->transform(), 4);
        // The main weapon is also the unit's default, which is why it is held after spawning even
        // when the switch component was never given it.
        weapons->defaultWeapon = mainWeapon;
        auto* component = builder.Add<C>();
        // Both weapons are created in any case. Leaving one out only keeps the component's
        // reference to it unset.
        if (withMain) component->mainWeapon = mainWeapon;
        if (withExtra) component->extraWeapon = extraWeapon;
        // Configuration must come before Spawn, because the component checks its weapons and
        // applies its spawn rule there. Counts or distances set later would miss that moment.
        if (configure) configure(*component);
        unit = builder.Spawn();
        unitWeapons = weapons;
        return component;
    }
    std::string Held() const {
        const Units::IWeapon* held = unitWeapons->CurrentWeapon();
        // Weapons are compared by identity, so a different weapon with the same key would read as
        // "other".
        return held == mainWeapon ? "main" : held == extraWeapon ? "extra" : held == nullptr ? "none" : "other";
    }
    void PlaceTarget(float distance) {
        // The target is moved along one axis from the unit's current position, so the distance
        // between them is the argument itself. It is then set as nearest for both values of the
        // flag, and clearing the target takes both calls as well.
        target->transform()->SetPosition(unit->Position() + glm::vec3(0.0f, 0.0f, distance));
        unit->SetNearestUnit(target, false);
        unit->SetNearestUnit(target, true);
    }
    void CountAttacks(int count, bool byEnd = true) {
        // Both events count as one attack each, and byEnd chooses which of them is raised.
        for (int i = 0; i < count; ++i) {
            if (byEnd)
                unit->OnAttackEnded.Raise(Units::AnimationAttackType::FirstHit);
            else
                unit->OnAttackChanged.Raise();
        }
    }

    Units::Enemy* unit = nullptr;
    Units::UnitWeaponComponent* unitWeapons = nullptr;
    Combat::Weapon* mainWeapon = nullptr;
    Combat::Weapon* extraWeapon = nullptr;
};

TEST_F(WeaponSwitchTest, TheExtraWeaponComesAtTheThresholdAndTheMainOneBelowItOrWithoutATarget) {
    auto* component = BuildUnit<DistanceSwitchWeaponUnitComponent>(
        true, true, [](DistanceSwitchWeaponUnitComponent& c) { c.distanceToSetExtraAttack = 4; });
    ASSERT_TRUE(component->IsRegistered());
    EXPECT_EQ(Held(), "main");
    struct Case {
        float distance;
        const char* held;
    };
    // The cases run on one unit, each starting from the weapon the previous one left. The
    // threshold of 4 is inclusive: 3.99 keeps the main weapon and exactly 4 brings the extra one,
    // while 6 leaves it in hand.
    const Case cases[] = {{3.99f, "main"}, {4, "extra"}, {6, "extra"}, {1, "main"}, {4.01f, "extra"}};
    for (const Case& c : cases) {
        PlaceTarget(c.distance);
        Step();
        EXPECT_EQ(Held(), c.held) << c.distance;
    }
    unit->SetNearestUnit(nullptr, true);
    unit->SetNearestUnit(nullptr, false);
    ASSERT_EQ(unit->TargetUnit(), nullptr);
    Step();
    EXPECT_EQ(Held(), "main") << "no target brings the main weapon back";
}

TEST_F(WeaponSwitchTest, AnAttackInProgressHoldsTheWeapon) {
    BuildUnit<DistanceSwitchWeaponUnitComponent>(
        true, true, [](DistanceSwitchWeaponUnitComponent& c) { c.distanceToSetExtraAttack = 4; });
    PlaceTarget(1);
    Step();
    // The target moves well past the threshold during the attack, and three updates must not
    // change the weapon. The switch is only delayed: the first update after the attack makes it.
    unit->IsAttacking = true;
    PlaceTarget(10);
    Step(3);
    EXPECT_EQ(Held(), "main");
    unit->IsAttacking = false;
    Step();
    EXPECT_EQ(Held(), "extra");
}

TEST_F(WeaponSwitchTest, TheExtraWeaponIsArmedWithTheRecordAndTheMainOneWithout) {
    auto* component = BuildUnit<DistanceSwitchWeaponUnitComponent>(
        true, true, [](DistanceSwitchWeaponUnitComponent& c) { c.distanceToSetExtraAttack = 4; });
    Units::DistanceSwitchAttackWeaponOverridingData record;
    record.attackWeaponOverridingData = std::make_shared<Units::AttackWeaponOverridingData>();
    record.attackWeaponOverridingData->damage = 50;
    component->TryApplyOverridingData(&record);
    // Changing the caller's record after it was applied must not reach the component. The 50 below
    // shows that the nested attack data was copied too and not just the pointer to it.
    record.attackWeaponOverridingData->damage = 60;
    Units::OrderSwitchAttackWeaponOverridingData other;
    // A record of the other switch's kind is ignored: it neither replaces nor clears the one
    // already stored.
    component->TryApplyOverridingData(&other);
    ASSERT_NE(component->WeaponOverridingData(), nullptr);
    EXPECT_EQ(component->WeaponOverridingData()->attackWeaponOverridingData->damage, 50) << "a copy of its own kind";

    // The extra weapon is not initialized at spawn. The first switch to it does that, for the
    // unit's type, and passes the record along.
    ASSERT_FALSE(extraWeapon->IsInitialized());
    PlaceTarget(8);
    Step();
    ASSERT_EQ(Held(), "extra");
    EXPECT_TRUE(extraWeapon->IsInitialized());
    EXPECT_EQ(extraWeapon->InitializedFor(), Units::UnitType::Zombie);
    // The record's 50 replaces the weapon's own 4. The main weapon below keeps its 9, so the
    // record does not leak to it.
    EXPECT_EQ(extraWeapon->attackComponent->Damage, 50);
    PlaceTarget(1);
    Step();
    EXPECT_EQ(mainWeapon->attackComponent->Damage, 9);

    // The result comes back as a general record, so the cast also checks that it is of this
    // switch's own kind.
    auto current = std::dynamic_pointer_cast<Units::DistanceSwitchAttackWeaponOverridingData>(
        component->GetCurrentOverridingData(Units::UnitType::Zombie));
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current->attackWeaponOverridingData, nullptr);
    EXPECT_EQ(current->attackWeaponOverridingData->damage, 50) << "the extra weapon's attack record";
}

TEST_F(WeaponSwitchTest, TheDistanceSwitchStopsAtDeathAndWithItsUnit) {
    auto* component = BuildUnit<DistanceSwitchWeaponUnitComponent>(
        true, true, [](DistanceSwitchWeaponUnitComponent& c) { c.distanceToSetExtraAttack = 4; });
    // Death takes the component out of the update loop. The target at 8 would otherwise bring the
    // extra weapon at the next step.
    component->Kill("test", Units::DamageableInfo{});
    EXPECT_FALSE(component->IsRegistered());
    PlaceTarget(8);
    Step();
    EXPECT_EQ(Held(), "main");
    // Spawning again registers the component anew, so a unit can be used again after its death.
    component->UnitSpawned();
    ASSERT_TRUE(component->IsRegistered());
    // The unit is destroyed while its component is still registered. The steps that follow must
    // run without reaching the destroyed component.
    Engine::DestroyImmediate(unit->gameObject());
    Step(2);
}

TEST_F(WeaponSwitchTest, TheOrderSwitchComesAtTheNthCountedEventWithItsSpawnRules) {
    struct Case {
        const char* name;
        int toExtra, toMain;
        const char* atSpawn;
        // Held after each counted event.
        std::vector<std::string> after;
    };
    // Counting starts over after each switch. With 3 and 2, event 3 brings the extra weapon, event
    // 5 the main one and event 8 the extra one again. A zero turns off the switch in its
    // direction: without a count to the extra weapon it never comes, and without a count to the
    // main one the unit spawns with the extra weapon and keeps it.
    const Case cases[] = {
        {"three then two", 3, 2, "main", {"main", "main", "extra", "extra", "main", "main", "main", "extra"}},
        {"one and one", 1, 1, "main", {"extra", "main", "extra"}},
        {"no count to the extra weapon", 0, 2, "main", {"main", "main", "main", "main"}},
        {"no count to the main weapon", 2, 0, "extra", {"extra", "extra", "extra"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildUnit<OrderSwitchWeaponUnitComponent>(true, true, [&](OrderSwitchWeaponUnitComponent& component) {
            component.attacksCountToSetExtraAttack = c.toExtra;
            component.attacksCountToSetMainAttack = c.toMain;
        });
        EXPECT_EQ(Held(), c.atSpawn);
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            // Even indexes raise the attack-ended event and odd ones the attack-changed event, so
            // the expected positions hold only if both feed the same counter.
            CountAttacks(1, i % 2 == 0);
            EXPECT_EQ(Held(), c.after[i]) << "event " << i + 1;
        }
    }
}

TEST_F(WeaponSwitchTest, TheOrderSwitchClearsTheEnemyAndStopsAtDeath) {
    auto* component = BuildUnit<OrderSwitchWeaponUnitComponent>(true, true, [](OrderSwitchWeaponUnitComponent& c) {
        c.attacksCountToSetExtraAttack = 1;
        c.attacksCountToSetMainAttack = 1;
    });
    // The extra weapon is initialized by hand so that it can already have an enemy before the
    // switch. Taking it up must clear that enemy, or it would start out aiming at a stale target.
    extraWeapon->Initialize(Units::UnitType::Zombie, false, false);
    extraWeapon->attackComponent->SetEnemy(target);
    CountAttacks(1);
    ASSERT_EQ(Held(), "extra");
    EXPECT_EQ(extraWeapon->attackComponent->CharacterToShoot(), nullptr);
    component->Kill("test", Units::DamageableInfo{});
    // With both counts at 1, each event would swap the weapon. Three swaps from the extra weapon
    // would end on the main one, whereas an even number would return to the extra one and hide
    // that counting went on.
    CountAttacks(3);
    EXPECT_EQ(Held(), "extra");
}

TEST_F(WeaponSwitchTest, AComponentWithoutItsWeaponsLogsOneErrorAtSpawnAndDoesNothing) {
    struct Case {
        const char* name;
        bool withMain, withExtra;
        const char* missing;
    };
    const Case cases[] = {{"no extra weapon", true, false, "has no extra weapon"},
                          {"no main weapon", false, true, "has no main weapon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The logs are cleared before each unit is built, so the count of 1 belongs to that unit
        // alone and also rules out the error being repeated.
        ClearLogs();
        auto* distance = BuildUnit<DistanceSwitchWeaponUnitComponent>(c.withMain, c.withExtra);
        EXPECT_FALSE(distance->IsRegistered());
        EXPECT_EQ(CountLogsContaining(c.missing), 1);
        // The target is placed far off and the loop stepped to give the component a reason to
        // switch, though it never registered.
        PlaceTarget(8);
        Step();
        EXPECT_EQ(Held(), "main");

        ClearLogs();
        // A zero count to the main weapon would normally make the unit spawn with the extra one.
        // The missing weapon has to stop that rule too, even when the extra weapon itself is
        // present.
        BuildUnit<OrderSwitchWeaponUnitComponent>(
            c.withMain, c.withExtra, [](OrderSwitchWeaponUnitComponent& o) { o.attacksCountToSetMainAttack = 0; });
        EXPECT_EQ(CountLogsContaining(c.missing), 1);
        EXPECT_EQ(Held(), "main") << "not even the spawn rule";
        CountAttacks(2);
        EXPECT_EQ(Held(), "main");
    }
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(WeaponSwitchTest, TheSampleZombiesCarryTheirSwitchesAndBothWeapons) {
    struct Case {
        const char* path;
        bool isDistance;
    };
    // The templates are examined as loaded, without spawning a unit, so these checks cover the
    // stored component values and weapon references and not the switching itself.
    for (const Case& c : {Case{"units/ZombieWithAxeAndPistol", true}, Case{"units/ZombieAlternatingWeapons", false}}) {
        SCOPED_TRACE(c.path);
        Engine::GameObject* zombie = Engine::Resources::LoadTemplate(c.path);
        ASSERT_NE(zombie, nullptr);
        Combat::Weapon* main = nullptr;
        Combat::Weapon* extra = nullptr;
        // The two components are read through their own types, each with its own threshold: a
        // distance of 4 or a count of 3 attacks. The weapons are taken out into common variables
        // so that the checks after the branch apply to both.
        if (c.isDistance) {
            auto* component = zombie->GetComponent<Combat::DistanceSwitchWeaponUnitComponent>();
            ASSERT_NE(component, nullptr);
            EXPECT_FLOAT_EQ(component->distanceToSetExtraAttack, 4);
            main = component->mainWeapon.Get();
            extra = component->extraWeapon.Get();
        } else {
            auto* component = zombie->GetComponent<Combat::OrderSwitchWeaponUnitComponent>();
            ASSERT_NE(component, nullptr);
            EXPECT_EQ(component->attacksCountToSetExtraAttack, 3);
            main = component->mainWeapon.Get();
            extra = component->extraWeapon.Get();
        }
        // Each reference must lead to a weapon before its key is read. The ASSERT ends the whole
        // test on a null, so a failure in the first template leaves the second one unchecked.
        ASSERT_NE(main, nullptr);
        ASSERT_NE(extra, nullptr);
        EXPECT_EQ(main->weaponKey, "weapon_axe");
        EXPECT_EQ(extra->weaponKey, "weapon_pistol");
    }
}

}  // namespace
}  // namespace Testing
