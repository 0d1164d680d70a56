/*
 * Owns the modificator handlers, grouped by the instance id of their unit, and routes hits and
 * unit events to them. A hit goes through TryAddModificatorOnUnit to a running or a new handler;
 * the unit's kill, hide and destruction events and the handler's own end event drive the rest of
 * its life. Calls into a handler can come back here and remove the very entry in use. Such
 * operations therefore open a Walk, which delays the destruction of ended handlers, and afterwards
 * look entries up again or go through handles.
 */
#include "combat/modificators/modificators_manager.hpp"

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/static_reset.hpp"
#include "units/base_object.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/death_unit_component.hpp"

namespace Combat {

namespace {

std::unique_ptr<ModificatorsManager>& Slot() {
    static std::unique_ptr<ModificatorsManager> instance;
    // The reset hook is registered once, on first use. It empties the slot but leaves the static
    // in place, so a later Instance() can fill it again.
    static const bool registered = [] {
        Engine::StaticReset::Register([] { Slot().reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

}  // namespace

// Keeps ended handlers alive until the outermost walk is over.
class ModificatorsManager::Walk {
public:
    // Walks nest: a hit opens depth 1, a kill inside it depth 2, the end of a handler inside that
    // depth 3. Ended handlers are destroyed when the count is back at 0.
    explicit Walk(ModificatorsManager& manager) : manager_(manager) { ++manager_.walkDepth_; }
    ~Walk() {
        if (--manager_.walkDepth_ == 0 && !manager_.released_.empty()) {
            // Moved to a local first, so destructors that reach the manager find released_ already
            // empty.
            std::vector<std::unique_ptr<WeaponModificatorHandler>> released = std::move(manager_.released_);
            manager_.released_.clear();
        }
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    ModificatorsManager& manager_;
};

ModificatorsManager::ModificatorsManager() {
    // The callback holds this, so the subscription must be reset before the manager goes, as both
    // the destructor and Dispose do.
    sceneLoading_ = Core::SceneLoader::OnNewSceneStartLoading().Subscribe([this](auto) { ClearAllModificators(); });
}

ModificatorsManager::~ModificatorsManager() {
    sceneLoading_.Reset();
    // Unlike Dispose, this disposes each remaining handler and its icons. After a Dispose the map
    // is empty and nothing is left to do.
    ClearAllModificators();
}

// Creates the manager on demand; ask IsInstanceExist first where none should be made.
ModificatorsManager& ModificatorsManager::Instance() {
    std::unique_ptr<ModificatorsManager>& slot = Slot();
    if (slot == nullptr) slot = std::make_unique<ModificatorsManager>();
    return *slot;
}

bool ModificatorsManager::IsInstanceExist() { return Slot() != nullptr; }

void ModificatorsManager::DisposeStatic() {
    std::unique_ptr<ModificatorsManager>& slot = Slot();
    if (slot == nullptr) return;
    slot->Dispose();
    slot.reset();
}

void ModificatorsManager::Dispose() {
    sceneLoading_.Reset();
    for (auto& [id, entry] : modificatorsOnUnits) {
        // Everything is unhooked before the map is cleared, so no unit or handler event arrives
        // while entries are being destroyed.
        entry.killedSubscription.Reset();
        entry.hiddenSubscription.Reset();
        entry.destroyedSubscription.Reset();
        for (auto& handler : entry.weaponModificatorsHandlers)
            handler->OnModificatorEnded.Remove(this, &ModificatorsManager::OnModificatorEnded);
    }
    // The handlers go without their Dispose; their own destructors still
    // take them out of the update loop.
    modificatorsOnUnits.clear();
}

// Multipliers.

void ModificatorsManager::AddDamageMultiplier(Units::ModificatorType type, const std::string& source,
                                              float multiplier) {
    // One value per source: setting the same source again replaces its factor instead of stacking
    // it.
    damageMultiplierByModificatorType[type][source] = multiplier;
}

void ModificatorsManager::RemoveDamageMultiplier(Units::ModificatorType type, const std::string& source) {
    auto table = damageMultiplierByModificatorType.find(type);
    if (table != damageMultiplierByModificatorType.end()) table->second.erase(source);
}

// Sources multiply: 1.5 and 2 give 3, and no source gives 1. The result is handed over when a
// handler is created and not on later hits, so a change does not reach a running handler through
// here.
float ModificatorsManager::GetDamageMultiplier(Units::ModificatorType type) const {
    float product = 1;
    auto table = damageMultiplierByModificatorType.find(type);
    if (table != damageMultiplierByModificatorType.end())
        for (const auto& [source, multiplier] : table->second) product *= multiplier;
    return product;
}

// Entries.

AppliedOnUnitModificatorsInfo* ModificatorsManager::FindEntry(const Units::BaseObject* unit) {
    if (unit == nullptr) return nullptr;
    auto it = modificatorsOnUnits.find(unit->GetInstanceID());
    // The handle is compared as well as the id, so an entry whose unit is gone counts as not
    // found.
    return it != modificatorsOnUnits.end() && it->second.unit.Get() == unit ? &it->second : nullptr;
}

const AppliedOnUnitModificatorsInfo* ModificatorsManager::Find(const Units::BaseObject* unit) const {
    // The cast is sound because FindEntry changes nothing.
    return const_cast<ModificatorsManager*>(this)->FindEntry(unit);
}

WeaponModificatorHandler* ModificatorsManager::FindHandler(const Units::BaseObject* unit,
                                                           Units::ModificatorType type) const {
    const AppliedOnUnitModificatorsInfo* entry = Find(unit);
    if (entry == nullptr) return nullptr;
    // The first match is the one: TryAddModificatorOnUnit creates a handler just when the unit has
    // none of that type.
    for (const auto& handler : entry->weaponModificatorsHandlers)
        if (handler->ModificatorType() == type) return handler.get();
    return nullptr;
}

AppliedOnUnitModificatorsInfo& ModificatorsManager::AddEntry(Units::BaseObject* unit) {
    // The callbacks below capture the id and not the entry, so an event that comes after the
    // entry's removal finds nothing and returns.
    const int id = unit->GetInstanceID();
    AppliedOnUnitModificatorsInfo& entry = modificatorsOnUnits[id];
    entry.unit = unit;
    entry.modificatorOnUnitViewController = std::make_unique<ModificatorOnUnitViewController>(unit);
    entry.killedSubscription =
        unit->OnUnitKilled.Subscribe([this, id](Units::BaseObject*, Units::BaseObject*) { OnUnitKilled(id); });
    if (Units::DeathUnitComponent* death = unit->GetUnitComponent<Units::DeathUnitComponent>()) {
        entry.deathComponent = death;
        // Tells OnUnitKilled that the hide event will come later. Without a death component it
        // calls UnitHidden itself.
        entry.isUnitHasHideEffect = true;
        entry.hiddenSubscription =
            death->OnEndHide.Subscribe([this, id](Units::DeathUnitComponent*) { OnEndHide(id); });
    }
    entry.destroyedSubscription =
        unit->OnUnitDestroyed.Subscribe([this, id](Units::BaseObject*) { OnUnitDestroyed(id); });
    return entry;
}

void ModificatorsManager::AttachHandler(AppliedOnUnitModificatorsInfo& entry,
                                        std::unique_ptr<WeaponModificatorHandler> handler,
                                        const ApplyModificatorData& data) {
    WeaponModificatorHandler* added = handler.get();
    // Copied because AddData may remove the entry, after which the reference must not be used.
    const Engine::Ref<Units::BaseObject> unit = entry.unit;
    // Subscribed and stored before the first hit, so an end raised within that hit finds the
    // handler in the list.
    added->OnModificatorEnded.Add(this, &ModificatorsManager::OnModificatorEnded);
    entry.weaponModificatorsHandlers.push_back(std::move(handler));
    added->AddData(data);
    // The handler may have ended (and its entry gone) inside its first hit.
    AppliedOnUnitModificatorsInfo* still = FindEntry(unit.Get());
    if (still == nullptr) return;
    for (const auto& handler : still->weaponModificatorsHandlers)
        if (handler.get() == added) {
            // The icon comes last, so a handler that ended in its first hit gets none. The
            // caller's Walk keeps such a handler allocated, so no new one can share its address in
            // the comparison above.
            still->modificatorOnUnitViewController->AddModificator(added);
            return;
        }
}

void ModificatorsManager::TryAddModificatorOnUnit(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter,
                                                  const WeaponModificator& modificator,
                                                  const ApplyModificatorData& data) {
    if (appliedOnUnit == nullptr || !modificator.CanApplyModificatorByData(data)) return;
    const Walk walk(*this);
    const Units::ModificatorType type = modificator.Type();
    // A dead unit gets no running handler. Unless it already has one of this type, a temporary
    // handler supplies the record for the notification and is disposed at once.
    if (!appliedOnUnit->IsAlive) {
        if (FindHandler(appliedOnUnit, type) != nullptr) return;
        auto* notification = appliedOnUnit->GetUnitComponent<Units::DamageNotificationUnitComponent>();
        if (notification == nullptr) return;
        std::unique_ptr<WeaponModificatorHandler> handler =
            modificator.TryCreateHandler(appliedOnUnit, shooter, GetDamageMultiplier(type));
        if (handler == nullptr) return;
        if (std::optional<Units::DamageableInfo> record =
                handler->GetDamageableInfoForDeathNotification(appliedOnUnit, data))
            notification->RegisterNotification(*record);
        handler->Dispose();
        return;
    }
    if (AppliedOnUnitModificatorsInfo* entry = FindEntry(appliedOnUnit)) {
        if (WeaponModificatorHandler* existing = FindHandler(appliedOnUnit, type)) {
            // A running handler receives just the hit's data; the shooter and modificator of this
            // hit are not passed on.
            existing->AddData(data);
            return;
        }
        std::unique_ptr<WeaponModificatorHandler> handler =
            modificator.TryCreateHandler(appliedOnUnit, shooter, GetDamageMultiplier(type));
        if (handler == nullptr) return;
        AttachHandler(*entry, std::move(handler), data);
        return;
    }
    std::unique_ptr<WeaponModificatorHandler> handler =
        modificator.TryCreateHandler(appliedOnUnit, shooter, GetDamageMultiplier(type));
    // Tested before AddEntry, so a unit for which no handler is made leaves no empty entry behind.
    if (handler == nullptr) return;
    AttachHandler(AddEntry(appliedOnUnit), std::move(handler), data);
}

// Disposal is immediate, destruction is not: inside a walk the handler is parked in released_,
// otherwise it goes when this call returns.
void ModificatorsManager::Release(std::unique_ptr<WeaponModificatorHandler> handler) {
    handler->Dispose();
    if (walkDepth_ > 0) released_.push_back(std::move(handler));
}

// The iterator is invalid afterwards, as is any reference into the entry.
void ModificatorsManager::RemoveEntry(std::map<int, AppliedOnUnitModificatorsInfo>::iterator entry) {
    // Taken out of the map first: disposing the icons calls out.
    AppliedOnUnitModificatorsInfo taken = std::move(entry->second);
    modificatorsOnUnits.erase(entry);
    taken.killedSubscription.Reset();
    taken.hiddenSubscription.Reset();
    taken.destroyedSubscription.Reset();
    // The icons go before the handlers, because the view controller holds plain pointers to them.
    if (taken.modificatorOnUnitViewController != nullptr) taken.modificatorOnUnitViewController->Dispose();
    for (auto& handler : taken.weaponModificatorsHandlers) {
        // Unsubscribed before Release, so an end raised from the handler's Dispose would not come
        // back here.
        handler->OnModificatorEnded.Remove(this, &ModificatorsManager::OnModificatorEnded);
        Release(std::move(handler));
    }
}

// Called from within the handler's own raise. If no outer walk is open, the handler is destroyed
// when this method returns, so whoever raises the event must not touch the handler afterwards.
void ModificatorsManager::OnModificatorEnded(WeaponModificatorHandler* handler) {
    const Walk walk(*this);
    handler->OnModificatorEnded.Remove(this, &ModificatorsManager::OnModificatorEnded);
    // The event carries no unit, so all entries are searched for the handler.
    for (auto it = modificatorsOnUnits.begin(); it != modificatorsOnUnits.end(); ++it) {
        AppliedOnUnitModificatorsInfo& entry = it->second;
        auto& list = entry.weaponModificatorsHandlers;
        for (auto found = list.begin(); found != list.end(); ++found) {
            if (found->get() != handler) continue;
            entry.modificatorOnUnitViewController->RemoveModificator(handler);
            // Kept apart from the entry, since RemoveEntry below destroys the list and invalidates
            // it, entry and list alike.
            std::unique_ptr<WeaponModificatorHandler> taken = std::move(*found);
            list.erase(found);
            if (list.empty()) RemoveEntry(it);
            Release(std::move(taken));
            return;
        }
    }
}

void ModificatorsManager::OnUnitKilled(int unitId) {
    auto it = modificatorsOnUnits.find(unitId);
    if (it == modificatorsOnUnits.end()) return;
    const Walk walk(*this);
    // One kill is handled per entry.
    it->second.killedSubscription.Reset();
    const Engine::Ref<Units::BaseObject> unitRef = it->second.unit;
    const bool hasHideEffect = it->second.isUnitHasHideEffect;
    // What is needed later is copied out first: UnitKilled may end a handler, and the end of the
    // last one removes the entry and invalidates the iterator.
    std::vector<Engine::Ref<WeaponModificatorHandler>> handlers;
    handlers.reserve(it->second.weaponModificatorsHandlers.size());
    for (const auto& handler : it->second.weaponModificatorsHandlers) handlers.emplace_back(handler.get());
    for (const auto& ref : handlers) {
        if (WeaponModificatorHandler* handler = ref.Get()) handler->UnitKilled();
        if (!hasHideEffect)
            if (WeaponModificatorHandler* handler = ref.Get()) handler->UnitHidden();
    }
    Units::BaseObject* unit = unitRef.Get();
    if (unit == nullptr) return;
    auto* notification = unit->GetUnitComponent<Units::DamageNotificationUnitComponent>();
    if (notification == nullptr) return;
    // When a handler made the kill, no further records are added.
    if (dynamic_cast<WeaponModificatorHandler*>(unit->KillDamageableInfo.killingObject.Get()) != nullptr) return;
    for (const auto& ref : handlers)
        if (WeaponModificatorHandler* handler = ref.Get())
            if (std::optional<Units::DamageableInfo> last = handler->LastDamageableInfo())
                notification->RegisterNotification(*last);
}

void ModificatorsManager::OnEndHide(int unitId) {
    auto it = modificatorsOnUnits.find(unitId);
    if (it == modificatorsOnUnits.end()) return;
    const Walk walk(*this);
    it->second.hiddenSubscription.Reset();
    // Copied as handles because UnitHidden may end handlers and thereby remove the entry.
    std::vector<Engine::Ref<WeaponModificatorHandler>> handlers;
    for (const auto& handler : it->second.weaponModificatorsHandlers) handlers.emplace_back(handler.get());
    for (const auto& ref : handlers)
        if (WeaponModificatorHandler* handler = ref.Get()) handler->UnitHidden();
}

void ModificatorsManager::OnUnitDestroyed(int unitId) {
    auto it = modificatorsOnUnits.find(unitId);
    if (it == modificatorsOnUnits.end()) return;
    // Opened before the removal, so handlers whose methods may still be running are parked instead
    // of destroyed on the spot.
    const Walk walk(*this);
    RemoveEntry(it);
}

void ModificatorsManager::ClearAllModificators() {
    // The loop takes the first entry anew each time instead of iterating, since RemoveEntry calls
    // out and the map may change meanwhile.
    const Walk walk(*this);
    while (!modificatorsOnUnits.empty()) RemoveEntry(modificatorsOnUnits.begin());
}

std::vector<std::pair<Engine::Ref<Units::BaseObject>, std::string>> ModificatorsManager::GetDebugModificatorInfo()
    const {
    std::vector<std::pair<Engine::Ref<Units::BaseObject>, std::string>> infos;
    // Units are returned as handles, so the caller can tell when one has since been destroyed.
    for (const auto& [id, entry] : modificatorsOnUnits) {
        std::string text;
        for (const auto& handler : entry.weaponModificatorsHandlers)
            text += std::string(Engine::EnumName(handler->ModificatorType())) + "\n" + handler->GetDebugInfo() + "\n";
        infos.emplace_back(entry.unit, std::move(text));
    }
    return infos;
}

}  // namespace Combat
