#pragma once
// ModificatorsManager: the one place where weapon modificators meet units.
// For every damaging hit the attack component hands it each modificator of
// the weapon (TryAddModificatorOnUnit):
//   1. a modificator that does not apply to the hit stops here;
//   2. on a dead unit nothing takes effect: when the unit has no handler of
//      the kind and shows damage numbers, a throw-away handler gives the
//      number the modificator would have dealt;
//   3. a unit with a handler of the kind passes the hit to it (no new icon);
//   4. otherwise a new handler (none when the unit cannot carry the kind)
//      joins the unit's entry (made with the first handler, with its icon
//      controller and its watch on the unit's death, body hiding and
//      destruction), takes the hit, and gets its icon when it is still
//      there: a handler may end inside its first hit and leaves no icon.
// A handler that ends loses its icon and its place and is disposed; the
// last one takes the entry with it. At the unit's death every handler of
// the list at that moment hears UnitKilled (and UnitHidden without a hide
// effect), also those that end meanwhile; then, unless modificator damage
// killed it, the last damage of each handler shows as a number. The hiding
// of the body tells every handler UnitHidden. A unit destroyed while it
// carries handlers has them disposed and its entry dropped.
//
// Units are keyed by handle (their instance id with a reference that reads
// as none once destroyed). Handlers that end while the manager is walking
// or calling them are kept until the walk is over, so every call reaches a
// live object.
//
// Per-type damage multipliers: the product of the registered sources (1
// without), read when a handler is made. ClearAllModificators (every new
// scene load) disposes every handler, icon and watch at once; the
// multipliers survive it, only DisposeStatic (start-up) drops them.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/model/apply_modificator_data.hpp"
#include "combat/model/weapon_modificator.hpp"
#include "combat/modificators/modificator_on_unit_view_controller.hpp"
#include "combat/modificators/weapon_modificator_handler.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Units {
class BaseObject;
class DeathUnitComponent;
}  // namespace Units

namespace Combat {

struct AppliedOnUnitModificatorsInfo {
    Engine::Ref<Units::BaseObject> unit;
    std::unique_ptr<ModificatorOnUnitViewController> modificatorOnUnitViewController;
    std::vector<std::unique_ptr<WeaponModificatorHandler>> weaponModificatorsHandlers;
    bool isUnitHasHideEffect = false;
    Engine::Ref<Units::DeathUnitComponent> deathComponent;
    Engine::Subscription killedSubscription;
    Engine::Subscription hiddenSubscription;
    Engine::Subscription destroyedSubscription;
};

class ModificatorsManager {
public:
    static constexpr const char* kSceneLoadingSource = "ModificatorsManager";

    ModificatorsManager();
    ~ModificatorsManager();
    ModificatorsManager(const ModificatorsManager&) = delete;
    ModificatorsManager& operator=(const ModificatorsManager&) = delete;

    // The one manager, made on first use.
    static ModificatorsManager& Instance();
    static bool IsInstanceExist();
    // Disposes and forgets the manager (with its multipliers).
    static void DisposeStatic();

    // Forgets every unit without disposing handlers; stops following scene
    // loads.
    void Dispose();
    void TryAddModificatorOnUnit(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter,
                                 const WeaponModificator& modificator, const ApplyModificatorData& data);
    void ClearAllModificators();
    void AddDamageMultiplier(Units::ModificatorType type, const std::string& source, float multiplier);
    void RemoveDamageMultiplier(Units::ModificatorType type, const std::string& source);
    float GetDamageMultiplier(Units::ModificatorType type) const;
    // Per unit with handlers: each handler's kind, "\n", its debug text, "\n".
    std::vector<std::pair<Engine::Ref<Units::BaseObject>, std::string>> GetDebugModificatorInfo() const;

    // Inspection.
    int UnitsCount() const { return static_cast<int>(modificatorsOnUnits.size()); }
    const AppliedOnUnitModificatorsInfo* Find(const Units::BaseObject* unit) const;
    WeaponModificatorHandler* FindHandler(const Units::BaseObject* unit, Units::ModificatorType type) const;

private:
    class Walk;

    AppliedOnUnitModificatorsInfo* FindEntry(const Units::BaseObject* unit);
    AppliedOnUnitModificatorsInfo& AddEntry(Units::BaseObject* unit);
    void AttachHandler(AppliedOnUnitModificatorsInfo& entry, std::unique_ptr<WeaponModificatorHandler> handler,
                       const ApplyModificatorData& data);
    void OnModificatorEnded(WeaponModificatorHandler* handler);
    void OnUnitKilled(int unitId);
    void OnEndHide(int unitId);
    void OnUnitDestroyed(int unitId);
    void Release(std::unique_ptr<WeaponModificatorHandler> handler);
    void RemoveEntry(std::map<int, AppliedOnUnitModificatorsInfo>::iterator entry);

    std::map<Units::ModificatorType, std::map<std::string, float>> damageMultiplierByModificatorType;
    std::map<int, AppliedOnUnitModificatorsInfo> modificatorsOnUnits;
    Engine::Subscription sceneLoading_;
    int walkDepth_ = 0;
    std::vector<std::unique_ptr<WeaponModificatorHandler>> released_;
};

}  // namespace Combat
