#pragma once
// BotsTraversalController: tells every bot which loot points and escape
// points are free, and keeps the loot point a bot is heading for reserved
// for that bot.
//
// It follows the level's creation (storing the level's objects controller:
// the spawn controller, which follows it first, has cleared the bots by
// then) and the bots' model. A bot added to the model has its traversal
// component registered (a bot without one is logged and left alone: it gets
// no lifecycle), the points computed and its lifecycle started. A bot's
// OnSearchStarted reserves its point and OnSearchEnded releases it; each
// change computes the points again: the transforms of the level's looting
// objects and the level's escape points, each minus the reserved ones, two
// new lists that every registered bot then shares. Clearing the bots drops
// the registered components and the reservations.
#include <memory>
#include <vector>

#include "behaviour/bots/bot_traversal_unit_component.hpp"
#include "behaviour/bots/bots_model.hpp"
#include "core/architecture/base_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Level {
class Level;
class LevelObjectsController;
}  // namespace Level

namespace Behaviour {

class BotsTraversalController : public Architecture::BaseController<std::shared_ptr<BotsModel>> {
public:
    explicit BotsTraversalController(std::shared_ptr<BotsModel> model);

    void Initialize() override;
    void Dispose() override;

    const BotPoints& AvailableLootPoints() const { return availableLootPoints; }
    const BotPoints& AvailableEscapePoints() const { return availableEscapePoints; }
    bool IsReserved(const Engine::Transform* point) const;
    int RegisteredCount() const { return static_cast<int>(traversalUnitComponents.size()); }
    Level::LevelObjectsController* CurrentLevelObjectsController() const { return currentLevelObjectsController.Get(); }

private:
    struct Registered {
        Engine::Ref<BotTraversalUnitComponent> component;
        Engine::Subscription started;
        Engine::Subscription ended;
    };

    void OnBotAdded(Units::Enemy* bot);
    void OnBotsCleared();
    void UpdatePoints();

    Engine::Ref<Level::LevelObjectsController> currentLevelObjectsController;
    std::vector<std::unique_ptr<Registered>> traversalUnitComponents;
    std::vector<Engine::Ref<Engine::Transform>> reservedPoints;
    BotPoints availableLootPoints;
    BotPoints availableEscapePoints;
    Engine::Subscription levelCreatedSubscription;
    Engine::Subscription botAddedSubscription;
    Engine::Subscription botsClearedSubscription;
};

}  // namespace Behaviour
