#pragma once
// GeneralSavings: application-wide saved values: the build version of the
// last run (which also tells a new player from a returning one), the
// generated unique keys, the level-path migration flag, a few interface
// flags, the player's name and when the game was entered and left.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "crafting/model/crafted_item_general_saving_info.hpp"
#include "persistence/records/unique_keys_holder.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"

namespace Persistence {

class GeneralSavings {
public:
    static constexpr const char* DYNAMIC_UNIQUE_KEYS = UniqueKeysHolder::DYNAMIC_UNIQUE_KEYS;
    static constexpr const char* SHOULD_FIX_LEVEL_PATH_TO_LEVEL_KEY = "should_fix_level_path_to_level_key";
    static constexpr const char* IS_LEVEL_UP_ON_NEW_LOGIC = "is_level_up_on_new_logic";
    static constexpr const char* CRAFTED_ITEMS_GENERAL_SAVING_INFOS = "crafted_items_general_saving_infos";
    static constexpr const char* SHOULD_SHOW_WEAPON_HOLSTER = "should_show_weapon_holster";
    static constexpr const char* SHOULD_SHOW_BACKPACK_BUTTON = "should_show_backpack_button";
    static constexpr const char* SHOULD_SHOW_CRAFT_BUTTON = "should_show_craft_button";
    static constexpr const char* WAS_ON_RATE_US_URL = "was_on_rate_us_url";
    static constexpr const char* BUILD_VERSION = "build_version";
    static constexpr const char* BUILD_VERSION_TEXT = "build_version_text";
    static constexpr const char* PLAYER_NAME_KEY = "player_name_key";
    static constexpr const char* ENTER_GAME_TIME = "enter_game_time";
    static constexpr const char* EXIT_GAME_TIME = "exit_game_time";
    // What a stored version that holds no readable text reads as.
    static constexpr const char* OLDEST_BUILD_VERSION = "100";

    GeneralSavings() = default;

    // Prefix -> generated keys (UniqueKeysHolder); package JSON, an object of
    // arrays; empty when absent.
    std::map<std::string, std::set<std::string>> DynamicUniqueKeys() const;
    void SetDynamicUniqueKeys(const std::map<std::string, std::set<std::string>>& value) const;

    // The level-path migration is pending; every write flushes at once.
    bool ShouldFixLevelPathToLevelKey() const;
    void SetShouldFixLevelPathToLevelKey(bool value) const;

    // Whether the old key is still there; removes it (flushes).
    bool HasIsLevelUpOnNewLogic() const;
    void DeleteIsLevelUpOnNewLogic() const;

    // Package JSON; empty when absent.
    std::vector<Crafting::CraftedItemGeneralSavingInfo> CraftItemGeneralSavingInfos() const;
    void SetCraftItemGeneralSavingInfos(const std::vector<Crafting::CraftedItemGeneralSavingInfo>& value) const;

    bool ShouldShowWeaponHolster() const;
    void SetShouldShowWeaponHolster(bool value) const;
    bool ShouldShowBackpackButton() const;
    void SetShouldShowBackpackButton(bool value) const;
    bool ShouldShowCraftButton() const;
    void SetShouldShowCraftButton(bool value) const;
    bool WasOnRateUsUrl() const;
    void SetWasOnRateUsUrl(bool value) const;

    // The build version digits of the last run; a new user reads the current
    // build version (VersionChangeFixer::CurrentBuildVersion, empty before
    // the migration initializes), and a stored value that holds no text
    // reads "100". Defined beside the migration, its only reader.
    std::string BuildVersion() const;
    void SetBuildVersion(std::string_view value) const;
    // The whole build version text of the last run ("1.7.0.3.45"), stored
    // beside its digits so that the migration can tell the application
    // version apart from the remote segment; empty when absent (saves of
    // builds that did not store it).
    std::string BuildVersionText() const;
    void SetBuildVersionText(std::string_view value) const;
    // A first run on this device: "build_version" is absent.
    bool IsNewUser() const;

    std::string GetPlayerName(std::string_view defaultPlayerName) const;
    void SetPlayerName(std::string_view name) const;

    // The minimum date-time when absent.
    Engine::DateTime EnterGameTime() const;
    void SetEnterGameTime(Engine::DateTime value) const;
    Engine::DateTime ExitGameTime() const;
    void SetExitGameTime(Engine::DateTime value) const;
    // The real time since EnterGameTime (zero when the clock went back).
    Engine::TimeSpan InGameTime() const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::GeneralSavings& GeneralSavings();
}
