/*
 * Holds one non-owning service pointer that the getter and setter share by reference.
 */
#include "inventory/model/i_healing_service.hpp"

#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

IHealingService*& Installed() {
    static IHealingService* service = nullptr;
    // The static initialiser runs once, so repeated calls register the reset only one time.
    static const bool registered = Engine::StaticReset::Register([] { service = nullptr; });
    (void)registered;
    return service;
}

}  // namespace

IHealingService* IHealingService::Instance() { return Installed(); }

void IHealingService::SetInstance(IHealingService* service) { Installed() = service; }

}  // namespace Inventory
