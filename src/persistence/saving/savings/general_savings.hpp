#pragma once
// GeneralSavings: application-wide saved values. A savings class keeps no
// copy of the data: each member reads or writes its key when called.
#include <map>
#include <set>
#include <string>

#include "platform/time/date_time.hpp"

namespace Persistence {

class GeneralSavings {
public:
    static constexpr const char* DYNAMIC_UNIQUE_KEYS = "dynamic_unique_keys";
    static constexpr const char* ENTER_GAME_TIME = "enter_game_time";
    static constexpr const char* EXIT_GAME_TIME = "exit_game_time";

    GeneralSavings() = default;

    // Prefix -> generated keys (UniqueKeysHolder); package JSON, an object of
    // arrays; empty when absent.
    std::map<std::string, std::set<std::string>> DynamicUniqueKeys() const;
    void SetDynamicUniqueKeys(const std::map<std::string, std::set<std::string>>& value) const;

    // When the game was last entered and left; the minimum date-time when
    // absent.
    Engine::DateTime EnterGameTime() const;
    void SetEnterGameTime(Engine::DateTime value) const;
    Engine::DateTime ExitGameTime() const;
    void SetExitGameTime(Engine::DateTime value) const;
};

}  // namespace Persistence
