/*
 * Launches a batch of items and counts their arrivals down to the final callback. Callbacks and
 * count live in a Batch shared with the flight lambdas, so a call from an older batch sees its own
 * state and stops at the alive flag instead of touching the new one.
 */
#include "ui/animations/fly/fly_animation_controller.hpp"

#include <algorithm>

#include "core/logging/custom_debug.hpp"
#include "ui/model/in_game_flying_item.hpp"

namespace UI {

FlyAnimationController::FlyAnimationController(FlyAnimationConfig config) : flyAnimationConfig(std::move(config)) {}

FlyAnimationController::~FlyAnimationController() { Dispose(); }

void FlyAnimationController::StopAll() {
    // Marked dead before the items stop, so a completion raised by StopFly reaches no callback.
    if (batch) batch->alive = false;
    for (const auto& item : flyingItems) item->StopFly();
}

void FlyAnimationController::Dispose() {
    StopAll();
    flyingItems.clear();
}

int FlyAnimationController::StartFlyAnimation(int amount, const glm::vec3& startPosition, const glm::vec3& endPosition,
                                              const CreateItemTransform& createItemTransform, ItemFlew itemFlew,
                                              std::function<void()> callback) {
    StopAll();
    flyingItems.clear();
    int most = flyAnimationConfig.maxFlyElementsCount;
    if (most < 0) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "FlyAnimationController: maxFlyElementsCount is negative; no item flies");
        // std::clamp needs a lower bound no greater than the upper one, so a negative limit cannot
        // go into it. With a limit of 8, an amount of 12 gives 8 and -3 gives 0.
        most = 0;
    }
    int count = std::clamp(amount, 0, most);
    auto current = std::make_shared<Batch>();
    current->itemFlew = std::move(itemFlew);
    current->callback = std::move(callback);
    current->currentFlyingItemsCount = count;
    batch = current;
    for (int i = 0; i < count; ++i) {
        Engine::Transform* itemTransform = createItemTransform ? createItemTransform() : nullptr;
        auto item =
            std::make_unique<InGameFlyingItem>(itemTransform, i, startPosition, endPosition, flyAnimationConfig);
        FlyingItem* raw = item.get();
        // Stored before the launch, so that StopAll can reach the item during its flight.
        flyingItems.push_back(std::move(item));
        raw->StartFly([current](int index) {
            if (!current->alive) return;
            // Taken before the decrement: three items report 3, 2 and 1, and 1 marks the last
            // arrival.
            int inFlight = current->currentFlyingItemsCount;
            if (current->itemFlew) {
                ItemFlew flew = current->itemFlew;
                flew(index, inFlight);
                if (!current->alive) return;
            }
            --current->currentFlyingItemsCount;
            if (inFlight == 1 && current->callback) {
                std::function<void()> done = current->callback;
                current->alive = false;
                done();
            }
        });
    }
    return count;
}

}  // namespace UI
