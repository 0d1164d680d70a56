#pragma once
// BackpackFirstAidItem ("Character.Inventory.BackpackFirstAidItem"): a
// first-aid kit. Usable, dividable and stackable; no saved fields beyond the
// base.
//
// Use plays the kit's use sound (when its record names one) through the
// sound manager it takes from the current scene's container (the
// application's sound manager when the container binds none), and asks the
// units' HealingController to heal the player characters with the kit's
// key; it reports through the callback when the heal is done. The kit does
// not change its own amount: whoever used it takes the piece away.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/items/backpack_item.hpp"
#include "inventory/items/stack_limit_cache.hpp"
#include "inventory/model/i_dividable_item.hpp"
#include "inventory/model/i_stackable_item.hpp"
#include "inventory/model/i_usable_backpack_item.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object.hpp"

namespace Inventory {
class FirstAidKitItemData;
}
namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace Character::Inventory {

class BackpackFirstAidItem : public ::Inventory::BackpackItem,
                             public ::Inventory::IUsableBackpackItem,
                             public ::Inventory::IDividableItem,
                             public ::Inventory::IStackableItem,
                             public Engine::DI::IInjectable {
public:
    BackpackFirstAidItem() = default;
    BackpackFirstAidItem(std::string key, int amount, std::string additionalSavedData)
        : BackpackItem(std::move(key), amount, std::move(additionalSavedData)) {}

    ::Inventory::BackpackItemType BackpackItemType() const override {
        return ::Inventory::BackpackItemType::FirstAidKit;
    }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return true; }
    std::string KeyWithoutPrefix() const override;
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        return std::make_shared<BackpackFirstAidItem>(*this);
    }

    void Use(UseCallback callback) override;
    void Inject(const Engine::DI::DiContainer& container) override;
    bool CanBeDivided(bool isPlayerStorage) const override;
    bool CanBeDivided(const ::Inventory::IBackpack& backpack) const override;
    int GetStackByStorage(::Inventory::StorageType storageType) override { return stacks_.Get(*this, storageType); }
    ::Inventory::IBackpackItem& Item() override { return *this; }

    // The kit's record; none when the store no longer holds the key.
    const ::Inventory::FirstAidKitItemData* Data() const;

    BOOST_DESCRIBE_CLASS(BackpackFirstAidItem, (::Inventory::BackpackItem), (), (), ())

private:
    ::Inventory::StackLimitCache stacks_;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager_;
};

}  // namespace Character::Inventory
