#pragma once
// BotsManager: the rival bots of the scene (one per scene, made by the scene
// container with the BotsConfig asset). It makes the bots' model, which
// becomes the static Model (the last manager's stays after it is disposed),
// and its three controllers in this order: spawning, nicknames, traversal.
// Initialize initialises them in that order, then executes them in that
// order; Dispose disposes them in that order. The spawn controller follows
// the level's creation before the traversal controller, so a new level's
// bots are cleared before the traversal controller stores that level.
//
// BotsCount is the number of bots in the current model (0 without one),
// which the analytics general info reports.
#include <memory>
#include <vector>

#include "behaviour/bots/bots_model.hpp"
#include "behaviour/model/bots_config.hpp"
#include "core/architecture/base_controller.hpp"
#include "platform/di/container_hooks.hpp"

namespace Behaviour {

class BotsManager : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using Controller = Architecture::BaseController<std::shared_ptr<BotsModel>>;

    explicit BotsManager(const BotsConfig* botsConfig);
    ~BotsManager() override;
    BotsManager(const BotsManager&) = delete;
    BotsManager& operator=(const BotsManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    static BotsModel* Model();
    static void SetModel(std::shared_ptr<BotsModel> model);
    static int BotsCount();

    const std::vector<std::unique_ptr<Controller>>& Controllers() const { return controllers; }

private:
    std::shared_ptr<BotsModel> model;
    std::vector<std::unique_ptr<Controller>> controllers;
    bool isInitialized = false;
};

}  // namespace Behaviour
