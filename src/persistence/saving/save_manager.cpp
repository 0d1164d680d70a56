/*
 * Defines the accessors that hand out the savings objects, each a single call of Instance with its
 * own class. The savings headers are included here because Instance constructs and deletes the
 * object, which needs the complete class, while a caller that only passes the reference on can do
 * with a declaration. The first call of an accessor makes the object and later calls return the
 * same one. After a static reset has dropped it, the next call makes a new one, so a reference
 * must not be kept across a reset.
 */
#include "persistence/saving/save_manager.hpp"

#include "core/quality/quality_savings.hpp"
#include "persistence/saving/savings/base_reward_chest_savings.hpp"
#include "persistence/saving/savings/base_savings.hpp"
#include "persistence/saving/savings/bunker_savings.hpp"
#include "persistence/saving/savings/clothes_savings.hpp"
#include "persistence/saving/savings/debug_savings.hpp"
#include "persistence/saving/savings/energy_savings.hpp"
#include "persistence/saving/savings/fortune_wheel_savings.hpp"
#include "persistence/saving/savings/general_savings.hpp"
#include "persistence/saving/savings/horde_savings.hpp"
#include "persistence/saving/savings/iap_savings.hpp"
#include "persistence/saving/savings/level_savings.hpp"
#include "persistence/saving/savings/missions_savings.hpp"
#include "persistence/saving/savings/player_skillses_saving.hpp"
#include "persistence/saving/savings/player_stats_savings.hpp"
#include "persistence/saving/savings/radio_savings.hpp"
#include "persistence/saving/savings/resource_convert_savings.hpp"
#include "persistence/saving/savings/spell_books_savings.hpp"
#include "persistence/saving/savings/storage_savings.hpp"
#include "persistence/saving/savings/survivor_savings.hpp"
#include "persistence/saving/savings/survivors_savings.hpp"
#include "persistence/saving/savings/tutorial_savings.hpp"
#include "persistence/saving/savings/vip_savings.hpp"

namespace Persistence {

// clang-format off
Persistence::MissionsSavings& SaveManager::MissionsSavings() { return Instance<Persistence::MissionsSavings>(); }
// The template argument has to be written Persistence::RadioSavings: inside this function a bare
// RadioSavings would find the accessor of that name in SaveManager and not the class.
Persistence::RadioSavings& SaveManager::RadioSavings() { return Instance<Persistence::RadioSavings>(); }
Persistence::ClothesSavings& SaveManager::ClothesSavings() { return Instance<Persistence::ClothesSavings>(); }
// The reference is non-const, which BaseSavings::BuildingsSaveData needs because it lowers its
// repair flags while it reads.
Persistence::BaseSavings& SaveManager::BaseSavings() { return Instance<Persistence::BaseSavings>(); }
Persistence::GeneralSavings& SaveManager::GeneralSavings() { return Instance<Persistence::GeneralSavings>(); }
Persistence::StorageSavings& SaveManager::StorageSavings() { return Instance<Persistence::StorageSavings>(); }
// Not the object that SurvivorsSavings() returns: the names differ by one letter, but they are two
// classes with an instance each.
Persistence::SurvivorSavings& SaveManager::SurvivorSavings() { return Instance<Persistence::SurvivorSavings>(); }
Persistence::TutorialSavings& SaveManager::TutorialSavings() { return Instance<Persistence::TutorialSavings>(); }
Persistence::PlayerStatsSavings& SaveManager::PlayerStatsSavings() { return Instance<Persistence::PlayerStatsSavings>(); }
Persistence::LevelSavings& SaveManager::LevelSavings() { return Instance<Persistence::LevelSavings>(); }
// DebugSavings has no fields and a defaulted constructor, so making it reads nothing from the
// store.
Persistence::DebugSavings& SaveManager::DebugSavings() { return Instance<Persistence::DebugSavings>(); }
Persistence::ResourceConvertSavings& SaveManager::ResourceConvertSavings() { return Instance<Persistence::ResourceConvertSavings>(); }
Persistence::HordeSavings& SaveManager::HordeSavings() { return Instance<Persistence::HordeSavings>(); }
Persistence::EnergySavings& SaveManager::EnergySavings() { return Instance<Persistence::EnergySavings>(); }
Persistence::BunkerSavings& SaveManager::BunkerSavings() { return Instance<Persistence::BunkerSavings>(); }
// The header of this class comes from core/quality, but the class is in namespace Persistence like
// the others, so its accessor has the same form.
Persistence::QualitySavings& SaveManager::QualitySavings() { return Instance<Persistence::QualitySavings>(); }
Persistence::SurvivorsSavings& SaveManager::SurvivorsSavings() { return Instance<Persistence::SurvivorsSavings>(); }
Persistence::VipSavings& SaveManager::VipSavings() { return Instance<Persistence::VipSavings>(); }
Persistence::FortuneWheelSavings& SaveManager::FortuneWheelSavings() { return Instance<Persistence::FortuneWheelSavings>(); }
Persistence::BaseRewardChestSavings& SaveManager::BaseRewardChestSavings() { return Instance<Persistence::BaseRewardChestSavings>(); }
Persistence::IAPSavings& SaveManager::IAPSavings() { return Instance<Persistence::IAPSavings>(); }
Persistence::PlayerSkillsesSaving& SaveManager::PlayerSkillsesSaving() { return Instance<Persistence::PlayerSkillsesSaving>(); }
// A further savings class needs its include above as well as its line here, and the accessor's
// declaration in its own header.
Persistence::SpellBooksSavings& SaveManager::SpellBooksSavings() { return Instance<Persistence::SpellBooksSavings>(); }
// clang-format on

}  // namespace Persistence
