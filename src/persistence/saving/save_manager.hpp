#pragma once
// SaveManager: hands out the one instance of each savings class, made on
// first use with its default construction and kept for the whole process
// (a test's platform reset stands for a new process and drops them).
//
// A registry below every subsystem (it needs only the platform), so the
// owner of the data reaches its savings class here. Each savings class
// lives in the lowest folder where the records it stores are complete (the
// subsystem owning them, or persistence/saving/savings/ for foundation and
// core records; docs/architecture.md) and defines its accessor below in its
// own .cpp, where it is complete. This header declares them only.
#include <memory>

#include "platform/util/static_reset.hpp"

namespace Persistence {
class MissionsSavings;
class RadioSavings;
class ClothesSavings;
class BaseSavings;
class GeneralSavings;
class StorageSavings;
class SurvivorSavings;
class TutorialSavings;
class PlayerStatsSavings;
class LevelSavings;
class DebugSavings;
class ResourceConvertSavings;
class HordeSavings;
class EnergySavings;
class BunkerSavings;
class QualitySavings;
class SurvivorsSavings;
class VipSavings;
class FortuneWheelSavings;
class BaseRewardChestSavings;
class IAPSavings;
class PlayerSkillsesSaving;
class SpellBooksSavings;
}  // namespace Persistence
namespace WorldMap {
class TemporaryLocationsSavings;
class MapFogSavings;
}  // namespace WorldMap
namespace Base {
class TradingSavings;
class IdleRewardsSavings;
}  // namespace Base
namespace Missions {
class DailyMissionSavings;
}
namespace Skills {
class SpellsSavings;
}
namespace LevelObjects {
class StoryPacksSavings;
}

namespace Persistence {

class SaveManager {
public:
    static Persistence::MissionsSavings& MissionsSavings();
    static Persistence::RadioSavings& RadioSavings();
    static Persistence::ClothesSavings& ClothesSavings();
    static Persistence::BaseSavings& BaseSavings();
    static Persistence::GeneralSavings& GeneralSavings();
    static Persistence::StorageSavings& StorageSavings();
    static Persistence::SurvivorSavings& SurvivorSavings();
    static Persistence::TutorialSavings& TutorialSavings();
    static Persistence::PlayerStatsSavings& PlayerStatsSavings();
    static Persistence::LevelSavings& LevelSavings();
    static Persistence::DebugSavings& DebugSavings();
    static WorldMap::TemporaryLocationsSavings& TemporaryLocationsSavings();
    static Persistence::ResourceConvertSavings& ResourceConvertSavings();
    static Persistence::HordeSavings& HordeSavings();
    static Persistence::EnergySavings& EnergySavings();
    static Persistence::BunkerSavings& BunkerSavings();
    static Base::TradingSavings& TradingSavings();
    static Missions::DailyMissionSavings& DailyMissionSavings();
    static Base::IdleRewardsSavings& IdleRewardsSavings();
    static Persistence::QualitySavings& QualitySavings();
    static Persistence::SurvivorsSavings& SurvivorsSavings();
    static Persistence::VipSavings& VipSavings();
    static Persistence::FortuneWheelSavings& FortuneWheelSavings();
    static Persistence::BaseRewardChestSavings& BaseRewardChestSavings();
    static Persistence::IAPSavings& IAPSavings();
    static Persistence::PlayerSkillsesSaving& PlayerSkillsesSaving();
    static Skills::SpellsSavings& SpellsSaving();
    static WorldMap::MapFogSavings& MapFogSavings();
    static Persistence::SpellBooksSavings& SpellBooksSavings();
    static LevelObjects::StoryPacksSavings& StoryPacksSavings();

private:
    // The lazily made instance of a savings class (instantiated only where
    // the class is complete).
    template <class T>
    static T& Instance() {
        static std::unique_ptr<T> instance;
        static const bool registered = Engine::StaticReset::Register([] { instance.reset(); });
        (void)registered;
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }
};

}  // namespace Persistence
