/*
 * Creates one bots model, shares it with the spawn, nickname and traversal controllers, and runs
 * those controllers through Initialize, Execute and Dispose. The model is also published in a
 * static slot, so the static functions can reach it without a manager. The isInitialized flag
 * makes repeated Initialize or Dispose calls do nothing.
 */
#include "behaviour/bots/bots_manager.hpp"

#include "behaviour/bots/bots_nickname_controller.hpp"
#include "behaviour/bots/bots_spawn_controller.hpp"
#include "behaviour/bots/bots_traversal_controller.hpp"
#include "platform/util/static_reset.hpp"

namespace Behaviour {
namespace {

std::shared_ptr<BotsModel>& Current() {
    static std::shared_ptr<BotsModel> model;
    // A static initialiser runs once, so the reset is registered only on the first call.
    static const bool registered = Engine::StaticReset::Register([] { model.reset(); });
    (void)registered;
    return model;
}

}  // namespace

BotsManager::BotsManager(const BotsConfig* botsConfig) : model(std::make_shared<BotsModel>(botsConfig)) {
    SetModel(model);
    controllers.push_back(std::make_unique<BotsSpawnController>(model));
    controllers.push_back(std::make_unique<BotsNicknameController>(model));
    controllers.push_back(std::make_unique<BotsTraversalController>(model));
}

BotsManager::~BotsManager() { Dispose(); }

void BotsManager::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    for (const auto& controller : controllers) controller->Initialize();
    // A second loop, so that every controller is initialised before the first one executes.
    for (const auto& controller : controllers) controller->Execute();
}

void BotsManager::Dispose() {
    if (!isInitialized) return;
    isInitialized = false;
    for (const auto& controller : controllers) controller->Dispose();
}

BotsModel* BotsManager::Model() { return Current().get(); }
void BotsManager::SetModel(std::shared_ptr<BotsModel> value) { Current() = std::move(value); }

int BotsManager::BotsCount() {
    const BotsModel* current = Model();
    return current != nullptr ? static_cast<int>(current->bots.size()) : 0;
}

}  // namespace Behaviour
