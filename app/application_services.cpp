/*
 * Creates the services in dependency order, the global managers first, since the analytics
 * controller takes the currency manager and a plain pointer to the spells manager. The members own
 * the two objects made here, while the container only receives their raw pointers.
 */
#include "app/application_services.hpp"

#include "app/installers/global_mangers.hpp"
#include "core/architecture/game_extensions.hpp"
#include "persistence/ads/ads_controller.hpp"
#include "persistence/remote/ab_test_controller.hpp"

namespace Game {

ApplicationServices::ApplicationServices() {
    Persistence::AdsController::ResetManager();
    GlobalMangers::Initialize();
    GlobalMangers::Bind(container_);
    spellsManager_ = std::make_unique<Skills::SpellsManager>(Persistence::AbTestController::SpellsConfig());
    container_.BindInstance<Skills::SpellsManager>(spellsManager_.get());
    analyticController_ =
        std::make_unique<Persistence::AnalyticController>(GlobalMangers::CurrencyManager(), spellsManager_.get());
    container_.BindInstance<Persistence::AnalyticController>(analyticController_.get());
    Core::GameExtensions::SetApplicationContainer(&container_);
}

ApplicationServices::~ApplicationServices() {
    analyticController_->Dispose();
    // Leaves the setting alone when some other container has replaced this one.
    if (Core::GameExtensions::ApplicationContainer() == &container_)
        Core::GameExtensions::SetApplicationContainer(nullptr);
    Persistence::AdsController::ResetManager();
}

}  // namespace Game
