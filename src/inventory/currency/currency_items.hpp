#pragma once
// The currency store ("currency_" keys): one record per currency, which is
// at once the item data of a currency item, the wallet's key table (IItems)
// and the currency UI table (ICurrencyUiItems).
//
// The two lookups (type to key, key to type) are built from the records on
// first use and kept. The authoring rule is one record per currency type: a
// second record of a type is left out of the lookups with one error line;
// the first holds. A type or key without a record answers none.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>

#include "inventory/model/currency_ui_data.hpp"
#include "inventory/model/i_items.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_store.hpp"
#include "platform/ui/sprite.hpp"

namespace Inventory {

class CurrencyItemData : public IBackpackUiItemData, public IIcon, public ICurrencyUiData {
public:
    Inventory::CurrencyType currencyType = Inventory::CurrencyType::None;
    Engine::Ref<Engine::Sprite> icon;
    Engine::Ref<Engine::Sprite> notificationIcon;
    Engine::Ref<Engine::Sprite> overridenSpecialOfferItemSprite;
    std::string name;
    std::string manyItemsName;
    std::string description;
    Inventory::CurrencyBarAvailableType currencyBarAvailableType = Inventory::CurrencyBarAvailableType::None;
    Inventory::CurrencyBarShowType currencyBarShowType = Inventory::CurrencyBarShowType::None;
    float showOnChangeDuration = 0;
    Engine::Ref<Engine::GameObject> currencyAnnouncerTemplate;
    glm::vec3 announcerAnchorPositionOffset{0.0f};

    Inventory::BackpackItemType BackpackItemType() const override { return Inventory::BackpackItemType::Currency; }
    Engine::Ref<Engine::Sprite> Icon() const override { return icon; }
    // The notification icon when set, else the icon.
    Engine::Ref<Engine::Sprite> NotificationIcon() const override { return notificationIcon ? notificationIcon : icon; }
    Engine::Ref<Engine::Sprite> OverridenSpecialOfferItemSprite() const { return overridenSpecialOfferItemSprite; }
    std::string Name() const override { return name; }
    std::string PascalCaseName() const override { return ToPascalCaseName(name); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string Description() const { return description; }
    std::string GetDescription(const IBackpackItem*) const override { return description; }
    Inventory::CurrencyType CurrencyType() const override { return currencyType; }
    Inventory::CurrencyBarShowType CurrencyBarShowType() const override { return currencyBarShowType; }
    Inventory::CurrencyBarAvailableType CurrencyBarAvailableType() const override { return currencyBarAvailableType; }
    float ShowOnChangeDuration() const override { return showOnChangeDuration; }
    Engine::Ref<Engine::GameObject> GetCurrencyAnnouncerTemplate() const override { return currencyAnnouncerTemplate; }
    glm::vec3 AnnouncerAnchoredPosition() const override { return announcerAnchorPositionOffset; }

    BOOST_DESCRIBE_CLASS(CurrencyItemData, (),
                         (currencyType, icon, notificationIcon, overridenSpecialOfferItemSprite, name, manyItemsName,
                          description, currencyBarAvailableType, currencyBarShowType, showOnChangeDuration,
                          currencyAnnouncerTemplate, announcerAnchorPositionOffset),
                         (), ())
};

class CurrencyItems : public ItemsStore<CurrencyItemData, CurrencyItems>,
                      public Core::Currency::IItems,
                      public ICurrencyUiItems {
public:
    using Base = ItemsStore<CurrencyItemData, CurrencyItems>;
    static constexpr const char* PREFIX = "currency_";

    float showBonesBarDuration = 0;

    using Base::GetData;
    using Base::GetKey;
    // The record of the currency type in the singleton store; none without.
    static const CurrencyItemData* GetData(Inventory::CurrencyType currencyType);

    float ShowBonesBarDuration() const { return showBonesBarDuration; }

    std::optional<std::string> GetKey(Inventory::CurrencyType currencyType) const override;
    std::optional<Inventory::CurrencyType> GetCurrencyType(const std::string& currencyKey) const override;
    const ICurrencyUiData* GetCurrencyUiData(Inventory::CurrencyType currencyType) const override;

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::Currency; }
    std::string ItemPrefixKey() const override { return PREFIX; }
    // A currency item of the key and amount; the additional data and the
    // flag are dropped.
    std::shared_ptr<IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                     const std::string& additionalSaveData,
                                                     bool isToBackpack) const override;

    BOOST_DESCRIBE_CLASS(CurrencyItems, (Base), (showBonesBarDuration), (), ())

private:
    void BuildLookups() const;

    mutable bool areLookupsBuilt_ = false;
    mutable std::map<Inventory::CurrencyType, std::string> currencyKeys_;
    mutable std::map<std::string, Inventory::CurrencyType> currencyTypes_;
};

}  // namespace Inventory
