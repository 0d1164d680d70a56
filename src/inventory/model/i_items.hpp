#pragma once
// IItems: the wallet's key table, currency type to currency key and back.
// The currency item store (CurrencyItems) serves it. A type or key without a
// record answers none.
#include <optional>
#include <string>

#include "inventory/model/currency_type.hpp"

namespace Core::Currency {

class IItems {
public:
    virtual ~IItems() = default;
    virtual std::optional<std::string> GetKey(Inventory::CurrencyType currencyType) const = 0;
    virtual std::optional<Inventory::CurrencyType> GetCurrencyType(const std::string& currencyKey) const = 0;
};

}  // namespace Core::Currency
