/*
 * Holds the wallet's amounts in a list searched from the front, and the per-type callbacks in
 * maps. Reading by type goes through the key table to a key and then to FindAmount. SetAmount
 * changes the list silently and RaiseChanged only passes on the figures it is given, so a caller
 * that wants both must store first and raise second.
 */
#include "inventory/currency/currency_model.hpp"

#include "core/logging/custom_debug.hpp"
#include "platform/serialization/reflection.hpp"

namespace Core::Currency {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;
using Inventory::CurrencyType;

int Model::GetAmount(CurrencyType currencyType) const {
    std::optional<std::string> key = items_ ? items_->GetKey(currencyType) : std::nullopt;
    if (!key) {
        CustomDebug::LogError(std::string(LOG_PREFIX) + "No currency key for the type " +
                              std::string(Engine::EnumName(currencyType)) + " " +
                              std::to_string(static_cast<int>(currencyType)));
        return 0;
    }
    const int* amount = FindAmount(*key);
    return amount ? *amount : 0;
}

void Model::SubscribeToCurrencyChangedEvent(CurrencyType currencyType, Engine::Action<int> callback) {
    // Indexing makes the type's callback list on first use; unsubscribing uses find, so it creates
    // nothing.
    currencyChangedEvents_[currencyType].Add(std::move(callback));
}

void Model::UnsubscribeFromCurrencyChangedEvent(CurrencyType currencyType, const Engine::Action<int>& callback) {
    auto it = currencyChangedEvents_.find(currencyType);
    if (it != currencyChangedEvents_.end()) it->second.Remove(callback);
}

void Model::SubscribeToCurrencyZeroEvent(CurrencyType currencyType, Engine::Action<> callback) {
    currencyZeroEvents_[currencyType].Add(std::move(callback));
}

void Model::UnsubscribeFromCurrencyZeroEvent(CurrencyType currencyType, const Engine::Action<>& callback) {
    auto it = currencyZeroEvents_.find(currencyType);
    if (it != currencyZeroEvents_.end()) it->second.Remove(callback);
}

// Null means no entry, which differs from a stored 0. The pointer aims into the vector, so an
// append by SetAmount may leave it dangling.
const int* Model::FindAmount(const std::string& currencyKey) const {
    for (const auto& [key, amount] : currencies_)
        if (key == currencyKey) return &amount;
    return nullptr;
}

void Model::SetAmount(const std::string& currencyKey, int amount) {
    for (auto& [key, stored] : currencies_) {
        if (key == currencyKey) {
            stored = amount;
            return;
        }
    }
    currencies_.emplace_back(currencyKey, amount);
}

void Model::RaiseChanged(const std::string& currencyKey, CurrencyType currencyType, int newTotal, int changedAmount,
                         const std::string& placement) const {
    if (auto it = currencyChangedEvents_.find(currencyType); it != currencyChangedEvents_.end())
        it->second.Invoke(newTotal);
    OnCurrencyChanged.Raise(currencyKey, newTotal, changedAmount, placement);
    OnCurrencyChangedByType.Raise(currencyType, newTotal, changedAmount);
    // The total alone decides: 30 changed by -30 ends at 0 and fires the zero callbacks, 30
    // changed by -40 ends at -10 and does not, and a change of 0 on a total of 0 fires them again.
    if (newTotal != 0) return;
    if (auto it = currencyZeroEvents_.find(currencyType); it != currencyZeroEvents_.end()) it->second.Invoke();
}

}  // namespace Core::Currency
