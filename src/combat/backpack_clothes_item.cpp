/*
 * Answers the inventory's questions about a clothes item by looking up its config by key on each
 * call, and puts extra conditions on accessories, which depend on what is equipped and on the
 * spells model.
 */
#include "combat/backpack_clothes_item.hpp"

#include "combat/clothes_items.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/architecture/game_extensions.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "skills/spells_manager.hpp"

namespace Character::Inventory {

const Combat::ClothConfig* BackpackClothesItem::Data() const { return Combat::ClothesItems::GetData(key); }

const ::Inventory::IBackpackUiItemData* BackpackClothesItem::BackpackUiItemData() const { return Data(); }

// An equipped accessory is held back. The comparison is by object, so another item with the same
// key does not count as equipped.
bool BackpackClothesItem::CanBeSavedInLoseBackpack() const {
    if (!IsAccessory()) return true;
    for (const auto& equipped : Combat::EquipmentDresser::GetAllEquippedItems())
        if (equipped.get() == this) return false;
    return true;
}

std::string BackpackClothesItem::KeyWithoutPrefix() const { return KeyWithout(Combat::ClothesItems::ITEM_KEY_PREFIX); }

// Accessories are refused only while the spells model is enabled; without a container or a spells
// manager they are allowed.
bool BackpackClothesItem::CanBeEquippable() const {
    if (!IsAccessory()) return true;
    Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    const auto* spells = container == nullptr ? nullptr : container->TryResolve<Skills::SpellsManager>();
    return spells == nullptr || !spells->model.IsEnabled();
}

bool BackpackClothesItem::HasVisualEquipInfo() const {
    const Combat::ClothConfig* config = Data();
    return config != nullptr && config->shouldUseVisualInfo;
}

// Points into the config and ignores shouldUseVisualInfo, which HasVisualEquipInfo reports.
const Combat::VisualEquipmentInfo* BackpackClothesItem::VisualEquipInfo() const {
    const Combat::ClothConfig* config = Data();
    return config == nullptr ? nullptr : &config->visualEquipmentInfo;
}

// Taking the item off is allowed even with full storage; the out parameter tells the caller
// whether a free slot exists.
bool BackpackClothesItem::CanBeUnEquippable(bool& canBeSavedInBackpack) const {
    canBeSavedInBackpack = ::Inventory::PlayerStorageController::HasFreeSlots();
    return true;
}

}  // namespace Character::Inventory
