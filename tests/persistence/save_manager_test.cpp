#include "fixtures/platform_test.hpp"
#include "persistence/saving/save_manager.hpp"
#include "persistence/saving/savings/general_savings.hpp"
#include "world_map/map_fog_savings.hpp"

namespace {
class SaveManagerTest : public Testing::PlatformTest {};
TEST_F(SaveManagerTest, SameInstance) {
    EXPECT_EQ(&Persistence::SaveManager::GeneralSavings(), &Persistence::SaveManager::GeneralSavings());
    EXPECT_EQ(&Persistence::SaveManager::MapFogSavings(), &Persistence::SaveManager::MapFogSavings());
}
}  // namespace
