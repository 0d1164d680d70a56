/*
 * Keeps one shared callback and asks it anew on each Get, so no character pointer is cached here.
 */
#include "units/current_level_character.hpp"

#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

std::function<BaseObject*()>& Current() {
    static std::function<BaseObject*()> source;
    // The static makes this registration run once, on first use; after a reset, Get returns null
    // until SetSource is called again.
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

}  // namespace

void CurrentLevelCharacter::SetSource(std::function<BaseObject*()> source) { Current() = std::move(source); }

BaseObject* CurrentLevelCharacter::Get() { return Current() ? Current()() : nullptr; }

}  // namespace Units
