/*
 * Owns the single cache state that the accessors share, and answers the flags and numbers straight
 * from the live configuration record. Those plain values have no cache slot, so each call sees
 * what Config returns at that moment and Dispose does not affect them. Records do go through a
 * parser, and the cached ones stay in the state until Dispose replaces it.
 */
#include "persistence/remote/ab_test_controller.hpp"

#include "persistence/model/game_remote_config.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"
#include "platform/util/static_reset.hpp"

namespace Persistence {

// The accessors of records are defined per subsystem, in
// access/<folder>_remote_config_access.cpp; here are the caches, Dispose,
// the game's own record and the flags and numbers.

using namespace remote_detail;

AbTestController::State& AbTestController::Caches() {
    static State state;
    // Tests start from a fresh process state, the kept records included.
    static const bool registered = Engine::StaticReset::Register([] { state = State{}; });
    (void)registered;
    return state;
}

void AbTestController::Dispose() {
    State& s = Caches();
    // Only the kept records are carried over, so a slot newly added to State is emptied here
    // unless it gets its own move line.
    State fresh;
    fresh.vipRemoteInfo = std::move(s.vipRemoteInfo);
    fresh.cartoonRemoteConfig = std::move(s.cartoonRemoteConfig);
    // Drops only the cache's references: a caller still holding a shared pointer keeps its old
    // record, while later reads parse a new one.
    s = std::move(fresh);
}

bool AbTestController::IsInteractInAttackZoneEnabled() { return Config().is_interact_in_attack_zone_enabled == 1; }
bool AbTestController::IsSoundsEnabled() { return Config().is_sounds_enabled == 1; }
bool AbTestController::ShouldStackFireModificator() { return Config().should_stack_fire_modificator == 1; }

// The record type is written with its namespace because inside the class the bare name means this
// accessor.
auto AbTestController::GameRemoteConfig() -> Shared<Persistence::GameRemoteConfig> {
    return Parse<Persistence::GameRemoteConfig>(Config().game_remote_config, kPackage);
}

// Passed on without a range check, so callers also receive a zero or negative number as it stands.
int AbTestController::MissionNumberForCanDeleteFromBackpack() {
    return Config().mission_number_for_can_delete_from_backpack;
}

bool AbTestController::IsTryCraftButtonEnabled() { return Config().is_try_craft_button_enabled == 1; }

bool AbTestController::ShouldUseNewForceOnDeathLogic() { return Config().should_use_new_force_on_death_logic == 1; }
bool AbTestController::ShouldShowRepairAllButton() { return Config().should_show_repair_all_button == 1; }

bool AbTestController::IsSwapSurvivorsInteractions() { return Config().is_swap_survivors_interactions == 1; }
bool AbTestController::IsDailyMissionsButtonAvailable() { return Config().is_daily_missions_button_available == 1; }
bool AbTestController::IsEquipWeaponTutorialAvailable() { return Config().is_equip_weapon_tutorial_available == 1; }

}  // namespace Persistence
