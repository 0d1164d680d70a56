#pragma once
// GlobalMangers (spelled so): the holder of the one application-wide
// currency manager. Initialize makes a new holder, and with it a new
// manager over the currency store (its key table) and the storage savings,
// replacing any earlier one (which stays alive until the platform reset:
// the application container goes on using the manager it bound); Bind puts
// the manager into an application container under its class.
//
// The platform reset disposes the application container (ProjectContext)
// before it frees the managers its objects hold.
//
// The ads controller caches the manager it resolves: start-up resets it
// (AdsController::ResetManager) before it makes a new holder.
#include <memory>

#include "inventory/currency/currency_manager.hpp"
#include "platform/di/container.hpp"

namespace Game {

class GlobalMangers {
public:
    GlobalMangers();

    static GlobalMangers* Instance();
    static Core::Currency::CurrencyManager* CurrencyManager();
    static void Initialize();
    static void Bind(Engine::DI::DiContainer& container);

private:
    std::unique_ptr<Core::Currency::CurrencyManager> currencyManager_;
};

}  // namespace Game
