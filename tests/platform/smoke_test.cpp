/*
 * Creates one named object under the platform fixture and reads its name back.
 */
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"

namespace {
class SmokeTest : public Testing::PlatformTest {};
TEST_F(SmokeTest, CreatesAnObject) {
    auto* go = Engine::GameObject::Create("A");
    EXPECT_EQ(go->name(), "A");
}
}  // namespace
