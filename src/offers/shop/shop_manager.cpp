/*
 * Opens the shop once: each condition that passes triggers a recheck of them all, and the
 * destructor undoes the subscriptions.
 */
#include "offers/shop/shop_manager.hpp"

namespace Shop {

ShopManager::ShopManager(bool isShopAvailable, Conditions availabilityConditions)
    : isShopAvailable(isShopAvailable), availabilityConditions(std::move(availabilityConditions)) {
    for (const auto& condition : this->availabilityConditions)
        if (condition) condition->OnPassed().Add(this, &ShopManager::ConditionPassed);
    // Covers an empty list and conditions that have already passed; no listener can be attached
    // yet, so owners must read isAvailable after construction.
    Check();
}

ShopManager::~ShopManager() {
    for (const auto& condition : availabilityConditions)
        if (condition) {
            // The conditions are shared and may outlive the manager, so its handler must not stay
            // subscribed.
            condition->OnPassed().Remove(this, &ShopManager::ConditionPassed);
            condition->Dispose();
        }
}

void ShopManager::SetAvailable() {
    if (model.isAvailable) return;
    // Set before raising, so a handler that calls back in returns at the check above instead of
    // raising again.
    model.isAvailable = true;
    model.onAvailable.Raise();
}

void ShopManager::ConditionPassed(FYRNCommon::Conditions::ICondition*) { Check(); }

void ShopManager::Check() {
    if (model.isAvailable || !isShopAvailable) return;
    for (const auto& condition : availabilityConditions)
        if (condition && !condition->IsPassed()) return;
    SetAvailable();
}

}  // namespace Shop
