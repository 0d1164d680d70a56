#pragma once
// PlayerNameHandler: the player's name. CurrentName is the saved name
// ("Player" until one is saved), read once from the general savings and
// cached; ChangeName caches and saves the new name and then raises
// OnNewName with it.
#include <optional>
#include <string>

#include "platform/events/event.hpp"

namespace Level {

class PlayerNameHandler {
public:
    static constexpr const char* DEFAULT_NAME = "Player";

    static const std::string& CurrentName();
    static void ChangeName(const std::string& newName);
    static Engine::Event<const std::string&>& OnNewName();

private:
    static std::optional<std::string>& Cached();
};

}  // namespace Level
