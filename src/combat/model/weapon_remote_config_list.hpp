#pragma once
// WeaponRemoteConfigList: the remote weapon configuration
// ("weapons_remote_configs"): one record per weapon key, each carrying per
// unit type the overriding data that the weapon hands to its parts, the
// record of the player's bare hands, the modificator objects, and the
// multi-target damage tables.
//
// ModificatorsWeaponRemoteInfo.GetModificatorTypes merges a weapon's
// modificator kinds with the remote settings: the remote kinds when
// shouldRewriteModificatorTypes, otherwise the current kinds with one
// occurrence removed per listed removal, then each added kind appended when
// it is not already present, in order.
//
// WeaponRemoteConfig.TryGetWeaponOverridingData<T>: the first record that is
// a T (or derives from it) in the first entry of weaponSettingsByUnits whose
// unit type equals the given one exactly (flags are not combined); none
// without such an entry or record.
#include <algorithm>
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/animation_settings.hpp"
#include "combat/model/damage_per_multiply_targets_info.hpp"
#include "combat/model/vocabulary/i_weapon_overriding_data.hpp"
#include "combat/model/weapon_modificator.hpp"
#include "core/settings/bool_enum.hpp"
#include "units/model/vocabulary/i_death_type_config.hpp"
#include "units/model/vocabulary/modificator_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Combat {

struct WeaponModificatorList {
    std::vector<std::shared_ptr<WeaponModificator>> modificators;
};
BOOST_DESCRIBE_STRUCT(WeaponModificatorList, (), (modificators))

struct ModificatorsWeaponRemoteInfo {
    bool shouldRewriteModificatorTypes = false;
    std::vector<Units::ModificatorType> defaultModificatorTypes;
    std::vector<Units::ModificatorType> removeTypes;
    std::vector<Units::ModificatorType> addedTypes;

    std::vector<Units::ModificatorType> GetModificatorTypes(
        const std::vector<Units::ModificatorType>& currentModificatorTypes) const {
        if (shouldRewriteModificatorTypes) return defaultModificatorTypes;
        std::vector<Units::ModificatorType> types = currentModificatorTypes;
        for (Units::ModificatorType removed : removeTypes) {
            auto found = std::find(types.begin(), types.end(), removed);
            if (found != types.end()) types.erase(found);
        }
        for (Units::ModificatorType added : addedTypes)
            if (std::find(types.begin(), types.end(), added) == types.end()) types.push_back(added);
        return types;
    }
};
BOOST_DESCRIBE_STRUCT(ModificatorsWeaponRemoteInfo, (),
                      (shouldRewriteModificatorTypes, defaultModificatorTypes, removeTypes, addedTypes))

struct WeaponRemoteConfigByUnitType {
    Units::UnitType unitType = Units::UnitType::None;
    std::vector<std::shared_ptr<IWeaponOverridingData>> overridingDatas;
};
BOOST_DESCRIBE_STRUCT(WeaponRemoteConfigByUnitType, (), (unitType, overridingDatas))

struct WeaponRemoteConfig {
    std::string weaponKey;
    std::vector<std::shared_ptr<Units::IDeathTypeConfig>> deathTypeConfigOverrides;
    bool shouldOverrideModificatorsRemoteInfo = false;
    ModificatorsWeaponRemoteInfo modificatorsWeaponRemoteInfo;
    bool shouldOverrideAnimationSettings = false;
    AnimationSettings animationSettings;
    Core::BoolEnum shouldOverrideLoseComboDelay = Core::BoolEnum::None;
    float loseComboDelay = -1;
    bool shouldOverrideDamagePerMultiplyTargetsInfos = false;
    std::vector<DamagePerMultiplyTargetsInfo> damagePerMultiplyTargetsInfos;
    Core::BoolEnum shouldWasteBulletsOnlyIfDamaged = Core::BoolEnum::None;
    std::vector<WeaponRemoteConfigByUnitType> weaponSettingsByUnits;

    // The first entry of exactly this unit type, or none.
    const WeaponRemoteConfigByUnitType* FindSettingsByUnitType(Units::UnitType unitType) const {
        for (const WeaponRemoteConfigByUnitType& entry : weaponSettingsByUnits)
            if (entry.unitType == unitType) return &entry;
        return nullptr;
    }
    template <class T>
    bool TryGetWeaponOverridingData(Units::UnitType unitType, const T*& record) const {
        record = nullptr;
        const WeaponRemoteConfigByUnitType* entry = FindSettingsByUnitType(unitType);
        if (entry == nullptr) return false;
        for (const std::shared_ptr<IWeaponOverridingData>& data : entry->overridingDatas) {
            if (const T* found = dynamic_cast<const T*>(data.get())) {
                record = found;
                return true;
            }
        }
        return false;
    }
};
BOOST_DESCRIBE_STRUCT(WeaponRemoteConfig, (),
                      (weaponKey, deathTypeConfigOverrides, shouldOverrideModificatorsRemoteInfo,
                       modificatorsWeaponRemoteInfo, shouldOverrideAnimationSettings, animationSettings,
                       shouldOverrideLoseComboDelay, loseComboDelay, shouldOverrideDamagePerMultiplyTargetsInfos,
                       damagePerMultiplyTargetsInfos, shouldWasteBulletsOnlyIfDamaged, weaponSettingsByUnits))

struct WeaponRemoteConfigList {
    float durabilityPercentToShowAlert = 0;  // 0 to 1
    WeaponRemoteConfig playerFistWeaponRemoteConfig;
    WeaponModificatorList weaponModificatorList;
    bool isDamagePerMultiplyTargetsEnabled = false;
    std::vector<DamagePerMultiplyTargetsInfo> damagePerMultiplyTargetsInfos;
    std::vector<WeaponRemoteConfig> weaponRemoteConfigs;
};
BOOST_DESCRIBE_STRUCT(WeaponRemoteConfigList, (),
                      (durabilityPercentToShowAlert, playerFistWeaponRemoteConfig, weaponModificatorList,
                       isDamagePerMultiplyTargetsEnabled, damagePerMultiplyTargetsInfos, weaponRemoteConfigs))

}  // namespace Combat
