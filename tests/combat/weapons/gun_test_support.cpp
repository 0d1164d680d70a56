/*
 * Prepares the scene for each gun test: config types, content root, step length, update loop and
 * delayed calls first, then the two units and the bullet template that rely on them.
 */
#include "combat/weapons/gun_test_support.hpp"

#include "combat/weapon_items.hpp"
#include "platform/resources/content_registration.hpp"

namespace Testing {

void GunFixture::SetUp() {
    PlatformTest::SetUp();
    Engine::RegisterSettingsAsset<Level::EnemiesConfig>("Level.EnemiesConfig");
    Engine::RegisterSettingsAsset<Inventory::WeaponItems>("Inventory.WeaponItems");
    Engine::Resources::SetContentRoot(FixturesDir() / "content_guns");
    Engine::Time::SetFixedDeltaTime(kStep);
    Core::UpdateManager::Instance();
    delayedCalls.Initialize();
    shooter = MakeUnit("Shooter", Units::UnitType::Zombie, glm::vec3(0.0f));
    target = MakeUnit("Target", Units::UnitType::Player, glm::vec3(0.0f, 0.0f, 5.0f));
    // Records each hit on the target, so tests can check both the number of hits and their damage.
    subscriptions.push_back(target->GetUnitComponent<Units::DamageableUnitComponent>()->OnHit.Subscribe(
        [this](const Units::DamageableInfo& info) { targetHits.push_back(info); }));
    bulletTemplate = MakeBulletTemplate();
}

}  // namespace Testing
