#pragma once
// PlayerNameHandler: the player's name. CurrentName is the saved name
// ("Player" until one is saved), read once and cached; ChangeName stores
// and saves the new name and then raises OnNewName with it.
//
// The name is saved in the general savings, above the core: start-up
// connects the store (SetStore, from app/); without one the name lives in
// memory only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/event.hpp"

namespace Level {

class PlayerNameHandler {
public:
    static constexpr const char* DEFAULT_NAME = "Player";

    // read(default) gives the saved name or the default; write saves one.
    static void SetStore(std::function<std::string(std::string_view)> read,
                         std::function<void(const std::string&)> write);

    static const std::string& CurrentName();
    static void ChangeName(const std::string& newName);
    static Engine::Event<const std::string&>& OnNewName();

private:
    struct State {
        std::function<std::string(std::string_view)> read;
        std::function<void(const std::string&)> write;
        std::optional<std::string> cached;
    };
    static State& Current();
};

}  // namespace Level
