#pragma once
// ShopManager: the shop (application-wide). It holds its constructor
// arguments (whether the remote configuration offers a shop and the
// conditions it waits for) and its model: the shop is available once it is
// offered and every condition has passed; OnAvailable is raised once, when
// it becomes so. The shop's offers come with the shop. The currency bars of
// AfterShop currencies wait for it.
#include <memory>
#include <vector>

#include "core/conditions/condition.hpp"
#include "platform/events/event.hpp"

namespace Shop {

class ShopModel {
public:
    bool isAvailable = false;
    Engine::Event<>& OnAvailable() { return onAvailable; }

private:
    friend class ShopManager;
    Engine::Event<> onAvailable;
};

class ShopManager {
public:
    using Conditions = std::vector<std::shared_ptr<FYRNCommon::Conditions::ICondition>>;

    explicit ShopManager(bool isShopAvailable, Conditions availabilityConditions = {});
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;
    ~ShopManager();

    bool isShopAvailable;
    Conditions availabilityConditions;
    ShopModel model;

    const ShopModel& Model() const { return model; }
    // Makes the shop available whatever its conditions; the first time
    // raises OnAvailable.
    void SetAvailable();

private:
    void ConditionPassed(FYRNCommon::Conditions::ICondition* condition);
    void Check();
};

}  // namespace Shop
