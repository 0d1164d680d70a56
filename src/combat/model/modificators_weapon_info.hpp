#pragma once
// ModificatorsWeaponInfo: a weapon's default modificators: its default
// kinds and its own modificator objects. GetModificators builds the list
// once and keeps it for the life of its holder (a weapon instance or a
// weapon template): first the own objects, in order; then, for each kind
// (the remote merge of ModificatorsWeaponRemoteInfo when the remote record
// asks for it, else the default kinds), the first object of that kind in
// the configured modificators; a kind without one adds nothing. The
// objects are shared with the configuration, not copied. A later call
// returns the built list whatever record it is given. A copy of the info
// (a weapon made from a template) starts unbuilt.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "combat/model/weapon_modificator.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Combat {

struct ModificatorsWeaponInfo {
    using Modificators = std::vector<std::shared_ptr<WeaponModificator>>;

    std::vector<Units::ModificatorType> defaultModificatorTypes;
    Modificators additionalModificator;

    // The weapon's remote record (or none) and the configured modificator
    // objects (or none).
    const Modificators& GetModificators(const WeaponRemoteConfig* weaponRemoteConfig,
                                        const WeaponModificatorList* configuredModificators) const {
        if (modificators_.list.has_value()) return *modificators_.list;
        Modificators built = additionalModificator;
        const std::vector<Units::ModificatorType> types =
            weaponRemoteConfig != nullptr && weaponRemoteConfig->shouldOverrideModificatorsRemoteInfo
                ? weaponRemoteConfig->modificatorsWeaponRemoteInfo.GetModificatorTypes(defaultModificatorTypes)
                : defaultModificatorTypes;
        for (Units::ModificatorType type : types) {
            if (configuredModificators == nullptr) break;
            for (const std::shared_ptr<WeaponModificator>& modificator : configuredModificators->modificators) {
                if (modificator != nullptr && modificator->Type() == type) {
                    built.push_back(modificator);
                    break;
                }
            }
        }
        modificators_.list = std::move(built);
        return *modificators_.list;
    }
    bool IsBuilt() const { return modificators_.list.has_value(); }

private:
    // The built list, which no copy takes over.
    struct BuiltList {
        BuiltList() = default;
        BuiltList(const BuiltList&) {}
        BuiltList& operator=(const BuiltList&) { return *this; }
        std::optional<Modificators> list;
    };
    mutable BuiltList modificators_;
};
BOOST_DESCRIBE_STRUCT(ModificatorsWeaponInfo, (), (defaultModificatorTypes, additionalModificator))

}  // namespace Combat
