/*
 * Builds a unit's holsters, fills them from saved weapons and from weapons picked up, and decides
 * which one is current. Initialize must run before UnitSpawned, because it makes the holsters that
 * the spawn fills. From then on UnitWeaponComponent events bring weapons in and take them out, and
 * SetCurrentWeaponHolster switches between them. The order of weaponHolders is shared state:
 * regular holsters come first, so the regular count is also the index of the first crafted one,
 * and both loading and saving rely on that.
 */
#include "units/weapon_holster_component.hpp"

#include "combat/equipment_dresser.hpp"
#include "combat/weapon_items.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "units/base_object.hpp"
#include "units/model/weapon_holster_overriding_data.hpp"
#include "units/unit_weapon_component.hpp"

namespace Units {
namespace {

Persistence::StorageSavings& Savings() { return Persistence::SaveManager::StorageSavings(); }

// A weapon item of the key, made by the weapon item store (not crafted);
// none when the store lacks the key.
WeaponHolsterComponent::ItemPtr CreateWeaponItem(const std::string& key, const std::string& savedData) {
    const Inventory::WeaponItems* store = Inventory::WeaponItems::Instance();
    return store != nullptr ? store->TryCreateInstance(key, 1, savedData, false) : nullptr;
}

}  // namespace

WeaponHolsterComponent::~WeaponHolsterComponent() = default;

// The limits themselves pass without a log line: 0 and 16 come back as they are, while -3 gives 0
// and 20 gives 16.
int WeaponHolsterComponent::ClampSlotsCount(int count, const char* what) {
    if (count >= 0 && count <= MAX_SLOTS_COUNT) return count;
    const int clamped = count < 0 ? 0 : MAX_SLOTS_COUNT;
    Engine::Log::Error(std::string("Weapon slot count ") + what + " " + std::to_string(count) + " is outside 0.." +
                       std::to_string(MAX_SLOTS_COUNT) + ": using " + std::to_string(clamped));
    return clamped;
}

// Clearing weaponHolders frees the old holsters, so every BaseWeaponHolster pointer taken before
// this call dangles; that is why currentWeaponHolster is reset with them.
void WeaponHolsterComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    unitWeaponComponent = model != nullptr ? model->GetUnitComponent<UnitWeaponComponent>() : nullptr;
    weaponHolders.clear();
    currentWeaponHolster = nullptr;
    // A count handed over before this call, as WeaponHolsterManager does, wins over the
    // component's own field, which only fills in an unset one.
    if (!RegularMaxWeaponsCount) RegularMaxWeaponsCount = maxWeaponsCount;
    if (!CraftMaxWeaponsCount) CraftMaxWeaponsCount = maxCraftWeaponsCount;
    RegularMaxWeaponsCount = ClampSlotsCount(*RegularMaxWeaponsCount, "regular");
    CraftMaxWeaponsCount = ClampSlotsCount(*CraftMaxWeaponsCount, "crafted");
    // Regular holsters must be pushed first. With 2 regular and 1 crafted, indices 0 and 1 are
    // regular and 2 is crafted; TryEquipWeaponToCraftedHolsterAt and AddRegularSlotsCount compute
    // positions from this.
    for (int i = 0; i < *RegularMaxWeaponsCount; ++i) weaponHolders.push_back(std::make_unique<WeaponHolster>());
    for (int i = 0; i < *CraftMaxWeaponsCount; ++i) weaponHolders.push_back(std::make_unique<CraftBaseWeaponHolster>());
}

void WeaponHolsterComponent::Unsubscribe() {
    pickedSubscription_.Reset();
    removedSubscription_.Reset();
}

void WeaponHolsterComponent::OnDestroy() {
    // The event callbacks capture this, so they are dropped before the base class finishes the
    // destruction.
    Unsubscribe();
    UnitComponent<BaseObject>::OnDestroy();
}

// The weapon stays in its holster; only its object is switched off and moved under this component,
// so SetCurrentWeaponHolster can switch it on again later.
void WeaponHolsterComponent::HideWeapon(IWeapon* weapon) {
    if (weapon == nullptr) return;
    if (Engine::GameObject* object = weapon->WeaponObject()) {
        object->SetActive(false);
        object->transform()->SetParent(transform(), true);
    }
}

// The order of the steps matters: the fist holster must exist before a current holster is chosen,
// because it is the fallback, and saved weapons go in before the default weapon, which takes only
// a first holster that is still empty.
void WeaponHolsterComponent::UnitSpawned() {
    UnitComponent<BaseObject>::UnitSpawned();
    UnitWeaponComponent* weapons = unitWeaponComponent.Get();
    // Done before the null check, so a spawn that finds no weapon component keeps no callback from
    // an earlier spawn.
    Unsubscribe();
    if (weapons != nullptr) {
        pickedSubscription_ = weapons->OnWeaponPicked.Subscribe([this](IWeapon* weapon) { AddNewWeapon(weapon); });
        removedSubscription_ = weapons->OnWeaponRemoved.Subscribe(
            [this](IWeapon* weapon, WeaponSwitchType type) { OnWeaponRemoved(weapon, type); });
    }
    // The old weapon is hidden and the pointer cleared before the fist holster is replaced, since
    // the current holster may be the very fist holster that the next assignment frees.
    if (currentWeaponHolster != nullptr && !currentWeaponHolster->IsEmpty()) HideWeapon(currentWeaponHolster->Weapon());
    currentWeaponHolster = nullptr;
    fistWeaponHolster = std::make_unique<WeaponHolster>();
    fistWeaponHolster->IsDefault = true;
    if (weapons != nullptr) fistWeaponHolster->TrySetWeapon(weapons->FistWeapon());
    if (shouldConnectToWeaponEquipper) LoadWeaponSavedData();
    if (shouldAddDefaultWeaponToHolster) {
        if (!weaponHolders.empty() && weaponHolders.front()->IsEmpty() && weapons != nullptr &&
            weapons->DefaultWeapon() != nullptr)
            weaponHolders.front()->TrySetWeapon(weapons->DefaultWeapon());
        BaseWeaponHolster* chosen = nullptr;
        // The index is 0, the first holster, until a load sets it. An index of -1, one past the
        // end, or one that points at an empty holster ends at the fist.
        if (savedWeaponHolsterIndex >= 0 && savedWeaponHolsterIndex < static_cast<int>(weaponHolders.size()))
            chosen = weaponHolders[static_cast<std::size_t>(savedWeaponHolsterIndex)].get();
        if (chosen == nullptr || chosen->IsEmpty()) chosen = fistWeaponHolster.get();
        SetCurrentWeaponHolster(chosen, true);
    }
    // Runs last, so when a suitable holster exists this weapon becomes the current one instead of
    // the holster chosen above.
    if (shouldAddBackpackWeapon) {
        if (ItemPtr item = CreateWeaponItem(defaultWeaponKey, ""))
            AddNewWeapon(item, false, false);
        else
            Engine::Log::Error("No weapon item for the holster's default weapon " +
                               Engine::Log::Printable(defaultWeaponKey));
    }
}

// Empties the holsters directly instead of through RemoveWeaponFromHolster, so no
// OnWeaponChangedInHolster is raised here and no new current holster is picked. The holsters
// themselves remain for the next UnitSpawned to fill.
void WeaponHolsterComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    for (const auto& holster : weaponHolders) holster->RemoveWeapon();
    if (fistWeaponHolster) fistWeaponHolster->RemoveWeapon();
}

// An ignored record changes nothing; any other replaces both fields, the key even when the flag is
// false. UnitSpawned reads them, so the change shows at the next spawn.
void WeaponHolsterComponent::TryApplyOverridingData(const WeaponHolsterOverridingData& record) {
    if (record.IsIgnored) return;
    shouldAddBackpackWeapon = record.shouldOverrideWeapon;
    defaultWeaponKey = record.weaponKey;
}

// Carries the same two fields that TryApplyOverridingData writes; the unit type makes no
// difference to the result.
std::shared_ptr<IOverridingData> WeaponHolsterComponent::GetCurrentOverridingData(UnitType) {
    return std::make_shared<WeaponHolsterOverridingData>(shouldAddBackpackWeapon, defaultWeaponKey);
}

// Places the saved regular weapons and reads the selected index, but makes no holster current;
// UnitSpawned does that afterwards.
void WeaponHolsterComponent::LoadWeaponSavedData() {
    // The positions belong to the list read below, so those of an earlier load would mark the
    // wrong records.
    placedSavedRecords_.clear();
    savedWeaponHolsterIndex = Savings().SelectedWeaponSlotIndex();
    const int regularCount = RegularMaxWeaponsCount.value_or(0);
    const std::vector<Combat::WeaponSavedData> saved = Savings().EquippedWeaponsData();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Crafted records are skipped but still counted in i: for regular, crafted, regular the
        // positions stored are 0 and 2. AddRegularSlotsCount walks the full list in the same way.
        if (saved[i].isCrafted) continue;
        ItemPtr item = CreateWeaponItem(saved[i].key, saved[i].savedData);
        if (item == nullptr) {
            Engine::Log::Error("Saved weapon " + Engine::Log::Printable(saved[i].key) + " gives no item: skipped");
            continue;
        }
        // The first empty, suitable holster takes the item. When none is left the record stays
        // unmarked, so a slot added later can still take it.
        for (const auto& holster : weaponHolders) {
            if (TryEquipWeaponToHolster(item, holster.get())) {
                placedSavedRecords_.insert(i);
                break;
            }
        }
    }
    // Moves the selection to the first crafted holster unless it already points at a filled
    // crafted one. With 2 regular and 1 crafted holster, a saved 1 becomes 2, and a saved 2 stays.
    // If that holster is empty or does not exist, UnitSpawned falls back to the fist.
    if (shouldLoadOnlyCraftWeapons) {
        const int index = savedWeaponHolsterIndex;
        if (index < regularCount || index >= static_cast<int>(weaponHolders.size()) ||
            weaponHolders[static_cast<std::size_t>(index)]->IsEmpty())
            savedWeaponHolsterIndex = regularCount;
    }
}

// A null or empty holster means the fist, so callers may pass nullptr when nothing else is left.
// Pass false for shouldDisableCurrentWeapon when the caller deals with the old weapon itself, as
// RemoveWeaponFromHolster does.
void WeaponHolsterComponent::SetCurrentWeaponHolster(BaseWeaponHolster* holster, bool shouldDisableCurrentWeapon) {
    // Hiding comes before showing, so choosing the holster that is already current switches its
    // weapon off and then on again instead of leaving it hidden.
    if (shouldDisableCurrentWeapon && currentWeaponHolster != nullptr && !currentWeaponHolster->IsEmpty())
        HideWeapon(currentWeaponHolster->Weapon());
    if (holster == nullptr || holster->IsEmpty()) holster = fistWeaponHolster.get();
    currentWeaponHolster = holster;
    if (holster != nullptr && holster->Weapon() != nullptr) {
        IWeapon* weapon = holster->Weapon();
        if (Engine::GameObject* object = weapon->WeaponObject()) object->SetActive(true);
        if (UnitWeaponComponent* weapons = unitWeaponComponent.Get()) weapons->ChangeWeapon(weapon, true, nullptr);
    }
    // The slot is saved before the event, so listeners find the new index in the savings when
    // shouldSave is on. The event is raised even if the holster did not change.
    TrySaveSelectedWeaponSlot();
    OnCurrentHolsterChanged.Raise(currentWeaponHolster);
}

// shouldSaveNow only asks for a save; TrySaveData still does nothing while shouldSave is off.
void WeaponHolsterComponent::AddNewWeapon(const ItemPtr& item, bool shouldSetNewHolder, bool shouldSaveNow) {
    UnitWeaponComponent* weapons = unitWeaponComponent.Get();
    if (weapons == nullptr || item == nullptr) return;
    AddNewWeapon(weapons->CreateWeapon(item), shouldSetNewHolder);
    if (shouldSaveNow) TrySaveData();
}

// The target is the first empty holster of the weapon's kind, else the current holster if it is of
// that kind and not the fist, else the first of that kind. With two filled regular holsters and
// index 1 current, a picked regular weapon drops the one at index 1 and takes its place. With no
// holster of its kind nothing happens.
void WeaponHolsterComponent::AddNewWeapon(IWeapon* weapon, bool shouldSetNewHolder) {
    if (weapon == nullptr) return;
    const bool isCrafted = IsCraftedWeapon(weapon);
    BaseWeaponHolster* target = nullptr;
    for (const auto& holster : weaponHolders)
        if (holster->IsEmpty() && holster->IsSuitable(isCrafted)) {
            target = holster.get();
            break;
        }
    if (target == nullptr && currentWeaponHolster != nullptr && currentWeaponHolster != fistWeaponHolster.get() &&
        currentWeaponHolster->IsSuitable(isCrafted))
        target = currentWeaponHolster;
    if (target == nullptr)
        for (const auto& holster : weaponHolders)
            if (holster->IsSuitable(isCrafted)) {
                target = holster.get();
                break;
            }
    if (target == nullptr) return;
    // Does nothing for an empty target. For a filled one the old weapon must leave first, so that
    // the new one finds the holster empty.
    RemoveWeaponFromHolster(target, WeaponSwitchType::Drop,
                            shouldSetNewHolder ? ChangeHolderType::AnyFilled : ChangeHolderType::None);
    // Equipping switches the weapon's object off; the call after it switches it on and puts it in
    // the hand.
    TryEquipWeaponToHolster(weapon, target);
    SetCurrentWeaponHolster(target, true);
}

// Matches the item object itself, not its key, so of two weapons with equal keys only the one made
// from this item goes. Stops at the first match, and an item that no holster holds changes
// nothing.
void WeaponHolsterComponent::RemoveWeaponItem(const ItemPtr& item, WeaponSwitchType weaponSwitchType,
                                              bool shouldSaveNow, ChangeHolderType changeHolderType) {
    for (const auto& holster : weaponHolders) {
        IWeapon* weapon = holster->Weapon();
        if (weapon == nullptr || weapon->WeaponBackpackItem() != item) continue;
        RemoveWeaponFromHolster(holster.get(), weaponSwitchType, changeHolderType);
        if (shouldSaveNow) TrySaveData();
        return;
    }
}

// The holster being emptied is passed in because it still holds its weapon at this point and would
// otherwise be found as filled. If regular holster 0 is emptied, 1 is empty and crafted 2 is
// filled, NonCrafterFirst finds no regular one and returns 2.
BaseWeaponHolster* WeaponHolsterComponent::ChooseNext(const BaseWeaponHolster* emptied, ChangeHolderType type) const {
    auto first = [&](int crafted) -> BaseWeaponHolster* {  // -1 any, 0 regular, 1 crafted
        for (const auto& holster : weaponHolders) {
            if (holster.get() == emptied || holster->IsEmpty()) continue;
            if (crafted >= 0 && holster->IsForCrafted() != (crafted == 1)) continue;
            return holster.get();
        }
        return nullptr;
    };
    switch (type) {
        case ChangeHolderType::AnyFilled:
            return first(-1);
        case ChangeHolderType::Fist:
            return fistWeaponHolster.get();
        case ChangeHolderType::AnyFilledCrafted:
            return first(1);
        case ChangeHolderType::NonCrafterFirst:
            if (BaseWeaponHolster* holster = first(0)) return holster;
            return first(1);
        case ChangeHolderType::CraftedFirst:
            if (BaseWeaponHolster* holster = first(1)) return holster;
            return first(0);
        // ChangeHolderType::None ends here; SetCurrentWeaponHolster turns the null into the fist.
        default:
            return nullptr;
    }
}

// The fist holster is refused, so the fallback of SetCurrentWeaponHolster cannot be emptied
// through this method.
void WeaponHolsterComponent::RemoveWeaponFromHolster(BaseWeaponHolster* holster, WeaponSwitchType weaponDestroyType,
                                                     ChangeHolderType newHolderType) {
    if (holster == nullptr || holster->IsEmpty() || holster == fistWeaponHolster.get()) return;
    // The hand changes to the next weapon while the old one still exists. The old weapon is not
    // hidden, since it is about to leave its holster.
    if (holster == currentWeaponHolster) SetCurrentWeaponHolster(ChooseNext(holster, newHolderType), false);
    // Listeners ran during the switch above, so the weapon is read only now and checked for null
    // again.
    IWeapon* weapon = holster->Weapon();
    if (weapon != nullptr &&
        (weaponDestroyType == WeaponSwitchType::Drop || weaponDestroyType == WeaponSwitchType::Destroy)) {
        BaseObject* unit = AttachedObject();
        // A hidden weapon sits under this component, so it is moved to the unit's model before it
        // is dropped or destroyed.
        if (Engine::GameObject* object = weapon->WeaponObject();
            object != nullptr && unit != nullptr && unit->GetUnitModel() != nullptr)
            object->transform()->SetParent(unit->GetUnitModel()->transform(), true);
        weapon->DestroyWeapon(weaponDestroyType == WeaponSwitchType::Drop);
    }
    holster->RemoveWeapon();
    // Raised after the holster is emptied, so listeners see its new state; a null weapon tells
    // them that it was emptied.
    OnWeaponChangedInHolster.Raise(nullptr, holster);
}

// Crafted and regular items find their own kind through the check in TryEquipWeaponToHolster. If
// no holster accepts the item, it is left unplaced without a message.
void WeaponHolsterComponent::EquipWeaponToEmptyHolster(const ItemPtr& item) {
    for (const auto& holster : weaponHolders)
        if (TryEquipWeaponToHolster(item, holster.get())) return;
}

// holsterIndex counts from the first crafted holster: with 2 regular ones, 0 means position 2. A
// negative index or one past the end returns false.
bool WeaponHolsterComponent::TryEquipWeaponToCraftedHolsterAt(const ItemPtr& item, int holsterIndex) {
    const long index = static_cast<long>(RegularMaxWeaponsCount.value_or(0)) + holsterIndex;
    if (holsterIndex < 0 || index < 0 || index >= static_cast<long>(weaponHolders.size())) return false;
    return TryEquipWeaponToHolster(item, weaponHolders[static_cast<std::size_t>(index)].get());
}

bool WeaponHolsterComponent::TryEquipWeaponToHolster(const ItemPtr& item, BaseWeaponHolster* holster) {
    UnitWeaponComponent* weapons = unitWeaponComponent.Get();
    if (item == nullptr || holster == nullptr || weapons == nullptr) return false;
    // Checked before CreateWeapon, so no weapon is made for a holster that is filled or of the
    // other kind.
    if (!holster->IsEmpty() || !holster->IsSuitable(item->IsCrafted())) return false;
    return TryEquipWeaponToHolster(weapons->CreateWeapon(item), holster);
}

// An equipped weapon stays switched off until SetCurrentWeaponHolster shows it, and the event is
// raised only if the holster accepted the weapon.
bool WeaponHolsterComponent::TryEquipWeaponToHolster(IWeapon* weapon, BaseWeaponHolster* holster) {
    if (weapon == nullptr || holster == nullptr || !holster->TrySetWeapon(weapon)) return false;
    if (Engine::GameObject* object = weapon->WeaponObject()) object->SetActive(false);
    OnWeaponChangedInHolster.Raise(weapon, holster);
    return true;
}

bool WeaponHolsterComponent::HasEmptySpace(bool isCrafted) const {
    for (const auto& holster : weaponHolders)
        if (holster->IsEmpty() && holster->IsSuitable(isCrafted)) return true;
    return false;
}

// Emptying the current holster hands the role to the next filled one: with two weapons and index 0
// current, index 1 becomes current and, once emptied too, leaves the fist.
void WeaponHolsterComponent::DestroyAllWeapons() {
    for (std::size_t i = 0; i < weaponHolders.size(); ++i)
        RemoveWeaponFromHolster(weaponHolders[i].get(), WeaponSwitchType::Destroy, ChangeHolderType::AnyFilled);
}

// Writes to the savings even while shouldSave is off, unlike TrySaveData and
// TrySaveSelectedWeaponSlot.
void WeaponHolsterComponent::ClearSavedWeapons() {
    for (const auto& holster : weaponHolders) holster->RemoveWeapon();
    Savings().ClearEquippedWeaponsData();
    Savings().SetSelectedWeaponSlotIndex(Persistence::StorageSavings::NO_SELECTED_WEAPON_SLOT);
}

// The fist holster is not in the vector, so it gives -1, as null does.
int WeaponHolsterComponent::IndexOf(const BaseWeaponHolster* holster) const {
    for (std::size_t i = 0; i < weaponHolders.size(); ++i)
        if (weaponHolders[i].get() == holster) return static_cast<int>(i);
    return -1;
}

// With three regular holsters of which 0 and 2 are filled, the holster at 2 is saved as 1. The
// index test comes first, so a null holster is never dereferenced.
int WeaponHolsterComponent::SavedIndexOf(const BaseWeaponHolster* holster) const {
    const int index = IndexOf(holster);
    if (index < 0 || holster->IsForCrafted()) return index;
    int filledBefore = 0;
    for (int i = 0; i < index; ++i) {
        const BaseWeaponHolster& before = *weaponHolders[static_cast<std::size_t>(i)];
        if (!before.IsForCrafted() && !before.IsEmpty()) ++filledBefore;
    }
    return filledBefore;
}

void WeaponHolsterComponent::TrySaveSelectedWeaponSlot() {
    if (!shouldSave) return;
    int index = Persistence::StorageSavings::NO_SELECTED_WEAPON_SLOT;
    if (currentWeaponHolster != nullptr && !currentWeaponHolster->IsEmpty()) index = SavedIndexOf(currentWeaponHolster);
    Savings().SetSelectedWeaponSlotIndex(index);
}

// Crafted weapons are written too, marked isCrafted, and LoadWeaponSavedData passes over them.
void WeaponHolsterComponent::TrySaveData() {
    if (!shouldSave) return;
    std::vector<Combat::WeaponSavedData> saved;
    for (const auto& holster : weaponHolders) {
        IWeapon* weapon = holster->Weapon();
        if (weapon == nullptr) continue;
        ItemPtr item = weapon->WeaponBackpackItem();
        Combat::WeaponSavedData record;
        record.key = weapon->WeaponKey();
        if (item != nullptr) {
            record.savedData = item->AdditionalSaveData();
            record.isCrafted = item->IsCrafted();
        }
        saved.push_back(std::move(record));
    }
    Savings().SetEquippedWeaponsData(saved);
    // The selected index counts filled holsters, so it is written again with the list to keep the
    // two in step.
    TrySaveSelectedWeaponSlot();
}

// New holsters go behind the last regular one and push the crafted ones back: with 2 regular and 1
// crafted, adding one puts it at 2 and moves the crafted to 3. Holsters are held by pointer, so
// currentWeaponHolster stays valid when the vector shifts.
void WeaponHolsterComponent::AddRegularSlotsCount(int count) {
    if (count <= 0) {
        Engine::Log::Error("AddRegularSlotsCount: " + std::to_string(count) + " adds no slots");
        return;
    }
    int index = RegularMaxWeaponsCount.value_or(0);
    // Only the slots that fit are added: at 15, a count of 3 is clamped to a total of 16, so added
    // is 1.
    const int added = ClampSlotsCount(index + count, "regular") - index;
    RegularMaxWeaponsCount = index + added;
    const std::vector<Combat::WeaponSavedData> saved =
        shouldConnectToWeaponEquipper ? Savings().EquippedWeaponsData() : std::vector<Combat::WeaponSavedData>{};
    for (int n = 0; n < added; ++n) {
        auto* holster = new WeaponHolster();
        weaponHolders.insert(weaponHolders.begin() + index, std::unique_ptr<BaseWeaponHolster>(holster));
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i].isCrafted || placedSavedRecords_.count(i) != 0) continue;
            // Marked before the item is made, so a record that gives no item is not tried again
            // for the next slot; the loop goes on to the following record.
            placedSavedRecords_.insert(i);
            ItemPtr item = CreateWeaponItem(saved[i].key, saved[i].savedData);
            if (item != nullptr && TryEquipWeaponToHolster(item, holster)) break;
        }
        ++index;
    }
    OnRegularSlotsCountChanged.Raise();
}

std::vector<BaseWeaponHolster*> WeaponHolsterComponent::CraftedWeaponHolders() const {
    std::vector<BaseWeaponHolster*> crafted;
    for (const auto& holster : weaponHolders)
        if (holster->IsForCrafted()) crafted.push_back(holster.get());
    return crafted;
}

// The result is null when the chosen holster is empty or there is no crafted holster, so callers
// must check it.
IWeapon* WeaponHolsterComponent::GetActiveOrFirstCraftedWeapon() const {
    if (currentWeaponHolster != nullptr && currentWeaponHolster->IsForCrafted()) return currentWeaponHolster->Weapon();
    for (const auto& holster : weaponHolders)
        if (holster->IsForCrafted()) return holster->Weapon();
    return nullptr;
}

void WeaponHolsterComponent::TrySetTestWeapons() {
    for (const TestWeaponKey& test : testWeaponKeys) {
        ItemPtr item = CreateWeaponItem(test.key, "");
        if (item == nullptr) continue;
        // Must precede the equipping, because the item's crafted flag decides which holsters
        // accept it.
        if (test.isCrafted) item->SetCrafted();
        EquipWeaponToEmptyHolster(item);
    }
}

// A regular weapon is taken out of its holster here, and another regular one is preferred as the
// next. A crafted one also occupies an equipment slot, so its item goes to EquipmentDresser
// instead. A weapon that no holster holds is ignored.
void WeaponHolsterComponent::OnWeaponRemoved(IWeapon* weapon, WeaponSwitchType weaponSwitchType) {
    if (weapon == nullptr) return;
    for (const auto& holster : weaponHolders) {
        if (holster->Weapon() != weapon) continue;
        if (holster->IsForCrafted())
            Combat::EquipmentDresser::UnEquipItem(weapon->WeaponBackpackItem());
        else
            RemoveWeaponFromHolster(holster.get(), weaponSwitchType, ChangeHolderType::NonCrafterFirst);
        return;
    }
}

}  // namespace Units
