#pragma once
// CurrencyUiDataOf: the look of a currency (its icon and names) for the
// views that show a price or a reward: from the currency UI items bound in
// the scene's container (or its parents), else the application's, else the
// currency items' instance; null when none has the currency.
#include "inventory/currency/currency_items.hpp"
#include "ui/model/currency_view_services.hpp"

namespace UI {

inline const Inventory::ICurrencyUiData* CurrencyUiDataOf(Inventory::CurrencyType type) {
    const Inventory::ICurrencyUiItems* items = ResolveFromContainers<Inventory::ICurrencyUiItems>();
    if (items == nullptr) items = Inventory::CurrencyItems::Instance();
    return items != nullptr ? items->GetCurrencyUiData(type) : nullptr;
}

}  // namespace UI
