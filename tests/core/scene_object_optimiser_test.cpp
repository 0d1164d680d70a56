// The scene object optimiser re-creates recorded placements from their
// templates and destroys the recorded objects; a target records itself.
#include "core/optimisation/scene_object_optimiser.hpp"

#include <gtest/gtest.h>

#include "core/optimisation/global_transform_info.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::GameObject;
using Optimisation::SceneObjectOptimiser;

class SceneObjectOptimiserTest : public Testing::PlatformTest {};

TEST_F(SceneObjectOptimiserTest, TargetsRecordThemselvesAndPlacementsAreRemade) {
    GameObject* parent = GameObject::Create("Props");
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetParent(parent->transform(), false);
    // The parent and the local values are set before GetInfo is called, so that the record holds
    // them.
    crate->transform()->SetLocalPosition({1, 2, 3});
    crate->transform()->SetLocalScale({2, 2, 2});
    auto* target = crate->AddComponent<Optimisation::SceneObjectOptimiserTarget>();
    // This is a copy taken while the crate still exists; the checks further down read it after the
    // crate has been destroyed.
    const Optimisation::SceneObjectOptimiserObjectInfo recorded = target->GetInfo();
    EXPECT_EQ(recorded.originalObject.Get(), crate);
    EXPECT_EQ(recorded.transformInfo.parent.Get(), parent->transform());

    GameObject* source = GameObject::Create("CrateTemplate");
    source->SetActive(false);
    auto* optimiser = GameObject::Create("Optimiser")->AddComponent<SceneObjectOptimiser>();
    // The first template lists the same record twice, so two copies are due at one place. The
    // second entry has a record but no template.
    optimiser->infos = {{source, {recorded, recorded}}, {nullptr, {recorded}}};

    // DestroyGarbage comes before DoOptimisation because the latter points originalObject at the
    // new copies, and the old crate could then no longer be reached through the optimiser's
    // records.
    optimiser->DestroyGarbage();
    EXPECT_FALSE(recorded.originalObject);  // the recorded crate is gone at once

    optimiser->DoOptimisation();
    // The optimiser holds its own copies of the records, and these receive the new objects; the
    // local one still refers to the destroyed crate.
    for (const auto& placement : optimiser->infos[0].transformInfos) {
        ASSERT_TRUE(placement.originalObject);
        EXPECT_EQ(placement.originalObject->transform()->parent(), parent->transform());
        EXPECT_EQ(placement.originalObject->transform()->localPosition(), glm::vec3(1, 2, 3));
        EXPECT_EQ(placement.originalObject->transform()->localScale(), glm::vec3(2, 2, 2));
    }
    EXPECT_NE(optimiser->infos[0].transformInfos[0].originalObject.Get(),
              optimiser->infos[0].transformInfos[1].originalObject.Get());
    EXPECT_FALSE(optimiser->infos[1].transformInfos[0].originalObject);  // no template: untouched
}

TEST_F(SceneObjectOptimiserTest, AGlobalTransformInfoIsAWorldSnapshot) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    child->transform()->SetLocalScale({3, 3, 3});
    const Optimisation::GlobalTransformInfo info(*child->transform());
    // The position is in world space, the parent's 10 plus the child's local 1, while the scale is
    // the child's own local one.
    EXPECT_EQ(info.position, glm::vec3(11, 0, 0));
    EXPECT_EQ(info.localScale, glm::vec3(3, 3, 3));
}

}  // namespace
