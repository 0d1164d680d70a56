/*
 * Keeps the stat views in step with one character by subscribing to events of its components.
 * ConnectToCharacter runs the cycle: it drops the earlier subscriptions, stores the character,
 * lets TryInitialize find the components and subscribe, then draws the first value. Later events
 * redraw through the same drawing methods. The handlers capture the view itself, and Dispose
 * resets them all. The damage number comes from StatsItems, while armour and health are read from
 * the character's components.
 */
#include "units/stats/stats_visualisation.hpp"

#include <cmath>

#include "behaviour/ui_main_character_renderer.hpp"
#include "platform/util/format.hpp"
#include "platform/util/mathf.hpp"
#include "skills/spells_manager.hpp"
#include "units/armor_unit_component.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_damage_blocker.hpp"
#include "units/model/i_weapon.hpp"
#include "units/stats/stat_data.hpp"
#include "units/stats/stats_items.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/weapon_holster_component.hpp"

namespace Units {
namespace {

// A view without a live label skips the write.
void SetText(const Engine::Ref<Engine::UI::Text>& text, std::string value) {
    if (Engine::UI::Text* label = text.Get()) label->SetText(std::move(value));
}

}  // namespace

// The base view.

void BaseObjectStatsVisualisation::ConnectToCharacter(BaseObject* unit) {
    if (isInitialized) {
        // The flag is cleared before Dispose, so one connection is disposed only once even if
        // Dispose were to lead back here.
        isInitialized = false;
        Dispose();
    }
    character = unit;
    // On failure the character stays stored and PopupInfo still asks for it, but nothing is drawn
    // and Dispose will not run for this attempt. TryInitialize must therefore finish the checks
    // that can fail before it subscribes to anything.
    if (TryInitialize()) {
        isInitialized = true;
        UpdateFirstValue();
    }
}

void BaseObjectStatsVisualisation::OnDestroy() {
    if (isInitialized) {
        isInitialized = false;
        Dispose();
    }
    UI::BaseShowingItemInfoPopupUiItem::OnDestroy();
}

std::shared_ptr<const UI::IPopupInfo> BaseObjectStatsVisualisation::PopupInfo() const {
    const StatsItems* items = StatsItems::Instance();
    // The character may be null here, which the StatData popups allow for.
    return items != nullptr ? items->GetPopupInfoData(StatType(), character.Get()) : nullptr;
}

// Damage.

bool DamageUiVisualisation::TryInitialize() {
    BaseObject* unit = character.Get();
    if (unit == nullptr) return false;
    holsterComponent = unit->GetUnitComponent<WeaponHolsterComponent>();
    unitWeaponComponent = unit->GetUnitWeaponComponent();
    if (!holsterComponent || !unitWeaponComponent) return false;
    holsterSubscription = holsterComponent->OnCurrentHolsterChanged.Subscribe(
        [this](BaseWeaponHolster* holster) { ShowWeapon(holster != nullptr ? holster->Weapon() : nullptr); });
    // Clothes are optional: without them the view still initialises and just has no equip events
    // to follow.
    clothesUnitComponent = unit->GetUnitComponent<ClothesUnitComponent>();
    if (ClothesUnitComponent* clothes = clothesUnitComponent.Get()) {
        equippedSubscription = clothes->OnItemEquipped.Subscribe([this] { UpdateFirstValue(); });
        unequippedSubscription = clothes->OnItemUnequipped.Subscribe([this] { UpdateFirstValue(); });
    }
    // Checked once per connection: if the feature is turned on later, selection changes are
    // followed only after the view is connected again.
    if (Skills::SpellsManager* spells = StatsSpells::Enabled())
        spellsSubscription =
            spells->GetSpellsController().OnSelectedSkillsChanged.Subscribe([this] { ShowCurrentHolsterWeapon(); });
    return true;
}

// Only the subscriptions are dropped; the component references stay until the next TryInitialize
// sets them again.
void DamageUiVisualisation::Dispose() {
    holsterSubscription.Reset();
    equippedSubscription.Reset();
    unequippedSubscription.Reset();
    spellsSubscription.Reset();
}

void DamageUiVisualisation::UpdateFirstValue() {
    if (WeaponHolsterComponent* holster = holsterComponent.Get()) ShowWeapon(holster->GetActiveOrFirstCraftedWeapon());
}

// A missing or empty holster passes null on, so the start weapon is shown. UpdateFirstValue
// differs: it draws nothing when the holster component is gone.
void DamageUiVisualisation::ShowCurrentHolsterWeapon() {
    WeaponHolsterComponent* holster = holsterComponent.Get();
    BaseWeaponHolster* current = holster != nullptr ? holster->CurrentWeaponHolster() : nullptr;
    ShowWeapon(current != nullptr ? current->Weapon() : nullptr);
}

void DamageUiVisualisation::ShowWeapon(IWeapon* weapon) {
    if (weapon == nullptr)
        if (UnitWeaponComponent* weapons = unitWeaponComponent.Get()) weapon = weapons->StartWeapon();
    const StatsItems* items = StatsItems::Instance();
    const DamageStatData* damage = items != nullptr ? items->GetStatData<DamageStatData>() : nullptr;
    // With no damage entry in the settings, or no start weapon either, the label keeps its last
    // text.
    if (damage == nullptr || weapon == nullptr) return;
    SetText(damageText, Engine::Format("{0}", damage->GetResultValue(weapon)));
}

// Armour.

bool DefaultArmorUiVisualisation::TryInitialize() {
    BaseObject* unit = character.Get();
    IDamageBlocker* blocker = unit != nullptr ? unit->DamageBlocker() : nullptr;
    if (blocker == nullptr) return false;
    armorSubscription = blocker->OnArmorCountChanged().Subscribe([this](ArmorType type, float amount) {
        if (type == ArmorType::Default) ShowAmount(static_cast<int>(amount));
    });
    // The selection event carries no armour amount, so its handler reads the blocker again through
    // UpdateFirstValue.
    if (Skills::SpellsManager* spells = StatsSpells::Enabled())
        spellsSubscription =
            spells->GetSpellsController().OnSelectedSkillsChanged.Subscribe([this] { UpdateFirstValue(); });
    return true;
}

void DefaultArmorUiVisualisation::Dispose() {
    armorSubscription.Reset();
    spellsSubscription.Reset();
}

void DefaultArmorUiVisualisation::UpdateFirstValue() {
    BaseObject* unit = character.Get();
    IDamageBlocker* blocker = unit != nullptr ? unit->DamageBlocker() : nullptr;
    if (blocker != nullptr) ShowAmount(static_cast<int>(blocker->GetArmorAmount(ArmorType::Default)));
}

// The amount passed in is the blocker's armour alone. Spell armour is added here, so a caller must
// not include it: 30 with spells of 5.7 and 2 shows 37.
void DefaultArmorUiVisualisation::ShowAmount(int amount) {
    for (const auto& [tooltipName, armor] : StatsSpells::CrowdDefenceArmor()) {
        (void)tooltipName;
        amount += static_cast<int>(armor);
    }
    BaseObject* unit = character.Get();
    // The bar uses the component's own current and maximum armour, not the amount above, so spell
    // armour raises the text but not the fill. For a maximum near 0 the division is skipped.
    if (shouldUseBar && unit != nullptr)
        if (auto* armor = dynamic_cast<ArmorUnitComponent*>(unit->DamageBlocker()))
            if (Engine::UI::Image* bar = armorBar.Get())
                bar->SetFillAmount(Engine::Mathf::Approximately(armor->MaxArmor(), 0.0f)
                                       ? 0.0f
                                       : armor->CurrentAmount() / armor->MaxArmor());
    SetText(armorBarText, Engine::Format("{0}", amount));
}

// Health.

bool HealthUiVisualisation::TryInitialize() {
    BaseObject* unit = character.Get();
    healthUnitComponent = unit != nullptr ? unit->GetUnitComponent<HealthUnitComponent>() : nullptr;
    HealthUnitComponent* health = healthUnitComponent.Get();
    if (health == nullptr) return false;
    // The handler ignores the component it is given and reads through healthUnitComponent, which
    // is why that reference is set before subscribing.
    healthSubscription = health->OnHealthCountChanged.Subscribe([this](HealthUnitComponent*) { UpdateFirstValue(); });
    maxHealthSubscription = health->OnMaxHealthChanged.Subscribe([this] { UpdateFirstValue(); });
    return true;
}

void HealthUiVisualisation::Dispose() {
    healthSubscription.Reset();
    maxHealthSubscription.Reset();
}

// Shared by the first draw and both events, so the bar and the text are refreshed together from
// the same component.
void HealthUiVisualisation::UpdateFirstValue() {
    HealthUnitComponent* health = healthUnitComponent.Get();
    if (health == nullptr) return;
    if (Engine::UI::Image* bar = healthBar.Get()) bar->SetFillAmount(health->CurrentHealthFactor());
    SetText(healthBarText, Engine::Format("{0}/{1}", health->CurrentIntHealth(), health->MaxIntHealth()));
}

// The panel.

void StatsVisualisationPanel::ShowWithInfo(::Behaviour::UiMainCharacterRenderer* mainCharacterRenderer) {
    // A null renderer gives a null character, which is still passed on: each live view then drops
    // its old connection, and its TryInitialize fails, leaving it unconnected.
    BaseObject* shown = mainCharacterRenderer != nullptr ? mainCharacterRenderer->MainCharacter() : nullptr;
    for (const auto& view : statsVisualisations)
        if (BaseObjectStatsVisualisation* live = view.Get()) live->ConnectToCharacter(shown);
}

}  // namespace Units
