/*
 * Merges a shop item's overriding entries and its rewards into one list of worn items and hands
 * that list to the player preview. Overriding entries go first and claim their equipment types;
 * rewards fill the types left over. A reward bag may leave this path and be passed on by key
 * alone, after the character is dressed.
 */
#include "behaviour/model/character_preview_renderer.hpp"

#include <algorithm>

#include "core/logging/custom_debug.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/items_factory.hpp"
#include "platform/log/log.hpp"

namespace Behaviour {
namespace {

using Debug = FyrnCommon::FyrnApplication::Debug::CustomDebug;

// A dynamic_cast of a null pointer gives null, so an empty item and one that is not equippable
// look the same to the caller. The result does not own the item and is valid only while the item
// lives.
const Inventory::IEquippableItem* Equippable(const IMainCharacterPreviewRenderer::ItemPtr& item) {
    return dynamic_cast<const Inventory::IEquippableItem*>(item.get());
}

}  // namespace

void MainCharacterCustomPreviewRenderer::StartRendering(
    IModelRenderer& modelRenderer, const std::vector<Inventory::ItemData>& items,
    const std::vector<OverridenEquippedItem>* overridenEquippedItems,
    const std::optional<glm::vec3>& renderObjectLocalPosition, float animationSpeed) {
    // Asked before anything else, so a wrong renderer is left untouched.
    IMainCharacterPreviewRenderer* preview = modelRenderer.AsMainCharacterPreview();
    if (preview == nullptr) {
        Debug::LogError("A custom character preview needs a player preview renderer");
        return;
    }
    preview->BeginPreview(true, false, animationSpeed);
    if (renderObjectLocalPosition) modelRenderer.SetRenderPointLocalPosition(*renderObjectLocalPosition);

    std::vector<IMainCharacterPreviewRenderer::ItemPtr> worn;
    static const std::vector<OverridenEquippedItem> kNone;
    const std::vector<OverridenEquippedItem>& overrides =
        overridenEquippedItems != nullptr ? *overridenEquippedItems : kNone;
    for (const OverridenEquippedItem& entry : overrides) {
        IMainCharacterPreviewRenderer::ItemPtr item =
            Inventory::ItemsFactory::CreateBackPackItem(entry.itemKey, 1, "", false);
        if (!item || Equippable(item) == nullptr) {
            Debug::LogError("The preview's overriding item \"" + Engine::Log::Printable(entry.itemKey) +
                            "\" is no equippable item");
            continue;
        }
        item->SetCrafted();
        worn.push_back(std::move(item));
    }
    std::string backpackKey;
    for (const Inventory::ItemData& data : items) {
        const IMainCharacterPreviewRenderer::ItemPtr& made = data.BackpackItem();
        // The preview receives a clone, so the item held by the reward data is not the one handed
        // over.
        IMainCharacterPreviewRenderer::ItemPtr item = made ? made->Clone() : nullptr;
        const Inventory::IEquippableItem* equippable = Equippable(item);
        if (equippable == nullptr) continue;
        const Combat::EquipmentType type = equippable->EquipmentType();
        // Compares the type declared in the entry, not that of the item made from its key: an
        // entry whose item was rejected above still keeps rewards of its type out.
        if (std::any_of(overrides.begin(), overrides.end(),
                        [type](const OverridenEquippedItem& entry) { return entry.equipmentType == type; }))
            continue;
        // Reached only when no entry claims the bag type, so an overriding bag is worn like other
        // items and replaces the reward's bag altogether.
        if (shouldSetCustomPositionsForBackpack && type == Combat::EquipmentType::Backpack) {
            backpackKey = item->Key();
            continue;
        }
        worn.push_back(std::move(item));
    }
    preview->EquipVisualItems(worn);
    preview->FixWeapon(weaponKeyForCustomTransform, weaponLocalPosition, weaponLocalRotation, weaponLocalScale);
    // The key stays empty when no reward bag was set aside, and then no extra bag is requested.
    if (shouldSetCustomPositionsForBackpack && !backpackKey.empty())
        preview->CreateAdditionalBackpackItem(backpackKey, backpackLocalPosition, backpackLocalRotation,
                                              backpackLocalScale);
}

}  // namespace Behaviour
