#pragma once
// Currency on kill: units whose template carries a CurrencyOnKillConfig pay
// a fixed amount of a currency into the wallet each time they are killed.
//
// CurrencyOnKillConfig (a runtime component configuration that overriding
// data can change): the authored currencyItem and the overrideData set by
// a CurrencyOnKillOverride (exactly that class; anything else, and none, is
// ignored). Its effective item (CurrencyItem()) is the override's when the
// override names a currency, else the authored one. Each unit holds its
// own configuration, so overriding one unit leaves the others alone.
// GetCurrentOverridingData gives an override holding the authored item, so
// that reverting a unit's overrides restores it. Content authors it on a
// unit template's unitRuntimeComponentsConfigs as the record
// "Inventory.CurrencyOnKillConfig" with its currencyItem.
//
// Bad values: an override whose item names a currency with an amount below
// 0 (a bad remote record) is logged and ignored, so the item in force
// stays; an authored item below 0 is logged at each kill and pays nothing.
// A kill never takes currency from the wallet.
//
// CurrencyOnKillComponent: made from a copy of the configuration each time
// the unit's runtime components are built. Kill (called by the unit root
// once per kill, after its unit components and before its kill event):
// asks the application's container for the wallet (CurrencyManager); with
// none it pays nothing and raises nothing. Otherwise it adds the effective
// item with the placement "zombie_killed", whoever made the kill, then
// raises the static OnCurrencyAdded(currency type, amount), which the
// currency bars' announcers follow. Initialize, UnitSpawned and Dispose do
// nothing of their own; Dispose may come twice.
//
// The configuration and the component are the inventory's records, but
// they take part in a unit's lifecycle, so they live with the units.
#include <boost/describe/class.hpp>
#include <memory>
#include <typeindex>

#include "core/modules/modules.hpp"
#include "inventory/model/currency_item.hpp"
#include "platform/events/event.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/model/i_unit_runtime_component.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Inventory {

class CurrencyOnKillOverride : public Units::IOverridingData {
public:
    CurrencyItem currencyItem;

    CurrencyOnKillOverride() = default;
    explicit CurrencyOnKillOverride(CurrencyItem currencyItem) : currencyItem(currencyItem) {}

    std::shared_ptr<Units::IOverridingData> Clone() const override {
        return std::make_shared<CurrencyOnKillOverride>(*this);
    }

    BOOST_DESCRIBE_CLASS(CurrencyOnKillOverride, (), (currencyItem), (), ())
};

class CurrencyOnKillConfig : public Units::IUnitRuntimeComponentConfig,
                             public Units::IBaseOverridableComponent<CurrencyOnKillOverride> {
public:
    Inventory::CurrencyItem currencyItem;
    CurrencyOnKillOverride overrideData;

    CurrencyOnKillConfig() = default;
    explicit CurrencyOnKillConfig(Inventory::CurrencyItem currencyItem) : currencyItem(currencyItem) {}

    // The override's item when it names a currency, else the authored one.
    const Inventory::CurrencyItem& CurrencyItem() const;

    std::unique_ptr<Units::IUnitRuntimeComponent> CreateComponent() override;
    using Units::IBaseOverridableComponent<CurrencyOnKillOverride>::TryApplyOverridingData;
    void TryApplyOverridingData(const CurrencyOnKillOverride& overridingData) override;
    std::shared_ptr<Units::IOverridingData> GetCurrentOverridingData(Units::UnitType unitType) override;

    BOOST_DESCRIBE_CLASS(CurrencyOnKillConfig, (), (currencyItem), (), ())
};

class CurrencyOnKillComponent : public FYRNCommon::Modules::ConfigModule<CurrencyOnKillConfig>,
                                public Units::IUnitRuntimeComponent {
public:
    static constexpr const char* ANALYTIC_PLACEMENT = "zombie_killed";

    // A kill paid the amount of the currency (the event the announcers of
    // the currency bars follow).
    static Engine::Event<CurrencyType, int>& OnCurrencyAdded();

    explicit CurrencyOnKillComponent(CurrencyOnKillConfig config) : ConfigModule(std::move(config)) {}

    void Initialize(Units::IUnit* unit) override { (void)unit; }
    void UnitSpawned() override {}
    void Kill() override;
    void Dispose() override { ConfigModule::Dispose(); }
};

}  // namespace Inventory
