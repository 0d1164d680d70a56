/*
 * Holds one source function for the whole process and calls it anew on every Get, so no key is
 * cached here.
 */
#include "units/model/current_level_key.hpp"

#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

std::function<std::string()>& Current() {
    static std::function<std::string()> source;
    // Being static, this registers the reset only once, however often Current() runs.
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

}  // namespace

void CurrentLevelKey::SetSource(std::function<std::string()> source) { Current() = std::move(source); }

std::string CurrentLevelKey::Get() { return Current() ? Current()() : std::string(); }

}  // namespace Units
