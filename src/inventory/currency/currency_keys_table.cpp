/*
 * Translates between currency types and wallet keys from the authored records. Both getters call
 * Build first, which fills the two maps on the first call and returns at once afterwards, so later
 * edits to the records do not reach them.
 */
#include "inventory/currency/currency_keys_table.hpp"

#include "core/logging/custom_debug.hpp"
#include "inventory/currency/currency_model.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"

namespace Core::Currency {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

std::optional<std::string> CurrencyKeysTable::GetKey(Inventory::CurrencyType currencyType) const {
    Build();
    auto it = currencyKeys_.find(currencyType);
    if (it == currencyKeys_.end()) return std::nullopt;
    return it->second;
}

std::optional<Inventory::CurrencyType> CurrencyKeysTable::GetCurrencyType(const std::string& currencyKey) const {
    Build();
    auto it = currencyTypes_.find(currencyKey);
    if (it == currencyTypes_.end()) return std::nullopt;
    return it->second;
}

void CurrencyKeysTable::Build() const {
    if (isBuilt_) return;
    isBuilt_ = true;
    for (const CurrencyKeyRecord& record : records) {
        // Both checks come before either insert, so a record enters both maps or neither and the
        // maps stay inverse. After (A, "x"), the record (A, "y") is dropped for its type and (B,
        // "x") for its key; when both repeat, the message names the type.
        const bool isNewType = !currencyKeys_.contains(record.currencyType);
        const bool isNewKey = !currencyTypes_.contains(record.currencyKey);
        if (!isNewType || !isNewKey) {
            CustomDebug::LogError(std::string(Model::LOG_PREFIX) + "CurrencyKeysTable: a second record of " +
                                  (isNewType ? "the key " + Engine::Log::Printable(record.currencyKey)
                                             : "the type " + std::string(Engine::EnumName(record.currencyType))) +
                                  " is left out");
            continue;
        }
        currencyKeys_.emplace(record.currencyType, record.currencyKey);
        currencyTypes_.emplace(record.currencyKey, record.currencyType);
    }
}

}  // namespace Core::Currency
