#include "app/installers/global_mangers.hpp"

#include <vector>

#include "inventory/currency/currency_items.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/project_context.hpp"
#include "platform/util/static_reset.hpp"

namespace Game {
namespace {

struct Holders {
    std::unique_ptr<GlobalMangers> instance;
    // Earlier holders: the application container keeps using the manager it
    // bound, so a replaced one lives on until the reset.
    std::vector<std::unique_ptr<GlobalMangers>> replaced;
};

Holders& H() {
    static Holders holders;
    static const bool registered = Engine::StaticReset::Register([] {
        // The application container's objects hold the managers: it goes
        // first.
        Engine::DI::ProjectContext::Dispose();
        holders.instance.reset();
        holders.replaced.clear();
    });
    (void)registered;
    return holders;
}

std::unique_ptr<GlobalMangers>& Stored() { return H().instance; }

}  // namespace

GlobalMangers::GlobalMangers()
    : currencyManager_(std::make_unique<Core::Currency::CurrencyManager>(
          Inventory::CurrencyItems::Instance(), &Persistence::SaveManager::StorageSavings())) {}

GlobalMangers* GlobalMangers::Instance() { return Stored().get(); }

Core::Currency::CurrencyManager* GlobalMangers::CurrencyManager() {
    return Stored() ? Stored()->currencyManager_.get() : nullptr;
}

void GlobalMangers::Initialize() {
    if (Stored()) H().replaced.push_back(std::move(Stored()));
    Stored() = std::make_unique<GlobalMangers>();
}

void GlobalMangers::Bind(Engine::DI::DiContainer& container) {
    Core::Currency::CurrencyManager* manager = CurrencyManager();
    container.BindInstance<Core::Currency::CurrencyManager>(manager);
}

}  // namespace Game
