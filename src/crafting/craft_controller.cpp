/*
 * Keeps one flag for the whole process, set by Initialize, cleared by Dispose and read by
 * IsInitialized.
 */
#include "crafting/craft_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Crafting {
namespace {

bool& Initialized() {
    static bool initialized = false;
    // A static local, so the reset callback is registered once, on the first call.
    static const bool registered = Engine::StaticReset::Register([] { initialized = false; });
    (void)registered;
    return initialized;
}

}  // namespace

void CraftController::Initialize() { Initialized() = true; }
void CraftController::Dispose() { Initialized() = false; }
bool CraftController::IsInitialized() { return Initialized(); }

}  // namespace Crafting
