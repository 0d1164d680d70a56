#include "persistence/saving/save_manager.hpp"

#include <functional>
#include <memory>

#include "base/idle_rewards_savings.hpp"
#include "base/trading_savings.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "fixtures/platform_test.hpp"
#include "level_objects/story_packs_savings.hpp"
#include "missions/daily_mission_savings.hpp"
#include "persistence/saving/savings/general_savings.hpp"
#include "persistence/saving/savings/player_game_time_save_controller.hpp"
#include "platform/time/clock.hpp"
#include "skills/spells_savings.hpp"
#include "world_map/map_fog_savings.hpp"
#include "world_map/temporary_locations_savings.hpp"

namespace {

using Persistence::SaveManager;

class SaveManagerTest : public Testing::PlatformTest {};

TEST_F(SaveManagerTest, EachPropertyReturnsOneInstanceOfItsClass) {
    const std::vector<std::function<const void*()>> properties = {
        [] { return &SaveManager::MissionsSavings(); },
        [] { return &SaveManager::RadioSavings(); },
        [] { return &SaveManager::ClothesSavings(); },
        [] { return &SaveManager::BaseSavings(); },
        [] { return &SaveManager::GeneralSavings(); },
        [] { return &SaveManager::StorageSavings(); },
        [] { return &SaveManager::SurvivorSavings(); },
        [] { return &SaveManager::TutorialSavings(); },
        [] { return &SaveManager::PlayerStatsSavings(); },
        [] { return &SaveManager::LevelSavings(); },
        [] { return &SaveManager::DebugSavings(); },
        [] { return &SaveManager::TemporaryLocationsSavings(); },
        [] { return &SaveManager::ResourceConvertSavings(); },
        [] { return &SaveManager::HordeSavings(); },
        [] { return &SaveManager::EnergySavings(); },
        [] { return &SaveManager::BunkerSavings(); },
        [] { return &SaveManager::TradingSavings(); },
        [] { return &SaveManager::DailyMissionSavings(); },
        [] { return &SaveManager::IdleRewardsSavings(); },
        [] { return &SaveManager::QualitySavings(); },
        [] { return &SaveManager::SurvivorsSavings(); },
        [] { return &SaveManager::VipSavings(); },
        [] { return &SaveManager::FortuneWheelSavings(); },
        [] { return &SaveManager::BaseRewardChestSavings(); },
        [] { return &SaveManager::IAPSavings(); },
        [] { return &SaveManager::PlayerSkillsesSaving(); },
        [] { return &SaveManager::SpellsSaving(); },
        [] { return &SaveManager::MapFogSavings(); },
        [] { return &SaveManager::SpellBooksSavings(); },
        [] { return &SaveManager::StoryPacksSavings(); },
    };
    std::set<const void*> distinct;
    for (const auto& property : properties) {
        const void* first = property();
        EXPECT_EQ(property(), first);
        distinct.insert(first);
    }
    EXPECT_EQ(distinct.size(), properties.size());
}

TEST_F(SaveManagerTest, TheGameTimeControllerStoresTheEnterAndExitTimes) {
    auto clock = std::make_shared<Engine::ManualClock>(
        Engine::DateTime(2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan(3, 0, 0));
    Engine::Clock::SetSource(clock);
    auto& general = SaveManager::GeneralSavings();
    EXPECT_EQ(general.EnterGameTime(), Engine::DateTime::MinValue());
    Persistence::PlayerGameTimeSaveController controller;
    controller.Initialize();
    clock->Advance(Engine::TimeSpan(0, 20, 0));
    controller.Dispose();
    EXPECT_EQ(general.EnterGameTime(), Engine::DateTime(2024, 5, 1, 15, 0, 0, Engine::DateTimeKind::Local));
    EXPECT_EQ(general.EnterGameTime().Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(general.ExitGameTime() - general.EnterGameTime(), Engine::TimeSpan(0, 20, 0));
}

}  // namespace
