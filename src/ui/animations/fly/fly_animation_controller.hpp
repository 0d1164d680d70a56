#pragma once
// FlyAnimationController: runs one batch of flying items (flying_item.hpp)
// with its copy of the settings.
//
// StartFlyAnimation(amount, start, end, createItemTransform, itemFlew,
// callback): stops the running batch (nothing of it runs any more), then
// launches n = amount clamped to 0..maxFlyElementsCount items: for each,
// createItemTransform() gives its transform (the caller owns the objects)
// and its flight starts. Each arrival calls itemFlew(index, items still in
// flight before this arrival); after the last, `callback` runs. Returns n;
// for 0 nothing runs, not even `callback`. A negative maxFlyElementsCount
// counts as 0, with one error line. itemFlew and callback may start a new
// batch.
//
// StopAll kills every item's sequence (no callback runs); Dispose stops and
// forgets the items. Destroying the controller stops its batch.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/object/transform.hpp"
#include "ui/model/fly_animation_config.hpp"
#include "ui/model/flying_item.hpp"

namespace UI {

class FlyAnimationController {
public:
    using CreateItemTransform = std::function<Engine::Transform*()>;
    using ItemFlew = std::function<void(int index, int itemsInFlight)>;

    explicit FlyAnimationController(FlyAnimationConfig flyAnimationConfig);
    FlyAnimationController(const FlyAnimationController&) = delete;
    FlyAnimationController& operator=(const FlyAnimationController&) = delete;
    ~FlyAnimationController();

    int StartFlyAnimation(int amount, const glm::vec3& startPosition, const glm::vec3& endPosition,
                          const CreateItemTransform& createItemTransform, ItemFlew itemFlew,
                          std::function<void()> callback);
    void StopAll();
    void Dispose();

    const FlyAnimationConfig& Config() const { return flyAnimationConfig; }
    const std::vector<std::unique_ptr<FlyingItem>>& FlyingItems() const { return flyingItems; }
    int CurrentFlyingItemsCount() const { return batch ? batch->currentFlyingItemsCount : 0; }

private:
    // The callbacks and the count of one batch; a stopped batch is dead, so
    // a late call of it does nothing.
    struct Batch {
        ItemFlew itemFlew;
        std::function<void()> callback;
        int currentFlyingItemsCount = 0;
        bool alive = true;
    };

    FlyAnimationConfig flyAnimationConfig;
    std::vector<std::unique_ptr<FlyingItem>> flyingItems;
    std::shared_ptr<Batch> batch;
};

}  // namespace UI
