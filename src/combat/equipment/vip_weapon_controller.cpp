/*
 * Drives the cycle of the VIP weapon: it turns the saved take time into a state, two running
 * timers and the presence or absence of the item. OnInitialized must run first, since it sets the
 * two models the other methods work with. Recalculate then picks the state, timer callbacks and
 * VIP changes move it on, and TryApplyVipWeapon starts a new cycle. Handlers registered under the
 * weapon key link the item's durability and equip rule to this state until Dispose.
 */
#include "combat/equipment/vip_weapon_controller.hpp"

#include "combat/equipment_dresser.hpp"
#include "combat/weapon_data_factory.hpp"
#include "core/custom_types/fyrn_date_time.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/model/remove_type.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "offers/vip/vip_manager.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/time/date_time.hpp"

namespace Combat {
namespace {

using Clock = FyrnCommon::CustomTypes::FyrnDateTime;
using Inventory::PlayerStorageController;
using Inventory::StorageType;

float SecondsOf(const Core::DurationSettings& duration) { return static_cast<float>(duration.GetTotalSeconds()); }

}  // namespace

VipWeaponController::~VipWeaponController() { Dispose(); }

const std::string& VipWeaponController::WeaponKey() const { return vipModel_->RemoteInfo().vipWeaponKey; }

float VipWeaponController::ReloadSeconds() const { return SecondsOf(vipModel_->RemoteInfo().vipWeaponReloadTime); }

// Without a configured duration the result is 0, so Recalculate finds the weapon period over and
// goes on with the reload alone.
float VipWeaponController::DurationSeconds() const {
    const auto& duration = vipModel_->RemoteInfo().weaponDuration;
    return duration ? SecondsOf(*duration) : 0.0f;
}

void VipWeaponController::OnInitialized(Vip::VipModel& model) {
    // Takes back the handlers of an earlier initialization before the models are replaced. On the
    // first call there is no key and no model, and it does nothing.
    Dispose();
    vipModel_ = &model;
    weaponModel_ = std::make_unique<VipWeaponModel>();
    // Forgets the old take time when VIP is found inactive after a change of state, so the
    // following Recalculate does not resume the rest of an old reload.
    if (!model.IsVipActive() && model.IsVipChangedStateOnStartSession()) SetTakeTimeToMinimum();
    // The new model has no previous state to show that the weapon was held, so the flag asks for
    // the removal of a weapon whose period ran out while the game was closed.
    Recalculate(true);
    if (model.IsVipAvailable()) Register();
}

void VipWeaponController::Dispose() {
    Unregister();
    if (weaponModel_ != nullptr) {
        // Both timers may hold actions bound to this controller, so they are disposed before it
        // goes.
        weaponModel_->ReloadTimer().Dispose();
        weaponModel_->WeaponTimer().Dispose();
    }
}

void VipWeaponController::Register() {
    // The key is stored so that Unregister removes exactly what was added here, even if the remote
    // key has changed since. While it is empty, nothing is registered.
    registeredKey_ = WeaponKey();
    if (registeredKey_.empty()) return;
    // Held weakly, so the registered handler does not keep the timer alive. Once the timer is
    // gone, lock gives null and the durability reads 0.
    std::weak_ptr<Core::BackwardTimer> timer = weaponModel_->SharedWeaponTimer();
    Inventory::WeaponDataFactory::AddCustomDurabilityHandler(registeredKey_, [timer]() -> std::unique_ptr<IDurability> {
        return std::make_unique<WeaponTimeDurability>(timer.lock());
    });
    // The lambda keeps the number of this moment; a changed remote duration reaches it only
    // through another Register.
    const int minutes =
        vipModel_->RemoteInfo().weaponDuration ? vipModel_->RemoteInfo().weaponDuration->GetTotalMinutes() : 0;
    Inventory::WeaponDataFactory::AddCustomMaxDurabilityHandler(
        registeredKey_, [minutes] { return std::pair<float, std::string>(static_cast<float>(minutes), MIN_POSTFIX); });
    Inventory::WeaponDataFactory::AddShouldKeepAfterDeathOverride(registeredKey_, true);
    EquipmentDresser::AddEquipItemCondition(registeredKey_, [this] { return EquipCondition(); });
}

void VipWeaponController::Unregister() {
    if (registeredKey_.empty()) return;
    Inventory::WeaponDataFactory::RemoveCustomDurabilityHandler(registeredKey_);
    Inventory::WeaponDataFactory::RemoveCustomMaxDurabilityHandler(registeredKey_);
    Inventory::WeaponDataFactory::RemoveShouldKeepAfterDeathOverride(registeredKey_);
    EquipmentDresser::RemoveEquipItemCondition(registeredKey_);
    registeredKey_.clear();
}

bool VipWeaponController::EquipCondition() const {
    // The check is off only while TryApplyVipWeapon equips the weapon itself.
    if (!shouldCheckEquipCondition_) return true;
    return weaponModel_ != nullptr && weaponModel_->State() == VipWeaponState::ReloadingWithWeapon &&
           !EquipmentDresser::HasEquippedItem(WeaponKey(), EquipmentType::Weapon);
}

void VipWeaponController::SetTakeTimeToMinimum() {
    // The whole record is copied, changed in one field and written back, which leaves the other
    // saved values as they were.
    Core::Vip::Save::VipSaveData saved = vipModel_->VipSaveData();
    saved.lastTakeWeaponTime = Engine::DateTime::MinValue();
    vipModel_->SetVipSaveData(saved);
}

// ---- The cycle ----

void VipWeaponController::Recalculate(bool isFromInitialize) {
    // Read before any SetState, because the test at the end needs to know whether the weapon was
    // held until now.
    const VipWeaponState previous = weaponModel_->State();
    if (!vipModel_->IsVipAvailable()) {
        weaponModel_->SetState(VipWeaponState::VipNotActive);
        RemoveWeaponEverywhere();
        return;
    }
    const Engine::DateTime taken = vipModel_->VipSaveData().lastTakeWeaponTime;
    const float reload = ReloadSeconds();
    const float duration = DurationSeconds();
    const Engine::DateTime now = Clock::Now();
    // From the minimum date-time every period is long over.
    const bool isNever = taken == Engine::DateTime::MinValue();
    // Taken at 10:00 with a reload of 3600 s and a duration of 600 s: at 10:05, 3300 and 300 s are
    // left, so the weapon is held; at 10:20 it is 2400 and -600, so only the reload runs; at 11:00
    // the reload has 0 left and is over.
    const double leftReload = isNever ? -1.0 : ((taken.AddSeconds(reload)) - now).TotalSeconds();
    const double leftDuration = isNever ? -1.0 : ((taken.AddSeconds(duration)) - now).TotalSeconds();
    weaponModel_->ReloadTimer().Stop();
    weaponModel_->WeaponTimer().Stop();
    // Tested first, so a finished reload decides the state even if the weapon period still has
    // time left.
    if (leftReload <= 0) {
        weaponModel_->SetState(VipWeaponState::Reloaded);
    } else if (leftDuration > 0) {
        WeaponInPlayer(duration, static_cast<float>(leftDuration), reload, static_cast<float>(leftReload));
    } else {
        WeaponOutOfPlayer(reload, static_cast<float>(leftReload));
    }
    if (weaponModel_->State() != VipWeaponState::ReloadingWithWeapon &&
        (isFromInitialize || previous == VipWeaponState::ReloadingWithWeapon))
        RemoveWeaponEverywhere();
}

void VipWeaponController::WeaponInPlayer(float allDuration, float leftDuration, float allReload, float leftReload) {
    // SetState raises its event before the timers start, so a listener finds them still stopped.
    weaponModel_->SetState(VipWeaponState::ReloadingWithWeapon);
    Core::BackwardTimer& timer = weaponModel_->WeaponTimer();
    timer.Start(allDuration, Engine::Action<>(this, &VipWeaponController::OnWeaponEnded), nullptr);
    // The timer starts with the full period and is then moved on by the part already spent, so its
    // factor covers the whole period: 600 s with 300 left is advanced by 300, and the durability
    // shows half. Starting with the remainder alone would show a full weapon after each restart.
    timer.AddTime(allDuration - leftDuration);
    Reloading(allReload, leftReload);
}

void VipWeaponController::WeaponOutOfPlayer(float allReload, float leftReload) {
    weaponModel_->SetState(VipWeaponState::ReloadingWithoutWeapon);
    Reloading(allReload, leftReload);
}

void VipWeaponController::Reloading(float allReload, float leftReload) {
    Core::BackwardTimer& timer = weaponModel_->ReloadTimer();
    timer.Start(allReload, Engine::Action<>(this, &VipWeaponController::OnReloadEnded), nullptr);
    timer.AddTime(allReload - leftReload);
}

void VipWeaponController::OnReloadEnded() {
    // The weapon timer is left running: when the reload is the shorter of the two, the weapon
    // stays until OnWeaponEnded.
    weaponModel_->SetState(VipWeaponState::Reloaded);
    weaponModel_->ReloadTimer().Stop();
}

void VipWeaponController::OnWeaponEnded() {
    // The weapon goes before the state changes, so listeners of the new state no longer find it
    // equipped.
    RemoveWeaponEverywhere();
    weaponModel_->SetState(VipWeaponState::ReloadingWithoutWeapon);
    weaponModel_->WeaponTimer().Stop();
    // A reload not longer than the holding period has ended already (no
    // reload timer runs): the state is worked out again from the take time,
    // so the rack opens.
    if (!weaponModel_->ReloadTimer().IsTimerActive()) Recalculate(false);
}

void VipWeaponController::RemoveWeaponEverywhere() {
    const std::string key = WeaponKey();
    if (key.empty()) return;
    EquipmentDresser::Items held;
    for (const EquipmentDresser::ItemPtr& item : EquipmentDresser::GetAllEquippedItems(EquipmentType::Weapon))
        if (item != nullptr && item->Key() == key) held.push_back(item);
    for (const EquipmentDresser::ItemPtr& item : held) EquipmentDresser::UnEquipItem(item);
    // The storage types are bit flags, so one call covers all three places.
    PlayerStorageController::TryRemoveFromStorages(
        key, VIP_WEAPON_ENDED_ANALYTIC_PLACEMENT,
        static_cast<StorageType>(static_cast<int>(StorageType::Player) | static_cast<int>(StorageType::BaseStorage) |
                                 static_cast<int>(StorageType::VipStorage)),
        Inventory::RemoveType::Delete);
}

void VipWeaponController::OnVipActivityChanged(bool isVipActive) {
    if (weaponModel_ == nullptr) return;
    if (isVipActive && weaponModel_->State() == VipWeaponState::VipNotActive) {
        // VIP that comes back starts with the weapon ready to take instead of an old reload. A
        // repeated notice of the same activity does not get here.
        SetTakeTimeToMinimum();
        Recalculate(false);
    } else if (!isVipActive && weaponModel_->State() != VipWeaponState::VipNotActive) {
        // Set directly, since Recalculate asks whether VIP is available, not whether it is active,
        // and could pick another state.
        weaponModel_->SetState(VipWeaponState::VipNotActive);
        weaponModel_->ReloadTimer().Stop();
        weaponModel_->WeaponTimer().Stop();
        RemoveWeaponEverywhere();
    }
}

// ---- Taking the weapon ----

bool VipWeaponController::CanTakeVipWeapon() const {
    if (vipModel_ == nullptr) return false;
    return PlayerStorageController::CanAddItem(WeaponKey(), StorageType::Player) ||
           !EquipmentDresser::IsFull(EquipmentType::Weapon);
}

bool VipWeaponController::TryApplyVipWeapon() {
    if (weaponModel_ == nullptr || weaponModel_->State() != VipWeaponState::Reloaded) return false;
    if (EquipmentDresser::IsFull(EquipmentType::Weapon)) {
        bool isBlocked = false;
        EquipmentDresser::ItemPtr lowest;
        // Finds the occupied slot with the lowest index; its weapon has to make room.
        for (int index = 0; index < EquipmentDresser::WeaponSlotsCount() && lowest == nullptr; ++index)
            lowest = EquipmentDresser::GetMultipleEquippedItem(EquipmentType::Weapon, index, isBlocked);
        if (lowest != nullptr) {
            // The weapon is stored first and leaves its slot only after that has worked, so a
            // refusal keeps it equipped.
            if (!PlayerStorageController::CanAddItem(*lowest, StorageType::Player) ||
                !PlayerStorageController::TryAddItem(lowest, StorageType::Player, VIP_WEAPON_TAKE, true))
                return false;
            EquipmentDresser::UnEquipItem(lowest);
        }
    }
    const auto item = Inventory::ItemsFactory::CreateBackPackItem(
        Inventory::ItemData(WeaponKey(), 1, Inventory::BackpackItemType::Weapon, true, ""));
    if (item == nullptr) return false;
    EquipmentDresser::ItemPtr replaced;
    EquipmentType type = EquipmentType::None;
    // The state is still Reloaded here, so EquipCondition would refuse the weapon. The check is
    // turned on again before the result is looked at, so a failed attempt does not leave it off.
    shouldCheckEquipCondition_ = false;
    const bool equipped =
        EquipmentDresser::TryEquipItem(item, replaced, type, Persistence::ItemSourceType::Vip, true, true);
    shouldCheckEquipCondition_ = true;
    if (!equipped) return false;
    Persistence::AnalyticManager::TrackVipWeaponEquipped(WeaponKey());
    const float duration = DurationSeconds();
    const float reload = ReloadSeconds();
    weaponModel_->ReloadTimer().Stop();
    weaponModel_->WeaponTimer().Stop();
    WeaponInPlayer(duration, duration, reload, reload);
    Core::Vip::Save::VipSaveData saved = vipModel_->VipSaveData();
    // Written only after the weapon is equipped, so a failed attempt starts no reload. Recalculate
    // works from this time after a restart.
    saved.lastTakeWeaponTime = Clock::Now();
    vipModel_->SetVipSaveData(saved);
    return true;
}

}  // namespace Combat
