/*
 * Shares out the level's loot and escape points among the registered bots. A new bot or a search
 * event changes the registrations or the reservations and then runs UpdatePoints, which rebuilds
 * both lists and hands them to the live components. Clearing the bots drops that state without a
 * rebuild, so the two available lists keep their last content until the next bot is added.
 */
#include "behaviour/bots/bots_traversal_controller.hpp"

#include <algorithm>

#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "units/enemy.hpp"

namespace Behaviour {

BotsTraversalController::BotsTraversalController(std::shared_ptr<BotsModel> model) : BaseController(std::move(model)) {}

void BotsTraversalController::Initialize() {
    BaseController::Initialize();
    // Only the handle is replaced here; the points of the new level are first computed when a bot
    // is added.
    levelCreatedSubscription = ::Level::BaseLevelManager::OnLevelCreated().Subscribe([this](::Level::Level* level) {
        currentLevelObjectsController = Engine::Ref<::Level::LevelObjectsController>(
            level != nullptr ? level->gameObject()->GetComponentInChildren<::Level::LevelObjectsController>(true)
                             : nullptr);
    });
    botAddedSubscription = model->OnBotAdded.Subscribe([this](Units::Enemy* bot) { OnBotAdded(bot); });
    botsClearedSubscription = model->OnBotsCleared.Subscribe([this] { OnBotsCleared(); });
}

void BotsTraversalController::Dispose() {
    levelCreatedSubscription.Reset();
    botAddedSubscription.Reset();
    botsClearedSubscription.Reset();
}

// An entry whose transform was destroyed reads as null, so a null argument can match it. Test a
// point that may be null before asking.
bool BotsTraversalController::IsReserved(const Engine::Transform* point) const {
    return std::any_of(reservedPoints.begin(), reservedPoints.end(),
                       [point](const auto& reserved) { return reserved.Get() == point; });
}

void BotsTraversalController::OnBotAdded(Units::Enemy* bot) {
    auto* component = bot != nullptr ? bot->GetUnitComponent<BotTraversalUnitComponent>() : nullptr;
    if (component == nullptr) {
        Engine::Log::Error("the bot " + Engine::Log::Printable(bot != nullptr ? bot->gameObject()->name() : "none") +
                           " has no BotTraversalUnitComponent: it gets no lifecycle");
        return;
    }
    auto registered = std::make_unique<Registered>();
    registered->component = Engine::Ref<BotTraversalUnitComponent>(component);
    registered->started = component->OnSearchStarted.Subscribe([this](Engine::Transform* point) {
        // Reserved before the update, so the lists that go out already lack the point. There is
        // one entry per point and no count of the bots heading for it, so the first OnSearchEnded
        // for that point frees it.
        if (point != nullptr && !IsReserved(point)) reservedPoints.emplace_back(point);
        UpdatePoints();
    });
    registered->ended = component->OnSearchEnded.Subscribe([this](Engine::Transform* point) {
        // A point destroyed meanwhile reads as none: its entry goes too.
        std::erase_if(reservedPoints,
                      [point](const auto& reserved) { return reserved.Get() == point || reserved.Get() == nullptr; });
        UpdatePoints();
    });
    // The order matters: the bot has its points before its lifecycle begins, and a search started
    // inside StartBotLifecycle already finds both handlers subscribed.
    traversalUnitComponents.push_back(std::move(registered));
    UpdatePoints();
    component->StartBotLifecycle();
}

// With loot points A, B and C and B reserved, the new loot list holds A and C. The lists are built
// afresh, so whoever still holds an earlier one sees no change in it. Without an objects
// controller both go out empty, not null.
void BotsTraversalController::UpdatePoints() {
    auto loot = std::make_shared<std::vector<Engine::Ref<Engine::Transform>>>();
    auto escape = std::make_shared<std::vector<Engine::Ref<Engine::Transform>>>();
    if (::Level::LevelObjectsController* objects = currentLevelObjectsController.Get()) {
        for (LevelObjects::LootingObject* looting : objects->LootingObjects())
            if (Engine::Transform* point = looting->transform(); !IsReserved(point)) loot->emplace_back(point);
        for (const Engine::Ref<Engine::Transform>& ref : objects->botEscapePoints)
            if (Engine::Transform* point = ref.Get(); point != nullptr && !IsReserved(point))
                escape->emplace_back(point);
    }
    availableLootPoints = loot;
    availableEscapePoints = escape;
    // A destroyed component is skipped but its registration stays, and still counts in
    // RegisteredCount, until the bots are cleared.
    for (const auto& registered : traversalUnitComponents)
        if (BotTraversalUnitComponent* component = registered->component.Get()) {
            component->SetAvailableLootPoints(availableLootPoints);
            component->SetAvailableEscapePoints(availableEscapePoints);
        }
}

void BotsTraversalController::OnBotsCleared() {
    // Destroys the search tokens too, so the old bots' events no longer reach the reservations
    // emptied next.
    traversalUnitComponents.clear();
    reservedPoints.clear();
}

}  // namespace Behaviour
