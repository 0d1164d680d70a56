/*
 * Keeps a set of weapon slots in step with the holsters of the current level's character. Update
 * looks for the character's holster component, and Connect subscribes to it and builds the slots.
 * From then on its events refresh one slot, move the selection or rebuild everything, and
 * ChangeWeaponHolder marks the active slot each time. SelectSlot runs the other way, handing the
 * choice to the component.
 */
#include "windows/weapon_holster_view.hpp"

#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "level/current_level.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/weapon_holster.hpp"
#include "units/weapon_holster_component.hpp"

namespace Windows {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool isActive) {
    if (Engine::GameObject* shown = object.Get()) shown->SetActive(isActive);
}

}  // namespace

// The two slot kinds give opposite answers, so a holster suits exactly one of them; ReCreateSlots
// uses this to pick the template.
bool WeaponHolsterSlot::Serves(const Units::BaseWeaponHolster& holster) const { return !holster.IsForCrafted(); }

bool CraftedWeaponHolsterSlot::Serves(const Units::BaseWeaponHolster& holster) const { return holster.IsForCrafted(); }

void WeaponHolsterSlot::Initialize(Units::BaseWeaponHolster* holster) {
    // Stored even when the holster has no weapon, so that SlotOf can find this slot once a weapon
    // arrives.
    holster_ = holster;
    Units::IWeapon* weapon = holster != nullptr ? holster->Weapon() : nullptr;
    if (weapon == nullptr) {
        SetActive(lockedRoot, true);
        for (const auto& object : unlockObjects) SetActive(object, false);
        // A slot that loses its weapon must not keep its selected look.
        Deselect();
        return;
    }
    if (Engine::UI::Image* image = icon.Get()) {
        const std::shared_ptr<Inventory::IBackpackItem> item = weapon->WeaponBackpackItem();
        const Inventory::IBackpackUiItemData* data = item != nullptr ? item->BackpackUiItemData() : nullptr;
        // The cast gives null both for missing data and for data without an icon; the image then
        // keeps its present sprite.
        if (const auto* withIcon = dynamic_cast<const Inventory::IIcon*>(data)) image->sprite = withIcon->Icon();
    }
    SetActive(lockedRoot, false);
    for (const auto& object : unlockObjects) SetActive(object, true);
}

void WeaponHolsterSlot::Select() {
    for (const auto& animation : selectAnimations)
        if (UI::BaseAnimation* shown = animation.Get()) shown->Show(false, nullptr, 0, true);
}

void WeaponHolsterSlot::Deselect() {
    for (const auto& animation : selectAnimations)
        if (UI::BaseAnimation* shown = animation.Get()) shown->Hide(false, nullptr, 0, true);
}

// The slots are not touched here: their look follows the component's OnCurrentHolsterChanged
// event.
void WeaponHolsterView::SelectSlot(Units::BaseWeaponHolster* holster) {
    if (Units::WeaponHolsterComponent* component = weaponHolsterComponent.Get())
        component->SetCurrentWeaponHolster(holster, true);
}

void WeaponHolsterView::Update() {
    // The reference tests false once the component is destroyed, so this runs as a cheap check
    // each frame while connected and as a search otherwise.
    if (weaponHolsterComponent) return;
    if (!subscriptions.empty() || !weaponSlots.empty()) {
        // The component went with its character: its holsters are gone too.
        subscriptions.clear();
        DestroySlots();
    }
    // Tried again every frame until a level character with a holster component exists.
    Units::MainCharacter* character = Level::FindCurrentLevelCharacter();
    if (character == nullptr) return;
    if (auto* component = character->GetUnitComponent<Units::WeaponHolsterComponent>()) Connect(*component);
}

void WeaponHolsterView::OnDestroy() { subscriptions.clear(); }

void WeaponHolsterView::Connect(Units::WeaponHolsterComponent& component) {
    weaponHolsterComponent = &component;
    subscriptions.push_back(
        component.OnWeaponChangedInHolster.Subscribe([this](Units::IWeapon*, Units::BaseWeaponHolster* holster) {
            // The slot is refreshed before the selection is applied again, because Initialize
            // deselects a slot without a weapon.
            if (WeaponHolsterSlot* slot = SlotOf(holster)) slot->Initialize(holster);
            if (weaponHolsterComponent) ChangeWeaponHolder(weaponHolsterComponent->CurrentWeaponHolster());
        }));
    subscriptions.push_back(component.OnCurrentHolsterChanged.Subscribe(
        [this](Units::BaseWeaponHolster* holster) { ChangeWeaponHolder(holster); }));
    // A changed count alters which slots exist, so refreshing single slots would not be enough.
    subscriptions.push_back(component.OnRegularSlotsCountChanged.Subscribe([this] { ReCreateSlots(); }));
    // The events tell only of later changes, so the present state has to be built once here.
    ReCreateSlots();
}

// Destroys each slot's whole object, not just its component, and clears activeSlot so that it
// cannot point at a removed slot.
void WeaponHolsterView::DestroySlots() {
    for (auto it = weaponSlots.rbegin(); it != weaponSlots.rend(); ++it)
        if (WeaponHolsterSlot* slot = it->Get()) Engine::Destroy(slot->gameObject());
    weaponSlots.clear();
    activeSlot.Reset();
}

// Rebuilds from nothing: each holster gets at most one slot, made from the first template in the
// authored list that serves it. For two regular holsters and one crafted, with a template for each
// kind, that makes three slots in the component's holster order.
void WeaponHolsterView::ReCreateSlots() {
    DestroySlots();
    Units::WeaponHolsterComponent* component = weaponHolsterComponent.Get();
    if (component == nullptr) return;
    for (const auto& holster : component->WeaponHolders()) {
        if (!holster) continue;
        for (const WeaponHolsterSlotParent& entry : weaponHolsterSlotParentsByTemplate) {
            const WeaponHolsterSlot* slotTemplate = entry.slotTemplate.Get();
            if (slotTemplate == nullptr || !slotTemplate->Serves(*holster)) continue;
            // An entry without a parent puts its slots directly under this view.
            Engine::GameObject* made = entry.parent
                                           ? Engine::Instantiate(slotTemplate->gameObject(), entry.parent.Get(), false)
                                           : Engine::Instantiate(slotTemplate->gameObject(), transform(), false);
            auto* slot = made != nullptr ? made->GetComponent<WeaponHolsterSlot>() : nullptr;
            if (slot == nullptr) break;
            // The copy takes over the template's active state, so this makes the slot visible even
            // if the template is kept inactive.
            made->SetActive(true);
            slot->Initialize(holster.get());
            weaponSlots.emplace_back(slot);
            // Stops at the first match, or a later template serving the same holster would add a
            // second slot.
            break;
        }
    }
    // New slots carry no selection, so the current holster is marked again.
    ChangeWeaponHolder(component->CurrentWeaponHolster());
}

WeaponHolsterSlot* WeaponHolsterView::SlotOf(const Units::BaseWeaponHolster* holster) const {
    // A null holster must match nothing; without this check it could match a slot that was
    // initialized with null.
    if (holster == nullptr) return nullptr;
    for (const auto& slot : weaponSlots)
        if (slot && slot->WeaponHolster() == holster) return slot.Get();
    return nullptr;
}

// A null holster, or one without a slot, leaves activeSlot empty, and every live slot is then
// deselected.
void WeaponHolsterView::ChangeWeaponHolder(Units::BaseWeaponHolster* holster) {
    activeSlot = SlotOf(holster);
    for (const auto& slot : weaponSlots) {
        if (!slot) continue;
        if (slot.Get() == activeSlot.Get())
            slot->Select();
        else
            slot->Deselect();
    }
}

}  // namespace Windows
