/*
 * Answers currency questions from the store's records, by type or by key. GetKey and
 * GetCurrencyType read two maps that BuildLookups fills on demand, and the calls that fetch a
 * record by type go through GetKey first. TryCreateInstance skips the maps and asks the base store
 * for the record directly.
 */
#include "inventory/currency/currency_items.hpp"

#include "core/logging/custom_debug.hpp"
#include "inventory/currency/backpack_currency_item.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"

namespace Inventory {

const CurrencyItemData* CurrencyItems::GetData(Inventory::CurrencyType currencyType) {
    const CurrencyItems* store = Instance();
    if (store == nullptr) return nullptr;
    std::optional<std::string> key = store->GetKey(currencyType);
    return key ? store->GetDataInternal(*key) : nullptr;
}

void CurrencyItems::BuildLookups() const {
    if (areLookupsBuilt_) return;
    // Raised before the loop and not lowered again, so records added after the first lookup stay
    // unseen by the maps.
    areLookupsBuilt_ = true;
    for (const Entry* entry : Entries()) {
        const Inventory::CurrencyType type = entry->value.currencyType;
        // emplace leaves an existing entry alone and reports false, so the first key stays. If "a"
        // and then "b" carry the same type, GetKey gives "a" and GetCurrencyType("b") gives none.
        if (!currencyKeys_.emplace(type, entry->key).second) {
            FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
                "CurrencyItems: " + Engine::Log::Printable(entry->key) + " is a second record of the currency " +
                std::string(Engine::EnumName(type)) + "; the first record (" +
                Engine::Log::Printable(currencyKeys_.at(type)) + ") holds");
            continue;
        }
        currencyTypes_.emplace(entry->key, type);
    }
}

std::optional<std::string> CurrencyItems::GetKey(Inventory::CurrencyType currencyType) const {
    BuildLookups();
    auto it = currencyKeys_.find(currencyType);
    if (it == currencyKeys_.end()) return std::nullopt;
    return it->second;
}

std::optional<Inventory::CurrencyType> CurrencyItems::GetCurrencyType(const std::string& currencyKey) const {
    BuildLookups();
    auto it = currencyTypes_.find(currencyKey);
    if (it == currencyTypes_.end()) return std::nullopt;
    return it->second;
}

const ICurrencyUiData* CurrencyItems::GetCurrencyUiData(Inventory::CurrencyType currencyType) const {
    std::optional<std::string> key = GetKey(currencyType);
    return key ? GetDataInternal(*key) : nullptr;
}

std::shared_ptr<IBackpackItem> CurrencyItems::TryCreateInstance(const std::string& key, int amount,
                                                                const std::string& /*additionalSaveData*/,
                                                                bool /*isToBackpack*/) const {
    // A key without a record gives null; the amount is passed on as given, zero and negative
    // included.
    if (GetDataInternal(key) == nullptr) return nullptr;
    return std::make_shared<::Currency::BackpackCurrencyItem>(key, amount);
}

}  // namespace Inventory
