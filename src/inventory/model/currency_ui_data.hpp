#pragma once
// What the currency bars and announcers read of a currency: ICurrencyUiData
// (in the order of its virtual slots) and the table that gives it per
// currency type, ICurrencyUiItems. The currency store serves both.
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "inventory/model/currency_type.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Sprite;
}

namespace Inventory {

// Whether a currency's bar is offered at all: always, or only once the shop
// was seen.
enum class CurrencyBarAvailableType : int { None = 0, Always = 1, AfterShop = 2 };
BOOST_DESCRIBE_ENUM(CurrencyBarAvailableType, None, Always, AfterShop)

// When the bar shows: always, or for a while after each change.
enum class CurrencyBarShowType : int { None = 0, AlwaysShown = 1, CurrencyChange = 2 };
BOOST_DESCRIBE_ENUM(CurrencyBarShowType, None, AlwaysShown, CurrencyChange)

class ICurrencyUiData {
public:
    virtual ~ICurrencyUiData() = default;
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;
    virtual Engine::Ref<Engine::Sprite> NotificationIcon() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string ManyItemsName() const = 0;
    virtual Inventory::CurrencyType CurrencyType() const = 0;
    virtual Inventory::CurrencyBarShowType CurrencyBarShowType() const = 0;
    virtual Inventory::CurrencyBarAvailableType CurrencyBarAvailableType() const = 0;
    // Seconds the bar stays after a change.
    virtual float ShowOnChangeDuration() const = 0;
    virtual Engine::Ref<Engine::GameObject> GetCurrencyAnnouncerTemplate() const = 0;
    virtual glm::vec3 AnnouncerAnchoredPosition() const = 0;
};

class ICurrencyUiItems {
public:
    virtual ~ICurrencyUiItems() = default;
    // None for a type without a record.
    virtual const ICurrencyUiData* GetCurrencyUiData(CurrencyType currencyType) const = 0;
};

}  // namespace Inventory
