#pragma once
// Model: the player's currency wallet: an integer amount per currency key,
// and the events of its changes. Keys appear when they are first loaded or
// first changed and are never removed; they keep that order.
//
// Events of one change, in this order (CurrencyController raises them):
// the per-type callbacks of the currency with the new total; OnCurrencyChanged
// (key, new total, change, placement); OnCurrencyChangedByType (type, new
// total, change); then, when the new total is exactly 0, the per-type zero
// callbacks.
//
// The model does not own its key table (a settings asset that lives for the
// whole run).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/modules/modules.hpp"
#include "inventory/model/i_items.hpp"
#include "platform/events/action.hpp"
#include "platform/events/event.hpp"
#include "platform/events/multicast_action.hpp"

namespace Core::Currency {

class Model : public FYRNCommon::Modules::Model::IModel {
public:
    static constexpr const char* LOG_PREFIX = "[CURRENCY:] ";

    explicit Model(const IItems* items) : items_(items) {}

    Engine::Event<const std::string&, int, int, const std::string&> OnCurrencyChanged;
    Engine::Event<Inventory::CurrencyType, int, int> OnCurrencyChangedByType;

    const IItems* Items() const { return items_; }

    // The amount under the currency's key; 0 when the wallet has no entry
    // (none is made). A type without a key in the table gives 0 and one
    // error line.
    int GetAmount(Inventory::CurrencyType currencyType) const;

    void SubscribeToCurrencyChangedEvent(Inventory::CurrencyType currencyType, Engine::Action<int> callback);
    void UnsubscribeFromCurrencyChangedEvent(Inventory::CurrencyType currencyType, const Engine::Action<int>& callback);
    void SubscribeToCurrencyZeroEvent(Inventory::CurrencyType currencyType, Engine::Action<> callback);
    void UnsubscribeFromCurrencyZeroEvent(Inventory::CurrencyType currencyType, const Engine::Action<>& callback);

    // The wallet's entries in key order of first appearance.
    const std::vector<std::pair<std::string, int>>& Currencies() const { return currencies_; }

    // For the controller: stores an amount under a key (appending a new key
    // at the end) and raises the change.
    void SetAmount(const std::string& currencyKey, int amount);
    const int* FindAmount(const std::string& currencyKey) const;
    void RaiseChanged(const std::string& currencyKey, Inventory::CurrencyType currencyType, int newTotal,
                      int changedAmount, const std::string& placement) const;

private:
    const IItems* items_;
    std::vector<std::pair<std::string, int>> currencies_;
    std::map<Inventory::CurrencyType, Engine::MulticastAction<int>> currencyChangedEvents_;
    std::map<Inventory::CurrencyType, Engine::MulticastAction<>> currencyZeroEvents_;
};

}  // namespace Core::Currency
