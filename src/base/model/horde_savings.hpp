#pragma once
// HordeSavings: the sieges of the base: the horde handlers' state, the
// difficulty, the attack in progress, the passed-horde window, the first
// horde, the buildings broken in the current siege and the completed reward
// stages.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include "base/model/horde_attack_save_info.hpp"
#include "base/model/horde_difficulty_type.hpp"
#include "base/model/horde_mission_completed_info_list.hpp"
#include "core/json/json_object_custom_save_info.hpp"
#include "persistence/analytics/horde_destroy_object_list.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class HordeSavings {
public:
    static constexpr const char* HORDE_HANDLER_JSONS = "horde_handler_jsons";
    static constexpr const char* HORDE_DIFFICULTY = "horde_difficulty";
    static constexpr const char* HORDE_ATTACK_SAVE_INFO = "horde_attack_save_info";
    static constexpr const char* SHOULD_SHOW_PASSED_HORDE_WINDOW = "should_show_passed_horde_window";
    static constexpr const char* IS_FIRST_HORDE_PASSED = "is_first_horde_passed";
    static constexpr const char* BROKEN_BUILDINGS_DURING_SIEGE = "broken_buildings_during_siege";
    static constexpr const char* REWARD_COMPLETED_STAGES_INFO = "reward_completed_stages_info";

    HordeSavings() = default;

    // Engine JSON; new records (empty lists) when absent.
    Core::JsonObjectCustomSaveInfoList HordeHandlerJsons() const;
    void SetHordeHandlerJsons(const Core::JsonObjectCustomSaveInfoList& value) const;

    // By member name; Easy when absent.
    Base::HordeDifficultyType HordeDifficulty() const;
    void SetHordeDifficulty(Base::HordeDifficultyType value) const;

    Base::HordeAttackSaveInfo CurrentHordeSaveInfo() const;
    void SetCurrentHordeSaveInfo(const Base::HordeAttackSaveInfo& value) const;

    bool ShouldShowPassedWindow() const;
    void SetShouldShowPassedWindow(bool value) const;

    // The opposite of the remote shouldSkipTutorialHorde (the siege record,
    // read through AbTestController) when absent; defined in the base
    // runtime, which alone reads the remote configuration.
    bool IsFirstHordePassed() const;
    void SetIsFirstHordePassed(bool value) const;

    HordeDestroyObjectList BrokenBuildingsDuringSiege() const;
    void SetBrokenBuildingsDuringSiege(const HordeDestroyObjectList& value) const;

    Base::HordeMissionCompletedInfoList HordeMissionCompletedStagesInfo() const;
    void SetHordeMissionCompletedStagesInfo(const Base::HordeMissionCompletedInfoList& value) const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::HordeSavings& HordeSavings();
}
