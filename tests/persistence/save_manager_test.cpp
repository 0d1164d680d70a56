/*
 * Checks that every savings property in a list hands out one lasting object of its own, and that
 * the game-time controller records a session through the general savings. The first check works on
 * addresses alone and needs no saved data. The second runs on a manual clock, so the stored times
 * can be worked out by hand. The clock has to be in place before the controller is initialized, as
 * that is when the enter time is taken.
 */
#include "persistence/saving/save_manager.hpp"

#include <functional>
#include <memory>

#include "base/model/base_reward_chest_savings.hpp"
#include "base/model/base_savings.hpp"
#include "base/model/bunker_savings.hpp"
#include "base/model/horde_savings.hpp"
#include "base/model/idle_rewards_savings.hpp"
#include "base/model/survivor_savings.hpp"
#include "base/model/survivors_savings.hpp"
#include "base/model/trading_savings.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "core/quality/quality_savings.hpp"
#include "crafting/model/resource_convert_savings.hpp"
#include "fixtures/platform_test.hpp"
#include "level_objects/model/story_packs_savings.hpp"
#include "missions/model/daily_mission_savings.hpp"
#include "missions/model/missions_savings.hpp"
#include "offers/model/fortune_wheel_savings.hpp"
#include "offers/model/iap_savings.hpp"
#include "offers/model/vip_savings.hpp"
#include "persistence/game_time/player_game_time_save_controller.hpp"
#include "persistence/model/clothes_savings.hpp"
#include "persistence/model/debug_savings.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/model/radio_savings.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/model/tutorial_savings.hpp"
#include "platform/time/clock.hpp"
#include "progression/model/player_stats_savings.hpp"
#include "skills/model/player_skillses_saving.hpp"
#include "skills/model/spell_books_savings.hpp"
#include "skills/model/spells_savings.hpp"
#include "world_map/model/energy_savings.hpp"
#include "world_map/model/map_fog_savings.hpp"
#include "world_map/model/temporary_locations_savings.hpp"

namespace {

namespace SaveManager = Persistence::SaveManager;

class SaveManagerTest : public Testing::PlatformTest {};

TEST_F(SaveManagerTest, EachPropertyReturnsOneInstanceOfItsClass) {
    // Returning the address as const void pointer lets thirty unrelated classes share one list.
    // The list is kept by hand, so a property added to SaveManager is checked only once it has a
    // line here.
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
    // Two properties that returned the same object would leave 29 addresses for 30 properties, and
    // the size check at the end would fail.
    std::set<const void*> distinct;
    for (const auto& property : properties) {
        // The property is called twice, and equal addresses show that it does not build a new
        // object per call. Callers depend on this when they keep a reference, as the next test
        // does.
        const void* first = property();
        EXPECT_EQ(property(), first);
        distinct.insert(first);
    }
    EXPECT_EQ(distinct.size(), properties.size());
}

TEST_F(SaveManagerTest, TheGameTimeControllerStoresTheEnterAndExitTimes) {
    // The clock starts at 12:00 UTC with a zone offset of three hours, so local time is 15:00.
    auto clock = std::make_shared<Engine::ManualClock>(
        Engine::DateTime(2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan(3, 0, 0));
    // The clock is shared with the test, which keeps its own pointer so that it can move the time
    // on afterwards.
    Engine::Clock::SetSource(clock);
    auto& general = SaveManager::GeneralSavings();
    // Before a session has been recorded, the enter time reads as the smallest date and not as the
    // current time.
    EXPECT_EQ(general.EnterGameTime(), Engine::DateTime::MinValue());
    Persistence::PlayerGameTimeSaveController controller;
    controller.Initialize();
    // Moves the time between the two writes: enter is stored as 15:00 and exit as 15:20 local
    // time. Without this step both would be equal, and swapped times would go unnoticed.
    clock->Advance(Engine::TimeSpan(0, 20, 0));
    controller.Dispose();
    // Read after Dispose, so this also shows that storing the exit time leaves the enter time
    // alone.
    EXPECT_EQ(general.EnterGameTime(), Engine::DateTime(2024, 5, 1, 15, 0, 0, Engine::DateTimeKind::Local));
    // The kind is checked by itself, so that it is covered whether or not comparing two dates
    // looks at it.
    EXPECT_EQ(general.EnterGameTime().Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(general.ExitGameTime() - general.EnterGameTime(), Engine::TimeSpan(0, 20, 0));
}

}  // namespace
