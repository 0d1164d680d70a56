// The player's position published to the shaders after every frame, and
// kept while no level runs.
#include <gtest/gtest.h>

#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/base_level_manager.hpp"
#include "level/shader_properties_setter.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/shader_globals.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

// Puts the setter component on a scene object and reads back the global shader vector it writes.
// The test changes the player, the level or the setter's enabled flag, steps one frame, and then
// compares the vector. The step matters because the setter writes during the frame, not when a
// position changes.
class ShaderPropertiesTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The returned instance is not needed here. The call makes sure the update manager is
        // there before the setter joins the scene.
        Core::UpdateManager::Instance();
        setter = Engine::GameObject::Create("Shaders")->AddComponent<Level::ShaderPropertiesSetter>();
    }
    static glm::vec4 PlayerPosition() {
        return Engine::Shader::GetGlobalVector(Level::ShaderPropertiesSetter::PlayerPosition());
    }
    Level::ShaderPropertiesSetter* setter = nullptr;
};

TEST_F(ShaderPropertiesTest, TheVectorFollowsThePlayerWhileALevelRunsAndKeepsItsLastValueWithout) {
    EXPECT_EQ(Level::ShaderPropertiesSetter::PlayerPosition(), Engine::Shader::PropertyToID("_PlayerPosition"));
    StepFrames(1);
    EXPECT_EQ(PlayerPosition(), glm::vec4(0.0f)) << "no level manager: nothing set";

    UnitBuilder<Units::MainCharacter> builder("Player");
    Units::MainCharacter* player = builder.Spawn();
    player->transform()->SetPosition({1, 2, 3});
    Level::Level* level = MakeCurrentLevel(player);
    StepFrames(1);
    EXPECT_EQ(PlayerPosition(), glm::vec4(1, 2, 3, 0));
    // The player moves before the setter is disabled, so the old 1, 2, 3 can only remain if the
    // frame skipped the setter.
    player->transform()->SetPosition({4, 5, 6});
    setter->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(PlayerPosition(), glm::vec4(1, 2, 3, 0)) << "disabled: not called";
    setter->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(PlayerPosition(), glm::vec4(4, 5, 6, 0));

    // The setter stays enabled this time, so the kept value comes from the missing level alone.
    Engine::DestroyImmediate(level->gameObject());
    player->transform()->SetPosition({7, 8, 9});
    StepFrames(1);
    EXPECT_EQ(PlayerPosition(), glm::vec4(4, 5, 6, 0)) << "no level: the last value stays";
}

}  // namespace
}  // namespace Testing
