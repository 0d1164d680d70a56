/*
 * Changes the wallet and keeps its saved copy in step. The public overloads take a type, a key or
 * an item, look up the missing half of the key and type pair in the model's key table, and meet in
 * the private four-argument overload, which stores the new total, raises the events and saves.
 * Loading in the constructor goes straight to the model instead, so it raises no events and writes
 * nothing back.
 */
#include "inventory/currency/currency_controller.hpp"

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"

namespace Core::Currency {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;
using Inventory::CurrencyType;

CurrencyController::CurrencyController(std::shared_ptr<Model> model, Inventory::ICurrencySaving* currencySaving)
    : ModelController(std::move(model)), currencySaving_(currencySaving) {
    if (currencySaving_ == nullptr) return;
    // A key saved twice ends with its later amount, since SetAmount overwrites.
    for (const Inventory::CurrencySaveData& saved : currencySaving_->Load().currencies)
        this->model->SetAmount(saved.currencyKey, saved.amount);
}

void CurrencyController::AddCurrency(CurrencyType currencyType, int amount, const std::string& placement) {
    std::optional<std::string> key = model->Items() ? model->Items()->GetKey(currencyType) : std::nullopt;
    if (!key) {
        CustomDebug::LogError(std::string(Model::LOG_PREFIX) + "No currency key for the type " +
                              std::string(Engine::EnumName(currencyType)) + " " +
                              std::to_string(static_cast<int>(currencyType)) + "; the wallet is unchanged");
        return;
    }
    AddCurrency(*key, currencyType, amount, placement);
}

void CurrencyController::AddCurrency(const std::string& currencyKey, int amount, const std::string& placement) {
    std::optional<CurrencyType> type = model->Items() ? model->Items()->GetCurrencyType(currencyKey) : std::nullopt;
    if (!type) {
        CustomDebug::LogError(std::string(Model::LOG_PREFIX) + "No currency type for the key " +
                              Engine::Log::Printable(currencyKey) + "; the wallet is unchanged");
        return;
    }
    AddCurrency(currencyKey, *type, amount, placement);
}

void CurrencyController::AddCurrency(const Inventory::CurrencyItem& currencyItem, const std::string& placement) {
    AddCurrency(currencyItem.currencyType, currencyItem.amount, placement);
}

void CurrencyController::AddCurrency(const std::string& currencyKey, CurrencyType currencyType, int amount,
                                     const std::string& placement) {
    // The pointer leads into the model's own storage, so the total is computed before SetAmount
    // writes there. With 50 stored, adding -20 gives 30; a key with no entry starts at the amount
    // itself.
    const int* old = model->FindAmount(currencyKey);
    // The total wraps like the 32-bit sum it is saved as, never undefined.
    const int newTotal = old ? static_cast<int>(static_cast<unsigned>(*old) + static_cast<unsigned>(amount)) : amount;
    model->SetAmount(currencyKey, newTotal);
    // Listeners run after the store, so they can already read the new total from the model. Save
    // comes last and writes what the wallet holds by then, changes made by callbacks included.
    model->RaiseChanged(currencyKey, currencyType, newTotal, amount, placement);
    Save();
}

void CurrencyController::Save() {
    if (currencySaving_ == nullptr) return;
    Inventory::CurrenciesSaveData data;
    for (const auto& [key, amount] : model->Currencies()) data.currencies.push_back({key, amount});
    currencySaving_->Save(data);
}

}  // namespace Core::Currency
