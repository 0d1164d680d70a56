// The sample content's zones: the mud puddle slows a unit and gives the
// speed back, the stumble patch, the spike trap wakes for the player and
// runs its cycle, and the ring zone sizes its collider to its drawing.
#include <gtest/gtest.h>

#include "combat/attacks/damage_zones_support.hpp"
#include "level_objects/zones/base_zone.hpp"
#include "level_objects/zones/zone.hpp"
#include "level_objects/zones/zone_components.hpp"
#include "level_objects/zones/zone_controller.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {
namespace {

// Built on ZoneFixture and not on ZonesFixture, which would point the content root at the test
// fixtures instead.
class ZonesContentTest : public ZoneFixture {
public:
    static Engine::GameObject* Place(const char* path, const glm::vec3& at) {
        Engine::GameObject* object = Engine::Instantiate(Engine::Resources::LoadTemplate(path));
        object->transform()->SetPosition(at);
        return object;
    }
};

// The patch lies 20 away along z, so it has to load beside the puddle but has no part in the
// zombie's speed. The zombie starts outside and is moved in and out again.
TEST_F(ZonesContentTest, TheMudPuddleAndTheStumblePatchLoadAndAct) {
    Place("level_objects/MudPuddle", {0, 0, 0});
    Place("level_objects/StumblePatch", {0, 0, 20});
    Units::Enemy* zombie = Unit("zombie", {20, 0, 0}, Units::UnitType::Zombie);
    Step(2);
    zombie->transform()->SetPosition({0.5f, 0, 0});
    Step(3);
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 0.5f);
    zombie->transform()->SetPosition({20, 0, 0});
    Step(3);
    EXPECT_FLOAT_EQ(zombie->CurrentSpeedMultiplier, 1.0f);
}

TEST_F(ZonesContentTest, TheSpikeTrapWaitsForThePlayerThenCycles) {
    Engine::GameObject* trap = Place("level_objects/SpikeTrap", {0, 0, 0});
    auto* zone = trap->GetComponent<LevelObjects::Zone>();
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->UnitComponents().size(), 5u);
    // The spikes are a child object with a collider of their own, separate from the trigger that
    // notices the player.
    Engine::Collider* spikes = trap->transform()->Find("Spikes")->gameObject()->GetComponent<Engine::Collider>();
    Units::Enemy* player = Unit("player", {30, 0, 0});
    Step(100);
    EXPECT_FALSE(spikes->enabled()) << "down while nobody is near";
    EXPECT_EQ(zone->CurrentState(), LevelObjects::ZoneState::None);
    player->transform()->SetPosition({0.3f, 0, 0});
    bool up = false;
    // Ends at the first frame with the spikes up, since they go down again later in the cycle; the
    // limit of 128 frames keeps a trap that never fires from hanging the test.
    for (int i = 0; i < 128 && !up; ++i) {
        Step();
        up = spikes->enabled();
    }
    EXPECT_TRUE(up) << "the spikes come up with the player near";
    EXPECT_EQ(zone->CurrentState(), LevelObjects::ZoneState::Combat);
    // The hit is counted after further frames, because the spikes have to be up with the player on
    // them. The same time lets the aim weight climb past 0.5.
    Step(64);
    EXPECT_GT(HitCount("player"), 0);
    auto* look = trap->GetComponent<LevelObjects::LookAtZoneComponent>();
    EXPECT_EQ(look->Target(), player);
    EXPECT_GT(look->aimConstraints[0]->weight, 0.5f);
}

TEST_F(ZonesContentTest, TheRingZoneCoversItsDrawing) {
    Engine::GameObject* ring = Place("level_objects/RingZone", {0, 0, 0});
    Step();
    auto* controller = ring->GetComponent<LevelObjects::ZoneController>();
    ASSERT_NE(controller, nullptr);
    // The drawing is 8 by 6: its width becomes x, its height z, and the thickness stays 0.5.
    EXPECT_EQ(controller->collider->size, glm::vec3(8.0f, 0.5f, 6.0f));
}

}  // namespace
}  // namespace Testing
