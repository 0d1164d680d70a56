#pragma once
// WeaponHolsterComponent: the weapon slots a unit carries (the player, and
// its copy in the backpack window's preview): regular holsters for weapons
// picked up in levels, then crafted holsters filled from the weapon
// equipment slots, and one hidden fist holster that stands for no weapon.
// One holster is current; making one current shows its weapon and puts it
// in the hand (UnitWeaponComponent::ChangeWeapon).
//
// Saved (shouldSave) through StorageSavings without a flush:
//   "equippped_weapons"          the weapons of the filled holsters in
//                                holster order (WeaponSavedData, the
//                                general-purpose writer); cleared as "".
//   "selected_weapon_slot_index" the current holster as the loader will
//                                find it, -1 for none or the fist.
// Loading puts the saved regular weapons into the regular holsters in
// order, so the empty holsters are not saved. The index written for a
// regular holster is therefore the number of filled regular holsters before
// it (the place its weapon takes at reload); a crafted holster writes its
// own index, since the equipment restores crafted weapons to their slots.
// Old saves, which wrote the raw index, load as they always did.
//
// Adding regular slots at run time (AddRegularSlotsCount) fills each new
// holster from the next saved regular record that no holster took at
// load (nor an earlier added slot), so no saved weapon is made twice.
//
// Slot counts come from the WeaponHolsterManager (remote configuration) or
// the template; each is clamped to 0 .. MAX_SLOTS_COUNT with one error
// line.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/events/event.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/model/weapon_holster.hpp"
#include "units/model/weapon_holster_overriding_data.hpp"
#include "units/model/weapon_switch_type.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;
class UnitWeaponComponent;

struct TestWeaponKey {
    std::string key;
    bool isCrafted = false;
};
BOOST_DESCRIBE_STRUCT(TestWeaponKey, (), (key, isCrafted))

class WeaponHolsterComponent : public UnitComponent<BaseObject>,
                               public IBaseOverridableComponent<WeaponHolsterOverridingData> {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    using Holsters = std::vector<std::unique_ptr<BaseWeaponHolster>>;

    // The most slots of one kind a holster makes.
    static constexpr int MAX_SLOTS_COUNT = 16;

    bool shouldConnectToWeaponEquipper = true;
    bool shouldSave = false;
    int maxWeaponsCount = 2;
    int maxCraftWeaponsCount = 1;
    bool shouldAddBackpackWeapon = false;
    bool shouldAddDefaultWeaponToHolster = true;
    bool shouldLoadOnlyCraftWeapons = false;
    std::string defaultWeaponKey;
    std::vector<TestWeaponKey> testWeaponKeys;

    std::optional<int> RegularMaxWeaponsCount;
    std::optional<int> CraftMaxWeaponsCount;

    Engine::Event<IWeapon*, BaseWeaponHolster*> OnWeaponChangedInHolster;
    Engine::Event<BaseWeaponHolster*> OnCurrentHolsterChanged;
    Engine::Event<> OnRegularSlotsCountChanged;

    ~WeaponHolsterComponent() override;

    // Clamps a slot count to 0 .. MAX_SLOTS_COUNT (one error line naming
    // `what` when it was outside).
    static int ClampSlotsCount(int count, const char* what);

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void UnitSpawned() override;
    void Respawn() override;
    void OnDestroy() override;

    using IBaseOverridableComponent<WeaponHolsterOverridingData>::TryApplyOverridingData;
    void TryApplyOverridingData(const WeaponHolsterOverridingData& data) override;
    std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) override;

    void SetCurrentWeaponHolster(BaseWeaponHolster* holster, bool shouldDisableCurrentWeapon);
    void AddNewWeapon(const ItemPtr& item, bool shouldSetNewHolder = false, bool shouldSave = false);
    void AddNewWeapon(IWeapon* weapon, bool shouldSetNewHolder = false);
    void RemoveWeaponItem(const ItemPtr& item, WeaponSwitchType weaponSwitchType, bool shouldSave = false,
                          ChangeHolderType changeHolderType = ChangeHolderType::AnyFilled);
    void RemoveWeaponFromHolster(BaseWeaponHolster* holster, WeaponSwitchType weaponDestroyType,
                                 ChangeHolderType newHolderType = ChangeHolderType::AnyFilled);
    void EquipWeaponToEmptyHolster(const ItemPtr& item);
    bool TryEquipWeaponToCraftedHolsterAt(const ItemPtr& item, int holsterIndex);
    bool TryEquipWeaponToHolster(const ItemPtr& item, BaseWeaponHolster* holster);
    bool TryEquipWeaponToHolster(IWeapon* weapon, BaseWeaponHolster* holster);
    bool HasEmptySpace(bool isCrafted) const;
    void DestroyAllWeapons();
    void ClearSavedWeapons();
    void TrySaveData();
    void TrySaveSelectedWeaponSlot();
    void AddRegularSlotsCount(int count);
    IWeapon* GetActiveOrFirstCraftedWeapon() const;
    void TrySetTestWeapons();

    const Holsters& WeaponHolders() const { return weaponHolders; }
    std::vector<BaseWeaponHolster*> CraftedWeaponHolders() const;
    BaseWeaponHolster* CurrentWeaponHolster() const { return currentWeaponHolster; }
    BaseWeaponHolster* FistWeaponHolster() const { return fistWeaponHolster.get(); }
    int IndexOf(const BaseWeaponHolster* holster) const;

    BOOST_DESCRIBE_CLASS(WeaponHolsterComponent, (),
                         (shouldConnectToWeaponEquipper, shouldSave, maxWeaponsCount, maxCraftWeaponsCount,
                          shouldAddBackpackWeapon, shouldAddDefaultWeaponToHolster, shouldLoadOnlyCraftWeapons,
                          defaultWeaponKey, testWeaponKeys),
                         (), ())

private:
    void LoadWeaponSavedData();
    void HideWeapon(IWeapon* weapon);
    BaseWeaponHolster* ChooseNext(const BaseWeaponHolster* emptied, ChangeHolderType type) const;
    void OnWeaponRemoved(IWeapon* weapon, WeaponSwitchType weaponSwitchType);
    int SavedIndexOf(const BaseWeaponHolster* holster) const;
    void Unsubscribe();

    Engine::Ref<UnitWeaponComponent> unitWeaponComponent;
    std::unique_ptr<WeaponHolster> fistWeaponHolster;
    Holsters weaponHolders;
    BaseWeaponHolster* currentWeaponHolster = nullptr;
    int savedWeaponHolsterIndex = 0;
    // Positions in the saved list of the regular records a holster took.
    std::set<std::size_t> placedSavedRecords_;
    Engine::Subscription pickedSubscription_;
    Engine::Subscription removedSubscription_;
};

}  // namespace Units
