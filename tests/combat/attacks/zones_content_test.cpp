// The game's zone, weapon and prop templates read from content; zones
// with a missing shape or a negative wait or period are content errors.
#include <gtest/gtest.h>

#include <string>

#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "combat/attacks/damage_over_time_zone_overlap.hpp"
#include "combat/attacks/flame_attack_component.hpp"
#include "combat/attacks/zone_attack_component.hpp"
#include "combat/model/box_physics_overlap.hpp"
#include "combat/model/sphere_physics_overlap.hpp"
#include "combat/objects/breakable_object.hpp"
#include "combat/objects/explosive_object.hpp"
#include "core/model/common_objects_data.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {
namespace {

// Loads templates through Engine::Resources and inspects the components found on them; the suite
// adds no state of its own to PlatformTest. The first test reads the game's templates, the second
// makes copies of two zones and checks that they share no shape, and the last points the loader at
// broken fixtures and expects errors.
class ZonesContentTest : public PlatformTest {};

TEST_F(ZonesContentTest, TheGamesTemplatesRead) {
    Engine::GameObject* floor = Engine::Resources::LoadTemplate("level_objects/FireFloor");
    auto* zone = floor->GetComponent<Combat::DamageOverTimeZoneOverlap>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->SaveKey(), "fire_floor_1");
    EXPECT_FLOAT_EQ(zone->angle, 120.0f);
    // The shape is held through a base pointer, so the cast yields null for a shape of another
    // kind and the ASSERT stops the test before the dereference below.
    auto* box = dynamic_cast<CustomOverlaps::BoxPhysicsOverlap*>(zone->physicsOverlaper.get());
    ASSERT_NE(box, nullptr);
    // The centre reference in the content has to resolve to the floor object itself, so that the
    // box is measured around the floor and not around some other transform.
    EXPECT_EQ(box->centerTransform.Get(), floor->transform());

    auto* puddle =
        Engine::Resources::LoadTemplate("level_objects/AcidPuddle")->GetComponent<Combat::DamageOverTimeZoneCollider>();
    ASSERT_NE(puddle, nullptr);
    EXPECT_TRUE(puddle->collider);

    EXPECT_NE(Engine::Resources::LoadTemplate("weapons/flamethrower")
                  ->GetComponent<Weapons::Componets::FlameAttackComponent>(),
              nullptr);
    auto* spit = Engine::Resources::LoadTemplate("weapons/spitter_spit")
                     ->GetComponent<Weapons::WeaponComponents::ZoneAttackComponent>();
    ASSERT_NE(spit, nullptr);
    EXPECT_TRUE(spit->damageZoneOverlapTemplate);
    EXPECT_TRUE(spit->zoneSpawnPoint);
    // Looks the key up with count, which leaves the map unchanged; 1 means that the spitter's
    // attack has settings for a zombie holder.
    EXPECT_EQ(spit->zoneAttackSettingsByUnits.count(Units::UnitType::Zombie), 1u);
    EXPECT_NE(Engine::Resources::LoadTemplate("units/ZombieSpitter"), nullptr);
    EXPECT_NE(Engine::Resources::LoadTemplate("units/ZombieFlamer"), nullptr);

    auto* barrel =
        Engine::Resources::LoadTemplate("props/ExplosiveBarrel")->GetComponent<ExplosiveObjects::ExplosiveObject>();
    ASSERT_NE(barrel, nullptr);
    // This count and the three rigidbodies below mirror the prop content, so adding or removing a
    // body there means changing the number here.
    EXPECT_EQ(barrel->explodeBodies.size(), 2u);
    auto* crate =
        Engine::Resources::LoadTemplate("props/BreakableCrate")->GetComponent<BreakableObject::BreakableObject>();
    ASSERT_NE(crate, nullptr);
    // Fatal on purpose: the next line reads through this reference.
    ASSERT_TRUE(crate->brokenObjectTemplate);
    EXPECT_EQ(crate->brokenObjectTemplate->rigidbodies.size(), 3u);

    EXPECT_TRUE(Core::CommonObjectsData::AiBehaviourCommonData().damageOverTimeZoneTemplate);
}

// A zone placed from its template measures around itself: its shape is its
// own, centred on the placed copy, and a pooled zone's radius is its own.
TEST_F(ZonesContentTest, PlacedZonesHaveShapesOfTheirOwn) {
    Engine::GameObject* floorTemplate = Engine::Resources::LoadTemplate("level_objects/FireFloor");
    auto* original = floorTemplate->GetComponent<Combat::DamageOverTimeZoneOverlap>();
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    auto* placed = Engine::Instantiate(original, glm::vec3(40.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* box = dynamic_cast<CustomOverlaps::BoxPhysicsOverlap*>(placed->physicsOverlaper.get());
    ASSERT_NE(box, nullptr);
    // Compares the pointers, not the shapes' values. One shared overlap could hold one centre, so
    // the placed zone would then measure around the template.
    EXPECT_NE(placed->physicsOverlaper, original->physicsOverlaper);
    EXPECT_EQ(box->centerTransform.Get(), placed->transform());

    auto* acid =
        Engine::Resources::LoadTemplate("weapons/SpitterAcidZone")->GetComponent<Combat::DamageOverTimeZoneOverlap>();
    // Both zones are out of the pool at the same time, so they are two separate instances and the
    // resize below can be seen to touch one of them.
    auto* first = Engine::ObjectPool::Spawn(acid, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* second = Engine::ObjectPool::Spawn(acid, glm::vec3(5.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    first->SetSphereRadius(3.0f);
    auto radius = [](const Combat::DamageOverTimeZoneOverlap* zone) {
        // A cast to a reference throws std::bad_cast on a shape of another kind, so a wrong shape
        // fails the test instead of being read through null.
        return dynamic_cast<CustomOverlaps::SpherePhysicsOverlap&>(*zone->physicsOverlaper).CurrentRadius();
    };
    EXPECT_FLOAT_EQ(radius(first), 3.0f);
    // With the first zone set to 3, the second zone and the template must still read 1.5; a shared
    // sphere would give 3 for all three.
    EXPECT_FLOAT_EQ(radius(second), 1.5f);
    EXPECT_FLOAT_EQ(radius(acid), 1.5f);
}

TEST_F(ZonesContentTest, BadZonesAreContentErrorsNamingTheTemplateAndTheEntry) {
    // Has to come before the loads, since the names in the table exist under this content root.
    Engine::Resources::SetContentRoot(FixturesDir() / "content_combat");
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"ZoneWithoutShape", "has no overlap shape"},
        {"ZoneNegativePeriod", "damageDuration must be 0 or more"},
        {"ColliderZoneNegativeWait", "delayToTakeDamage must be 0 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            Engine::Resources::LoadTemplate(c.file);
            // Reached when the load returns normally. It is a non-fatal failure, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Engine::ContentError& error) {
            const std::string what = error.what();
            // For the first case the text must contain "templates/ZoneWithoutShape.json", which
            // leads a content author to the file at fault.
            EXPECT_NE(what.find(std::string("templates/") + c.file + ".json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace Testing
