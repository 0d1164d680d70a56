/*
 * Keeps one process-wide bot count in a function-local static, which registers its reset to 0 on
 * the first access.
 */
#include "behaviour/bots_manager.hpp"

#include "platform/util/static_reset.hpp"

namespace Behaviour {
namespace {

int& Count() {
    static int count = 0;
    static const bool registered = Engine::StaticReset::Register([] { count = 0; });
    (void)registered;
    return count;
}

}  // namespace

int BotsManager::BotsCount() { return Count(); }
void BotsManager::SetBotsCount(int count) { Count() = count; }

}  // namespace Behaviour
