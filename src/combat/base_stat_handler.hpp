#pragma once
// BaseStatHandler: the base of the handlers that turn a weapon's settings
// into the rows of one stat kind for the item popups and weapon lists. A
// handler is bound to a weapon and the item it stands for (either may be
// none: a prototype of the stats factory is bound to neither). Its stat
// info is computed anew on every call from the weapon's values for the
// Player: the template overridden by the weapon's remote record, found by
// the weapon's key. A handler without a weapon shows 0.
#include <memory>

#include "combat/model/weapon_stat_type.hpp"
#include "platform/object/object.hpp"
#include "ui/model/vocabulary/i_stat_info.hpp"

namespace Inventory {
class IBackpackItem;
}

namespace Combat {

class Weapon;
struct WeaponRemoteConfig;

class BaseStatHandler {
public:
    BaseStatHandler() = default;
    BaseStatHandler(Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem);
    virtual ~BaseStatHandler();

    // Virtual operations, in slot order.
    virtual WeaponStatType StatType() const = 0;
    virtual std::shared_ptr<const UI::IStatInfo> GetStatInfo() const = 0;
    // A new handler of this kind bound to the weapon and item.
    virtual std::unique_ptr<BaseStatHandler> CreateInstance(
        Weapon* weapon, std::shared_ptr<Inventory::IBackpackItem> backpackItem) const = 0;

    Weapon* BoundWeapon() const { return weapon.Get(); }
    const std::shared_ptr<Inventory::IBackpackItem>& BackpackItem() const { return backpackItem; }

protected:
    // The remote record of the weapon's key, or none.
    const WeaponRemoteConfig* RemoteConfig() const;

    Engine::Ref<Weapon> weapon;
    std::shared_ptr<Inventory::IBackpackItem> backpackItem;
};

}  // namespace Combat
