#pragma once
// PlayerGameTimeSaveController: records when the game was entered (when the
// application's container is built) and left (when it is torn down at
// quit), for the siege's replay of the time away and the survivors' daily
// activity.
#include "platform/di/container.hpp"

namespace Persistence {

class PlayerGameTimeSaveController : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using DiInterfaces = Engine::DI::Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>;

    // GeneralSavings.EnterGameTime = FyrnDateTime.Now.
    void Initialize() override;
    // GeneralSavings.ExitGameTime = FyrnDateTime.Now.
    void Dispose() override;
};

}  // namespace Persistence
