#pragma once
// ICurrencySaving: where the currency manager keeps its wallet; the storage
// savings implement it.
#include "inventory/model/currencies_save_data.hpp"

namespace Inventory {

class ICurrencySaving {
public:
    virtual ~ICurrencySaving() = default;
    virtual void Save(const CurrenciesSaveData& currenciesSaveData) = 0;
    virtual CurrenciesSaveData Load() = 0;
};

}  // namespace Inventory
