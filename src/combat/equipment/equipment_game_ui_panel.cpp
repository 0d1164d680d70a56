/*
 * Keeps the equipment silhouette on the HUD in step with what the player wears and holds. Events
 * only say when to look: UpdatePart works out a part's state afresh from the dresser, the saved
 * records and the current weapon, then hands two flags to the part, which picks a sprite. Awake
 * must run before Start, as it injects the characters manager through which Start finds the main
 * character. Clothes are judged from the dresser's groups, the weapon from the character itself.
 */
#include "combat/equipment/equipment_game_ui_panel.hpp"

#include "combat/attacks/attack_component.hpp"
#include "combat/equipment_dresser.hpp"
#include "combat/model/clothes_remote_config_list.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/weapon.hpp"
#include "core/architecture/game_extensions.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "units/base_unit.hpp"
#include "units/characters_manager.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/main_character.hpp"

namespace Combat {

// ---- One part ----

void EquipmentGameUiPart::Equip(bool isEquipped, bool isDamaged) {
    // Damaged takes precedence over equipped, here and in the choice of sprite.
    look_ = isDamaged ? 2 : (isEquipped ? 1 : 0);
    Engine::Sprite* sprite =
        isDamaged ? damagedSprite.Get() : (isEquipped ? equippedSprite.Get() : unequippedSprite.Get());
    for (const Engine::Ref<Engine::UI::Image>& image : equippedPartImages)
        if (Engine::UI::Image* each = image.Get()) each->sprite = sprite;
}

// ---- The panel ----

EquipmentGameUiPanel::~EquipmentGameUiPanel() { Leave(); }

void EquipmentGameUiPanel::Construct(Units::CharactersManager* charactersManager) {
    charactersManager_ = charactersManager;
}

void EquipmentGameUiPanel::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<Units::CharactersManager>());
}

void EquipmentGameUiPanel::Awake() {
    Core::GameExtensions::InjectSelf(this);
    // The handlers capture this panel, so the subscriptions must be dropped before it goes; Leave
    // does that.
    equipped_ = EquipmentDresser::OnEquipped().Subscribe([this](const EquipmentDresser::ItemPtr& item) {
        // Items that are not equippable have no equipment type and are ignored.
        if (const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item.get()))
            OnEquipmentChanged(equippable->EquipmentType());
    });
    unequipped_ = EquipmentDresser::OnUnEquipped().Subscribe([this](const EquipmentDresser::ItemPtr& item) {
        if (const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item.get()))
            OnEquipmentChanged(equippable->EquipmentType());
    });
}

void EquipmentGameUiPanel::Start() {
    Units::MainCharacter* character = charactersManager_ != nullptr ? charactersManager_->GetMainCharacter() : nullptr;
    baseUnit_ = character;
    // Without a main character there is nothing to follow, but the parts are still drawn below:
    // clothes can show from the dresser, while the weapon shows unequipped.
    if (character != nullptr) {
        weaponDurabilityChanged_ = character->OnWeaponDurabilityChanged.Subscribe([this] { UpdateParts(); });
        weaponChanged_ =
            character->OnWeaponChanged.Subscribe([this](Units::IWeapon*, Units::IWeapon*, Units::AnimationType, bool) {
                // A weapon swap affects only the Weapon part, so the others are not recomputed.
                auto it = equipmentGameUiParts.find(EquipmentType::Weapon);
                if (it != equipmentGameUiParts.end() && it->second) UpdatePart(EquipmentType::Weapon, *it->second);
            });
        clothesUnitComponent_ = character->GetUnitComponent<Units::ClothesUnitComponent>();
        if (Units::ClothesUnitComponent* clothes = clothesUnitComponent_.Get())
            clothesDurabilityChanged_ = clothes->OnDurabilityChanged.Subscribe([this] { UpdateParts(); });
    }
    // The first drawing; the events report only later changes.
    UpdateParts();
}

void EquipmentGameUiPanel::OnDestroy() { Leave(); }

// Runs from both OnDestroy and the destructor, so a panel destroyed without OnDestroy still lets
// go of its events.
void EquipmentGameUiPanel::Leave() {
    equipped_.Reset();
    unequipped_.Reset();
    weaponDurabilityChanged_.Reset();
    weaponChanged_.Reset();
    clothesDurabilityChanged_.Reset();
}

void EquipmentGameUiPanel::OnEquipmentChanged(EquipmentType type) {
    // find is used because indexing the map would insert an empty part for a type this panel does
    // not show.
    auto it = equipmentGameUiParts.find(type);
    if (it != equipmentGameUiParts.end() && it->second) UpdatePart(type, *it->second);
}

void EquipmentGameUiPanel::UpdateParts() {
    Engine::Ref<EquipmentGameUiPanel> self(this);
    for (const auto& [type, part] : equipmentGameUiParts) {
        if (!self) return;
        if (EquipmentGameUiPart* each = part.Get()) UpdatePart(type, *each);
    }
}

void EquipmentGameUiPanel::UpdatePart(EquipmentType type, EquipmentGameUiPart& part) {
    bool isEquipped = false;
    bool isDamaged = false;
    const EquippedInfo* group = nullptr;
    // IsEquipped hands back the group through its second argument, and the cast then limits this
    // branch to clothes groups.
    if (EquipmentDresser::IsEquipped(type, group) && dynamic_cast<const ClothesEquippedInfo*>(group) != nullptr) {
        isEquipped = true;
        const auto remote = Persistence::AbTestController::ClothesRemoteConfigs();
        // Without a configuration the threshold is 0, and as the test below is strict, a piece at
        // 0 percent then does not show as damaged.
        const float threshold = remote != nullptr ? remote->durabilityPercentToShowAlert : 0.0f;
        if (auto saved = group->GetSaveData())
            for (const Inventory::BackpackSavedObject& record : *saved) {
                const auto& item = record.BackpackItem();
                if (item == nullptr) continue;
                const float percent = Inventory::BackpackHelper::CreateAdditionalInfo<Inventory::ClothesAdditionalInfo>(
                                          item->AdditionalSaveData())
                                          .durabilityPercent;
                // One worn record is enough. With a threshold of 0.3, a piece at 0.29 marks the
                // part and one at exactly 0.3 does not.
                if (percent < threshold) isDamaged = true;
            }
    }
    if (type == EquipmentType::Weapon) {
        Units::BaseUnit* unit = baseUnit_.Get();
        auto* weapon = unit != nullptr ? dynamic_cast<Weapon*>(unit->CurrentWeapon()) : nullptr;
        // Bare hands are a weapon object too, so they have to be excluded by type for the part to
        // show unequipped.
        if (weapon != nullptr && dynamic_cast<FistWeapon*>(weapon) == nullptr) {
            isEquipped = true;
            const auto remote = Persistence::AbTestController::WeaponRemoteConfigs();
            float threshold = remote != nullptr ? remote->durabilityPercentToShowAlert : 0.0f;
            auto* baseAttack = dynamic_cast<BaseAttackComponent*>(weapon->AttackComponent());
            if (auto* attack = dynamic_cast<AttackComponent*>(baseAttack);
                attack != nullptr && attack->CurrentAttacksCount() <= ATTACKS_COUNT_TO_OVERRIDE_DURABILITY &&
                attack->GetDefaultAttacksCount() > 0)
                threshold = OVERRIDEN_ATTACKS_COUNT / static_cast<float>(attack->GetDefaultAttacksCount());
            // Inclusive, unlike the clothes test: even with a threshold of 0 a weapon at
            // durability 0 shows as damaged. A weapon without a base attack component does not
            // show as damaged.
            isDamaged = baseAttack != nullptr && baseAttack->GetDurability() <= threshold;
        }
    }
    // Reached for every type, so a part whose item is gone falls back to its unequipped look.
    part.Equip(isEquipped, isDamaged);
}

}  // namespace Combat
