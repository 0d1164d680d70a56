#pragma once
// UnitComponent<TModel>: the base of every unit component. The unit root
// (BaseObject) drives its components through one lifecycle, in ascending
// Priority (the model sorts its list when its object is created; equal
// priorities come in no defined order):
//
//   Initialize(model)   once per scene object: attaches the model; alive
//   UnitSpawned()       after each initialisation or respawn
//   Kill(killer, hit)   not alive
//   Respawn()           alive again
//
// An override calls the base operation so that IsAlive and IsInitialized
// stay right. The unit never calls Dispose on its unit components: a
// component that holds subscriptions or update registrations releases them
// itself when its object is disabled or destroyed.
//
// Priorities: 50 by default; the body-part breaking component 0, the unit
// weapon component 1 and health 45.
#include <string>

#include "core/object_model/model.hpp"
#include "units/model/damageable_info.hpp"

namespace Units {

template <class TModel>
class UnitComponent : public ObjectModel::Component<TModel> {
public:
    using ObjectModel::Component<TModel>::Initialize;

    bool IsInitialized() const { return isInitialized; }
    // True after Initialize and Respawn, false after Kill.
    bool IsAlive() const { return isAlive_; }

    void Initialize(TModel* model) override {
        ObjectModel::Component<TModel>::Initialize(model);
        isAlive_ = true;
        isInitialized = true;
    }
    virtual void UnitSpawned() {}
    virtual void Respawn() { isAlive_ = true; }
    // The hit record is a copy for this component.
    virtual void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
        (void)killerName;
        (void)killedAttackInfo;
        isAlive_ = false;
    }
    // The editor validation hook.
    virtual void OnValidate() {}

protected:
    bool isInitialized = false;

private:
    bool isAlive_ = false;
};

}  // namespace Units
