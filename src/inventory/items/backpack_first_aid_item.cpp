/*
 * Runs a first-aid kit's use and its split checks, finding its record by key on each call instead
 * of holding a pointer to it. Use gets the sound manager, plays the sound and then hands the heal
 * request on.
 */
#include "inventory/items/backpack_first_aid_item.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "inventory/items/first_aid_kit_items.hpp"
#include "inventory/model/i_backpack.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "units/healing_controller.hpp"

namespace Character::Inventory {

const ::Inventory::FirstAidKitItemData* BackpackFirstAidItem::Data() const {
    return ::Inventory::FirstAidKitItems::GetData(key);
}

const ::Inventory::IBackpackUiItemData* BackpackFirstAidItem::BackpackUiItemData() const { return Data(); }

std::string BackpackFirstAidItem::KeyWithoutPrefix() const {
    return KeyWithout(::Inventory::FirstAidKitItems::ITEM_KEY_PREFIX);
}

void BackpackFirstAidItem::Inject(const Engine::DI::DiContainer& container) {
    soundManager_ = container.TryResolve<FyrnCommon::SoundManager::SoundManager>();
}

void BackpackFirstAidItem::Use(UseCallback callback) {
    // Drops the manager of an earlier use, so that a stale one cannot stay if the injection does
    // not set the field.
    soundManager_.Reset();
    Core::GameExtensions::InjectSelf(this);
    if (!soundManager_) soundManager_ = FyrnCommon::SoundManager::SoundManager::Instance();
    const ::Inventory::FirstAidKitItemData* data = Data();
    // A missing record, sound key or manager only silences the kit; the heal request below is
    // still made.
    if (data != nullptr && !data->useSoundKey.IsKeyEmpty() && soundManager_) soundManager_->Play(data->useSoundKey);

    Units::HealingController::Instance().TryUseHealItemToPlayer(key, std::move(callback));
}

bool BackpackFirstAidItem::CanBeDivided(bool isPlayerStorage) const {
    // One piece cannot be split; 2 can become 1 and 1, and the new stack needs a free slot.
    return amount >= 2 && ::Inventory::PlayerStorageController::HasFreeSlots(isPlayerStorage);
}

bool BackpackFirstAidItem::CanBeDivided(const ::Inventory::IBackpack& backpack) const {
    return amount >= 2 && backpack.FreeSlotsCount() >= 1;
}

}  // namespace Character::Inventory
