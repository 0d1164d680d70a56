#include "level/model/player_name_handler.hpp"

#include "platform/util/static_reset.hpp"

namespace Level {

PlayerNameHandler::State& PlayerNameHandler::Current() {
    static State state;
    // The store is installed once at start-up; a reset forgets the cached
    // name only.
    static const bool registered = Engine::StaticReset::Register([] { state.cached.reset(); });
    (void)registered;
    return state;
}

Engine::Event<const std::string&>& PlayerNameHandler::OnNewName() {
    static Engine::Event<const std::string&> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

void PlayerNameHandler::SetStore(std::function<std::string(std::string_view)> read,
                                 std::function<void(const std::string&)> write) {
    State& state = Current();
    state.read = std::move(read);
    state.write = std::move(write);
    state.cached.reset();
}

const std::string& PlayerNameHandler::CurrentName() {
    State& state = Current();
    if (!state.cached) state.cached = state.read ? state.read(DEFAULT_NAME) : std::string(DEFAULT_NAME);
    return *state.cached;
}

void PlayerNameHandler::ChangeName(const std::string& newName) {
    State& state = Current();
    state.cached = newName;
    if (state.write) state.write(newName);
    std::string raised = newName;
    OnNewName().Raise(raised);
}

}  // namespace Level
