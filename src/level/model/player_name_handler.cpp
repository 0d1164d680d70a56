/*
 * One lazily filled cache stands between callers and the general savings; the registered resets
 * empty it and clear the event's listeners, after which CurrentName reads the savings again.
 */
#include "level/model/player_name_handler.hpp"

#include "persistence/model/general_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/util/static_reset.hpp"

namespace Level {

std::optional<std::string>& PlayerNameHandler::Cached() {
    static std::optional<std::string> cached;
    // A static initialiser runs once, so repeated calls add no further resets.
    static const bool registered = Engine::StaticReset::Register([] { cached.reset(); });
    (void)registered;
    return cached;
}

Engine::Event<const std::string&>& PlayerNameHandler::OnNewName() {
    static Engine::Event<const std::string&> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

const std::string& PlayerNameHandler::CurrentName() {
    std::optional<std::string>& cached = Cached();
    if (!cached) cached = Persistence::SaveManager::GeneralSavings().GetPlayerName(DEFAULT_NAME);
    return *cached;
}

void PlayerNameHandler::ChangeName(const std::string& newName) {
    Cached() = newName;
    Persistence::SaveManager::GeneralSavings().SetPlayerName(newName);
    // newName may refer to the cache, which a listener calling ChangeName overwrites; the copy
    // keeps the raised name steady.
    std::string raised = newName;
    OnNewName().Raise(raised);
}

}  // namespace Level
