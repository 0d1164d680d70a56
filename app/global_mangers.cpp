/*
 * Keeps the one GlobalMangers instance, which owns the currency manager, and binds that manager
 * into a container. Before Initialize both accessors answer null, so Initialize has to come before
 * Bind.
 */
#include "app/global_mangers.hpp"

#include "inventory/currency/currency_items.hpp"
#include "inventory/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/util/static_reset.hpp"

namespace Game {
namespace {

std::unique_ptr<GlobalMangers>& Stored() {
    static std::unique_ptr<GlobalMangers> instance;
    // Registered once, on the first use of Stored, so a static reset destroys the instance and the
    // accessors answer null again.
    static const bool registered = Engine::StaticReset::Register([] { instance.reset(); });
    (void)registered;
    return instance;
}

}  // namespace

GlobalMangers::GlobalMangers()
    : currencyManager_(std::make_unique<Core::Currency::CurrencyManager>(
          Inventory::CurrencyItems::Instance(), &Persistence::SaveManager::StorageSavings())) {}

GlobalMangers* GlobalMangers::Instance() { return Stored().get(); }

Core::Currency::CurrencyManager* GlobalMangers::CurrencyManager() {
    return Stored() ? Stored()->currencyManager_.get() : nullptr;
}

// A repeated call replaces the instance and destroys the former currency manager; pointers taken
// earlier must not be used afterwards.
void GlobalMangers::Initialize() { Stored() = std::make_unique<GlobalMangers>(); }

void GlobalMangers::Bind(Engine::DI::DiContainer& container) {
    Core::Currency::CurrencyManager* manager = CurrencyManager();
    container.BindInstance<Core::Currency::CurrencyManager>(manager);
    // The same object again, under the narrower contract of a wallet.
    container.BindInstance<Persistence::ISkipTicketsWallet>(manager);
}

}  // namespace Game
