#pragma once
// CurrencyKeysTable: the wallet's key table as a settings asset (singleton,
// settings/CurrencyKeysTable.json), one record per currency type. It stands
// in for the currency item store, which serves the table once the item
// stores exist.
//
// The two lookups are built on first use and kept. A second record of a
// type or of a key is left out with one error line; the first one holds.
#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "inventory/currency/i_items.hpp"

namespace Core::Currency {

struct CurrencyKeyRecord {
    Inventory::CurrencyType currencyType = Inventory::CurrencyType::None;
    std::string currencyKey;
};
BOOST_DESCRIBE_STRUCT(CurrencyKeyRecord, (), (currencyType, currencyKey))

class CurrencyKeysTable : public FyrnCommon::Singleton::SettingsAssetSingleton<CurrencyKeysTable>, public IItems {
public:
    std::vector<CurrencyKeyRecord> records;

    std::optional<std::string> GetKey(Inventory::CurrencyType currencyType) const override;
    std::optional<Inventory::CurrencyType> GetCurrencyType(const std::string& currencyKey) const override;

    BOOST_DESCRIBE_CLASS(CurrencyKeysTable, (), (records), (), ())

private:
    void Build() const;

    mutable bool isBuilt_ = false;
    mutable std::map<Inventory::CurrencyType, std::string> currencyKeys_;
    mutable std::map<std::string, Inventory::CurrencyType> currencyTypes_;
};

}  // namespace Core::Currency
