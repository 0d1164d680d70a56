#include "inventory/storage/first_aid_kit_use_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

FirstAidKitUseController::PlayerHealthSource& Source() {
    static FirstAidKitUseController::PlayerHealthSource source;
    static const bool registered = Engine::StaticReset::Register([] { source = {}; });
    (void)registered;
    return source;
}

}  // namespace

void FirstAidKitUseController::SetPlayerHealthSource(PlayerHealthSource source) { Source() = std::move(source); }

bool FirstAidKitUseController::CanUseAidKit() {
    if (!Source()) return false;
    const std::optional<PlayerHealth> health = Source()();
    return health && health->isAlive && health->healthFactor < 1.0f;
}

}  // namespace Inventory
