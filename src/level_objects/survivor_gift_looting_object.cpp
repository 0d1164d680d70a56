/*
 * Fills a survivor's gift chest with copies of given items and reports its content and saving
 * changes to whoever follows it. Item changes go out through an event of the chest, while saving
 * changes need a follower object that the caller requests and owns.
 */
#include "level_objects/survivor_gift_looting_object.hpp"

#include <utility>

#include "core/extensions/string_extensions.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level/objects/looting_object_saving_controller.hpp"

namespace LevelObjects {
namespace {

// The chest's saving controller as the disposable the survivor keeps.
class SavingFollower : public Engine::DI::IDisposable {
public:
    SavingFollower(LootingObject* chest, ::Behaviour::ISurvivorGiftLootingObject::SavingChanged onChange)
        : controller_(
              chest, [onChange = std::move(onChange)](
                         LootingObject&, const Level::LootingObjectSavingController::Change& change, bool isPermanent) {
                  // The chest argument is dropped, as the follower was made for one chest. An
                  // empty callback is allowed and ignored.
                  if (onChange) onChange(change, isPermanent);
              }) {}
    void Dispose() override { controller_.Dispose(); }

private:
    Level::LootingObjectSavingController controller_;
};

// A new item of the record's key and amount (a copy of the record's item);
// none for a key no store makes or an amount below 1.
std::shared_ptr<Inventory::IBackpackItem> CopyOf(const Inventory::ItemData& data) {
    if (data.itemAmount < 1) return nullptr;
    const std::shared_ptr<Inventory::IBackpackItem>& kept = data.BackpackItem();
    if (!kept) return nullptr;
    // Cloned so that setting the amount, and whatever the container then does with the item, works
    // on a separate object and leaves the record's item alone.
    std::shared_ptr<Inventory::IBackpackItem> item = kept->Clone();
    item->SetAmount(data.itemAmount);
    return item;
}

}  // namespace

SurvivorGiftLootingObject::SurvivorGiftLootingObject() = default;
SurvivorGiftLootingObject::~SurvivorGiftLootingObject() = default;

void SurvivorGiftLootingObject::TryAddForceItems(const std::vector<Inventory::ItemData>& items,
                                                 const std::string& /*eventPlacement*/) {
    Inventory::SimpleBackpack& container = Container();
    for (const Inventory::ItemData& data : items) {
        ItemPtr item = CopyOf(data);
        // A record that yields no item is skipped without stopping the rest of the batch.
        if (!item) continue;
        int amount = item->Amount();
        Items added;
        container.TryAddItemWithStackableCheck(item, amount, added);
    }
    // Called once after the loop, so listeners see the finished batch and not each step; it also
    // runs when nothing was added.
    NotifyItemsChanged();
}

std::string SurvivorGiftLootingObject::ChestMoveEventPlacement() const {
    return std::string(TAKE_FROM_SURVIVOR_PLACEMENT) +
           FyrnCommon::Extensions::StringExtensions::ToSnakeCase(survivorUnitType);
}

void SurvivorGiftLootingObject::ItemsChanged() { giftItemsChanged_.Raise(*this); }

std::unique_ptr<Engine::DI::IDisposable> SurvivorGiftLootingObject::FollowSavingChanges(SavingChanged onChange) {
    // Each call builds a separate controller for this chest, so the caller must keep the result
    // for as long as it wants the changes and dispose of it afterwards.
    return std::make_unique<SavingFollower>(this, std::move(onChange));
}

}  // namespace LevelObjects
