#pragma once
// ApplicationServices: a few application-wide services over an application
// container of their own, without the project context and its installer
// (what the tests of the analytics and the ads need; the game's application
// container is the project context's, filled by ApplicationInstaller): the
// global managers' currency manager, the spells manager (over
// the remote spells configuration, so make it once the SDK is initialised)
// and the analytics controller over both. It also makes its container the
// application container.
//
// Destroying it disposes the analytics controller, forgets the container
// and the ads controller's cached currency manager. The currency manager stays with
// GlobalMangers.
#include <memory>

#include "persistence/analytics_controller/analytic_controller.hpp"
#include "platform/di/container.hpp"
#include "skills/spells_manager.hpp"

namespace Game {

class ApplicationServices {
public:
    ApplicationServices();
    ApplicationServices(const ApplicationServices&) = delete;
    ApplicationServices& operator=(const ApplicationServices&) = delete;
    ~ApplicationServices();

    Engine::DI::DiContainer& Container() { return container_; }

private:
    Engine::DI::DiContainer container_;
    std::unique_ptr<Skills::SpellsManager> spellsManager_;
    std::unique_ptr<Persistence::AnalyticController> analyticController_;
};

}  // namespace Game
