// The sample units' detectors and chase as the content places them: live
// trigger spheres on a layer that no sight mask holds (a sight ray with the
// default trigger rule would otherwise stop at another unit's sphere), and
// the zombie's navigation-mesh chase among its unit components.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "behaviour/ai/nearest_unit_activator.hpp"
#include "behaviour/find_nearest_unit_component.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/resources.hpp"
#include "units/base_object.hpp"

namespace Testing {
namespace {

class SampleDetectorsTest : public PlatformTest {};

TEST_F(SampleDetectorsTest, TheUnitsDetectorsAreLiveTriggersOutsideEverySightMask) {
    // An unknown layer name gives a negative index, which could not be used in the shift further
    // down, so the test stops here in that case.
    const int detectionLayer = Engine::LayerMask::NameToLayer("Ignore Raycast");
    ASSERT_GE(detectionLayer, 0);
    // The templates themselves are inspected, without spawning a unit, so a failure points at the
    // content and the trace names the path.
    for (const char* path : {"units/Player", "units/Zombie"}) {
        SCOPED_TRACE(path);
        Engine::GameObject* unit = Engine::Resources::LoadTemplate(path);
        ASSERT_NE(unit, nullptr);
        auto* finder = unit->GetComponent<Behaviour::FindNearestUnitComponent>();
        ASSERT_NE(finder, nullptr);
        for (Behaviour::NearestUnitActivator* activator : {finder->AimActivator(), finder->FireActivator()}) {
            ASSERT_NE(activator, nullptr);
            SCOPED_TRACE(activator->gameObject()->name());
            Engine::SphereCollider* sphere = activator->DetectionCollider();
            ASSERT_NE(sphere, nullptr);
            EXPECT_TRUE(sphere->enabled());
            EXPECT_TRUE(sphere->isTrigger);
            EXPECT_EQ(sphere->gameObject()->layer(), detectionLayer);
            // The mask holds one bit per layer index: for an index of 2, say, the bit tested is 4,
            // and it must be clear in the activator's sight mask.
            EXPECT_FALSE(activator->raycastLayerMask.value() & (1 << detectionLayer));
            if (activator->shouldUseExtraTrackerForExit) {
                ASSERT_TRUE(activator->extraExitTracker);
                Engine::SphereCollider* exit = activator->extraExitTracker->SphereCollider();
                ASSERT_NE(exit, nullptr);
                EXPECT_TRUE(exit->isTrigger);
                EXPECT_EQ(exit->gameObject()->layer(), detectionLayer);
                // The exit sphere must be strictly larger. Between the two radii a target has left
                // the first sphere but not yet the second, so one hovering at the edge does not
                // flip between found and lost.
                EXPECT_GT(exit->radius, sphere->radius);
            }
        }
    }
}

TEST_F(SampleDetectorsTest, TheZombieChasesByTheNavigationMeshAsOneOfItsUnitComponents) {
    Engine::GameObject* zombie = Engine::Resources::LoadTemplate("units/Zombie");
    ASSERT_NE(zombie, nullptr);
    auto* unit = zombie->GetComponent<Units::BaseObject>();
    auto* mover = zombie->GetComponent<Behaviour::MoveByNavMeshComponent>();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(mover, nullptr);
    const auto& listed = unit->unitComponents;
    // The list holds references, so each is resolved with Get() and compared by identity. Having
    // the component on the object is not enough; the unit must also list it.
    EXPECT_NE(std::find_if(listed.begin(), listed.end(), [mover](const auto& c) { return c.Get() == mover; }),
              listed.end());
}

}  // namespace
}  // namespace Testing
