/*
 * Initialize makes a new notifier and registers it; Dispose takes it out of the update loop but
 * leaves the object alive until the manager goes.
 */
#include "core/helpers/helpers_manager.hpp"

namespace Core {

void HelpersManager::Initialize() {
    disableColliderNotifier = std::make_unique<DisableColliderNotifier>();
    disableColliderNotifier->Initialize();
}

void HelpersManager::Dispose() {
    if (disableColliderNotifier) disableColliderNotifier->Dispose();
}

}  // namespace Core
