/*
 * Dresses a unit and lets its clothes absorb damage. An equipped item gets a ClothModel in
 * clothModels, which carries its durability, while equippedVisuals holds at most one visual per
 * equipment type. Initialize must run first, since it sets the spells switch and the armor
 * coefficients used later. TryBlockDamage turns armor into a blocked share, wears the pieces down
 * and has broken ones taken off through the equipment slots. Events raised on the way can destroy
 * the component, so code that continues after them checks a reference to itself.
 */
#include "units/clothes_unit_component.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "combat/clothes_helper.hpp"
#include "combat/clothes_items.hpp"
#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/model/clothes_remote_config_list.hpp"
#include "core/architecture/game_extensions.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/model/clothes_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "skills/spells_manager.hpp"
#include "units/base_object.hpp"

namespace Units {
namespace {

Combat::EquipmentType TypeOf(const Inventory::IBackpackItem* item) {
    const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item);
    return equippable != nullptr ? equippable->EquipmentType() : Combat::EquipmentType::None;
}

bool HasVisualInfo(const Inventory::IBackpackItem* item) {
    const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item);
    return equippable != nullptr && equippable->HasVisualEquipInfo();
}

// The spells model's switch, from the game's container (off without a
// spells manager).
bool IsNewSpellsEnabled() {
    Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    const auto* spells = container == nullptr ? nullptr : container->TryResolve<Skills::SpellsManager>();
    return spells != nullptr && spells->model.IsEnabled();
}

// The modification as a damage block, or none: the exact class without
// the cross-cast every hit would make, anything else through it.
const Combat::DamageBlockClothModification* BlockOf(const Combat::IClothModification* modification) {
    // Must come first, because typeid on a dereferenced null pointer throws.
    if (modification == nullptr) return nullptr;
    if (typeid(*modification) == typeid(Combat::DamageBlockClothModification))
        return static_cast<const Combat::DamageBlockClothModification*>(modification);
    return dynamic_cast<const Combat::DamageBlockClothModification*>(modification);
}

// A key without clothes data hides nothing.
bool HidesGlasses(const std::string& key) {
    const Combat::ClothConfig* config = Combat::ClothesItems::GetData(key);
    return config != nullptr && config->shouldDisableGlassesOnEquip;
}

// A clothes item of the key from the clothes item store; none when the
// store lacks it.
ClothesUnitComponent::ItemPtr CreateClothesItem(const std::string& key) {
    const Combat::ClothesItems* store = Combat::ClothesItems::Instance();
    return store != nullptr ? store->TryCreateInstance(key, 1, "", false) : nullptr;
}

}  // namespace

ClothesUnitComponent::~ClothesUnitComponent() = default;

void ClothesUnitComponent::Initialize(BaseObject* model) {
    BaseEquipmentUnitComponent<Inventory::IBackpackItem>::Initialize(model);
    // Read once and kept, so equipping and unequipping follow the same rule for the glasses. It
    // has to be set before EquipStartPack, which reads it too.
    isNewSpellsEnabled = IsNewSpellsEnabled();
    // With the new spells the default glasses are a bare visual, outside clothModels and
    // equippedVisuals, that EquipItem and UnequipItem only show or hide. The check on
    // glassesObject keeps a repeated Initialize from making a second pair.
    if (isNewSpellsEnabled && !defaultGlasses.empty() && !glassesObject) {
        if (ItemPtr glasses = CreateClothesItem(defaultGlasses)) {
            Combat::Cloth* cloth = nullptr;
            if (TryCreateItem(glasses.get(), cloth)) glassesObject = cloth->gameObject();
        }
    }
    auto& savings = Persistence::SaveManager::ClothesSavings();
    // The flag lives in the savings, so the pack is handed out once per save and not once per
    // component.
    if (!savings.IsClothesStartPackEquipped()) {
        EquipStartPack();
        savings.SetIsClothesStartPackEquipped(true);
    }
    if (UnitModel* unitModel = model != nullptr ? model->GetUnitModel() : nullptr)
        if (Engine::SkinnedMeshRenderer* renderer = unitModel->SkinnedMeshRenderer()) {
            if (nakedMesh) renderer->sharedMesh = nakedMesh;
            if (!nakedMaterials.empty()) renderer->sharedMaterials = nakedMaterials;
        }
    SetCoefficients();
}

void ClothesUnitComponent::EquipStartPack() {
    auto equip = [](const std::string& key) {
        ItemPtr item = CreateClothesItem(key);
        if (item == nullptr) {
            Engine::Log::Error("Start pack: no clothes item " + Engine::Log::Printable(key));
            return;
        }
        ItemPtr replaced;
        Combat::EquipmentType type = Combat::EquipmentType::None;
        Combat::EquipmentDresser::TryEquipItem(item, replaced, type, Persistence::ItemSourceType::None, true, true);
    };
    if (!isNewSpellsEnabled && !defaultGlasses.empty()) equip(defaultGlasses);
    for (const std::string& key : defaultClothes) equip(key);
    using Inventory::StorageType;
    using Storage = Inventory::PlayerStorageController;
    // Exchanges armor the player already has for its clothes counterpart. A worn piece is swapped
    // in its slot, and the storages are searched only when none was worn.
    for (const ArmorToClothesModel& pair : armorToClothesModels) {
        bool wasWorn = false;
        for (const ItemPtr& worn : Combat::EquipmentDresser::GetAllEquippedItems(Combat::EquipmentType::Armor)) {
            if (worn == nullptr || worn->Key() != pair.armorKey) continue;
            wasWorn = true;
            Combat::EquipmentDresser::UnEquipItem(worn);
            equip(pair.clothKey);
            // The slots have just changed, so the list being walked is left at once.
            break;
        }
        if (wasWorn) continue;
        // Each storage is handled on its own with the same amount added and removed, so nothing
        // moves from one storage to another.
        for (StorageType storage : {StorageType::Player, StorageType::BaseStorage, StorageType::VipStorage}) {
            const int amount = Storage::GetAmount(pair.armorKey, storage);
            if (amount <= 0) continue;
            Storage::TryAddItem(pair.clothKey, amount, storage);
            Storage::TryRemoveItem(pair.armorKey, amount, "", storage);
        }
    }
}

void ClothesUnitComponent::SetCoefficients() {
    const auto remote = Persistence::AbTestController::ClothesRemoteConfigs();
    float clothes = remote != nullptr ? remote->clothesDamageCoefficient : 0.0f;
    // Written as a negation so that NaN is refused along with zero and negative values. The
    // coefficient ends up in the divisor of GetBlockDamagePercent.
    if (!(clothes > 0)) {
        Engine::Log::Error(std::string("Clothes damage coefficient ") +
                           (remote != nullptr ? std::to_string(clothes) : std::string("missing")) + ": using " +
                           std::to_string(fallbackClothesDamageCoefficient));
        clothes = fallbackClothesDamageCoefficient;
    }
    armorCoefficients[ArmorType::Default] = clothes;
    armorCoefficients[ArmorType::Gas] = remote != nullptr ? remote->gasDamageCoefficient : 10.0f;
}

float ClothesUnitComponent::Coefficient(ArmorType armorType) const {
    auto it = armorCoefficients.find(armorType);
    return it != armorCoefficients.end() ? it->second : 0.0f;
}

void ClothesUnitComponent::OnDestroy() {
    // Done before the base teardown, so nothing that happens to a model there reaches an outside
    // listener.
    for (auto& model : clothModels) model->OnCurrentDurabilityChanged.Clear();
    BaseEquipmentUnitComponent<Inventory::IBackpackItem>::OnDestroy();
}

Combat::Cloth* ClothesUnitComponent::EquippedVisual(Combat::EquipmentType type) const {
    auto it = equippedVisuals.find(type);
    return it != equippedVisuals.end() ? it->second.Get() : nullptr;
}

void ClothesUnitComponent::ForgetVisual(Combat::EquipmentType type) {
    auto it = equippedVisuals.find(type);
    if (it == equippedVisuals.end()) return;
    Combat::Cloth* cloth = it->second.Get();
    // The cloth is read out before the erase, which invalidates the iterator, and the entry is
    // gone before the cloth is destroyed, so a lookup never finds a dying visual.
    equippedVisuals.erase(it);
    EquipmentVisuals::DestroyItem(cloth);
}

void ClothesUnitComponent::TryEquipItem(const ItemPtr& item) {
    // The old visual of the type has to go first: EquipItem keeps a visual it finds and throws the
    // new one away.
    UpdateEquipment(item);
    EquipItem(item);
}

void ClothesUnitComponent::TryUnEquipItem(const ItemPtr& item) {
    if (item == nullptr) return;
    UpdateEquipment(nullptr);
    UnequipItem(item);
}

void ClothesUnitComponent::UpdateEquipment(const ItemPtr& item) {
    // An item without visual info leaves the current visual of its type standing.
    if (item == nullptr || !HasVisualInfo(item.get())) return;
    ForgetVisual(TypeOf(item.get()));
}

void ClothesUnitComponent::EquipItem(const ItemPtr& item) {
    if (item == nullptr) return;
    const Combat::EquipmentType type = TypeOf(item.get());
    if (isNewSpellsEnabled) {
        if (HidesGlasses(item->Key())) {
            if (glassesObject) glassesObject->SetActive(false);
            // Blockers are kept by item key, and the glasses come back only when the set is empty.
            // With two hiding items worn, taking off one keeps them hidden.
            glassesBlockers.insert(item->Key());
        } else if (glassesBlockers.empty() && glassesObject) {
            glassesObject->SetActive(true);
        }
    }
    Combat::Cloth* visual = nullptr;
    if (TryCreateItem(item.get(), visual)) {
        // A destroyed visual reads as null here as well, so its stale entry is overwritten.
        if (EquippedVisual(type) == nullptr)
            equippedVisuals[type] = visual;
        else
            EquipmentVisuals::DestroyItem(visual);
        visual = EquippedVisual(type);
    }
    // An item that is already listed only had its visual refreshed above. It gets no second model
    // and raises no event, which UnequipItem relies on when it equips a remaining item again.
    for (const auto& model : clothModels)
        if (model->backpackItem == item) return;
    auto model = std::make_unique<Combat::ClothModel>(item, visual);
    // Taken before the move, which empties the unique pointer. The object itself stays in place
    // even if the vector grows.
    Combat::ClothModel* raw = model.get();
    clothModels.push_back(std::move(model));
    raw->Equip(AttachedObject());
    OnItemEquipped.Raise();
}

void ClothesUnitComponent::UnequipItem(const ItemPtr& item) {
    auto found = std::find_if(clothModels.begin(), clothModels.end(),
                              [&](const auto& model) { return model->backpackItem == item; });
    // Falls back to the key when the caller passes a different instance of the same item.
    if (found == clothModels.end())
        found = std::find_if(clothModels.begin(), clothModels.end(), [&](const auto& model) {
            return model->backpackItem != nullptr && model->backpackItem->Key() == item->Key();
        });
    if (found != clothModels.end()) {
        // Moved out and erased before UnEquip, so whatever that call triggers finds the list
        // without this piece.
        std::unique_ptr<Combat::ClothModel> model = std::move(*found);
        clothModels.erase(found);
        model->UnEquip();
    }
    const Combat::EquipmentType type = TypeOf(item.get());
    ForgetVisual(type);
    if (isNewSpellsEnabled) {
        if (HidesGlasses(item->Key())) glassesBlockers.erase(item->Key());
        if (glassesBlockers.empty() && glassesObject) glassesObject->SetActive(true);
    }
    Engine::Ref<ClothesUnitComponent> self(this);
    OnItemUnequipped.Raise();
    if (!self) return;
    // Another item of the same type may still be in the slots, and its visual was removed with the
    // one above. The first such item is equipped again to bring a visual back.
    for (const ItemPtr& still : Combat::EquipmentDresser::GetAllEquippedItems(type)) {
        if (still == nullptr || still == item) continue;
        TryEquipItem(still);
        break;
    }
}

float ClothesUnitComponent::GetArmorAmount(ArmorType armorType) const {
    auto it = armorAmounts.find(armorType);
    return it != armorAmounts.end() ? it->second : 0.0f;
}

// Additional armor counts towards each type asked for. An amount of 30 plus 20 additional with a
// coefficient of 50 gives 50 / 100, so half the damage is blocked. The coefficient is thus the
// armor at which half is blocked, and the share stays below 1 while it is positive. The early
// return also avoids 0 / 0.
float ClothesUnitComponent::GetBlockDamagePercent(ArmorType armorType) const {
    float additional = 0;
    for (const auto& entry : additionalArmor) additional += entry.second;
    const float a = GetArmorAmount(armorType) + additional;
    if (a <= 0) return 0;
    return a / (a + Coefficient(armorType));
}

void ClothesUnitComponent::AddArmor(ArmorType armorType, float amount) {
    auto it = armorAmounts.find(armorType);
    if (it == armorAmounts.end()) return;  // only Default and Gas have amounts
    it->second += amount;
    armorCountChanged_.Raise(armorType, it->second);
}

void ClothesUnitComponent::AdditionalArmorUpdated() {
    // Reports the plain Default amount without the additional armor, so a listener that needs the
    // full effect has to ask GetBlockDamagePercent.
    armorCountChanged_.Raise(ArmorType::Default, GetArmorAmount(ArmorType::Default));
}

int ClothesUnitComponent::TryBlockDamage(int damage, std::span<const ArmorDamageInfo> infos) {
    // With no entry in equippedVisuals the damage passes in full and no piece loses durability.
    if (equippedVisuals.empty()) return damage;
    float sum = 0;
    Engine::Ref<ClothesUnitComponent> self(this);
    for (const ArmorDamageInfo& info : infos) {
        // The shares are added, not multiplied. Damage 25 with shares 0.5 and 0.2 gives 12.5 + 5 =
        // 17.5, and the remaining 7.5 is rounded up to 8. The share is read before this entry
        // wears the clothes, so that wear can only affect the entries after it.
        sum += GetBlockDamagePercent(info.armorType) * static_cast<float>(damage);
        ReduceArmorAmount(info.armorType, info.armorDamage);
        // The component is gone, so from here on only locals are used.
        if (!self) break;
    }
    if (sum > static_cast<float>(damage)) return 0;
    return static_cast<int>(std::ceil(static_cast<float>(damage) - sum));
}

void ClothesUnitComponent::ReduceArmorAmount(ArmorType armorType, float amount) {
    struct Broken {
        ItemPtr item;
        Engine::Ref<Combat::Cloth> visual;
    };
    // Broken pieces are collected first and taken off after the loop, because taking one off
    // erases it from clothModels while it would still be walked. The item and visual are copied
    // out since the model is destroyed with it.
    std::vector<Broken> broken;
    for (const auto& model : clothModels) {
        // A piece with negative durability is neither worn further nor listed as broken again.
        if (model->currentDurability < 0) continue;
        const auto* block = BlockOf(model->modification.get());
        if (block == nullptr || !block->Covers(armorType)) continue;
        model->SetCurrentDurability(model->currentDurability - amount);
        if (model->currentDurability <= 0) broken.push_back({model->backpackItem, model->visual});
    }
    Engine::Ref<ClothesUnitComponent> self(this);
    OnDurabilityChanged.Raise();
    for (const Broken& piece : broken) {
        if (!self) return;
        // Has to come before the item is taken off, because UnequipItem destroys the visual.
        if (Combat::Cloth* visual = piece.visual.Get()) visual->Crash();
        if (!self) return;
        // The equipment slots take the item off, which comes back as
        // TryUnEquipItem; a cloth the slots do not hold comes off here.
        if (!Combat::EquipmentDresser::UnEquipItem(piece.item) && self) TryUnEquipItem(piece.item);
    }
}

}  // namespace Units
