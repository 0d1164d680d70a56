#pragma once
// DeathTest: units of tests/fixtures/content_ragdoll (templates/unit.json:
// health, damage intake, death, loot body, outline and part breaking on the
// three-bone body, whose breaking mesh connects Body to the pelvis and Head
// to the head), an attacker with a weapon, hits, and the hide events.
#include <glm/geometric.hpp>

#include "../bodies/ragdoll_fixture.hpp"
#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "combat/weapon.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/remote_config.hpp"
#include "platform/physics/physics.hpp"
#include "units/break_body_parts_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/health_unit_component.hpp"

namespace Testing {

using Units::DeathUnitComponent;
using Units::Enemy;

class DeathTest : public Testing::RagdollTest {
protected:
    void SetUp() override {
        RagdollTest::SetUp();
        Engine::Physics::SetGravity(glm::vec3(0.0f));  // bodies stay where the tests look
    }

    static void NewDeathLogic(bool on) {
        ChangeRemoteConfig(
            [on](NuvoKit::NuvoKitGameConfig& config) { config.should_use_new_force_on_death_logic = on ? 1 : 0; });
    }

    // The fixture unit (templates/unit.json), spawned at `position`; a loot
    // body holds loot when asked; the part breaking is removed when asked.
    static Enemy* Spawn(const glm::vec3& position = glm::vec3(0.0f), bool withLoot = false, bool withBreaking = true) {
        Engine::GameObject* copy =
            Engine::Instantiate(Engine::Resources::LoadTemplate("unit"), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* unit = copy->GetComponent<Enemy>();
        if (withLoot)
            copy->GetComponent<Behaviour::LootBodyUnitComponent>()->storedItems = {
                Inventory::ItemData(std::make_shared<Testing::TestBackpackItem>("collectable_scrap", 2))};
        if (!withBreaking) Engine::DestroyImmediate(copy->GetComponent<Units::BreakBodyPartsUnitComponent>());
        unit->InitializeRuntimeComponents();
        unit->Initialize(nullptr);
        unit->UnitSpawned(false);
        return unit;
    }
    static DeathUnitComponent* Death(Enemy* unit) { return unit->GetUnitComponent<DeathUnitComponent>(); }
    static Units::HealthUnitComponent* Health(Enemy* unit) {
        return unit->GetUnitComponent<Units::HealthUnitComponent>();
    }

    // An attacker (its analytics key is "raider") with a weapon as killing object.
    Enemy* Attacker() {
        if (attacker_) return attacker_.Get();
        Enemy* unit = Spawn({10.0f, 0.0f, 0.0f});
        unit->unitKey = "raider";
        attacker_ = unit;
        weapon_ = unit->gameObject()->AddComponent<Combat::Weapon>();
        return unit;
    }
    Combat::Weapon* Weapon() {
        Attacker();
        return weapon_.Get();
    }

    static bool Hit(Enemy* target, Enemy* by, int damage, const glm::vec3& direction, bool critical = false,
                    Units::IKillingObject* killingObject = nullptr) {
        Units::DamageableInfo info(damage, critical, by, target->GetCenterPosition(), direction, 1.0f, killingObject);
        return target->GetUnitComponent<Units::DamageableUnitComponent>()->TryDealDamage(info);
    }

    static Units::ForcableVirtualCharacter& Forces(Enemy* unit) {
        return *unit->GetUnitModel()->forcableCharacterBehaviour->VirtualCharacter();
    }

    struct Hides {
        int started = 0, ended = 0;
        Engine::Subscription start, end;
        void Follow(DeathUnitComponent* death) {
            start = death->OnStartHide.Subscribe([this] { ++started; });
            end = death->OnEndHide.Subscribe([this](DeathUnitComponent*) { ++ended; });
        }
    };

private:
    Engine::Ref<Enemy> attacker_;
    Engine::Ref<Combat::Weapon> weapon_;
};

}  // namespace Testing
