#pragma once
// The electric chain. Every electric hit on a unit (the carrier) starts a
// chain of its own (ElectricityAttackController), which shocks the carrier
// at once and then, while it runs (maxDuration of accumulated update time),
// jumps to nearby living units, each at most once per chain.
//
// A chain's update, in this order:
//   1. time up: it raises OnEnded (its handler takes it out at once);
//   2. else, a jump is due (currentTime >= nextDamageTime): a jump from the
//      unit shocked last when that unit still lives, then, in any case, one
//      from the carrier;
//   3. always: currentTime += deltaTime.
// A jump from X: the colliders within radius of X on the hit's layers (at
// most 10, into one buffer all chains share), kept when their rigid body's
// object is not yet shocked and carries a living electric receiver; the
// nearest is shocked (the earlier on equal distance). Without a candidate
// nothing moves, so the chain tries again next update. Every shock pushes
// the next jump back by delayToHitNext.
//
// The chain holds its units by handle: a unit destroyed mid-chain is never
// touched. A shock may kill the carrier, which ends every chain of its
// handler from within the chain's own update.
//
// The handler (ElectricModificatorHandlerWithInfo) lives on the carrier
// until its last chain ends or the carrier dies (death blend and death
// effect, every chain ended). A shock deals ceil(damage.random × multiplier)
// with the handler as killing object and plays the hit effect at the
// target's effect point.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/model/modificator_config.hpp"
#include "combat/modificators/modificator_visual_datas.hpp"
#include "combat/modificators/weapon_modificator_handler.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/destruction_watch.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/interface_ref.hpp"

namespace Engine {
class Collider;
}

namespace Combat {

class ElectricityAttackController;

class IElectricShockDealer {
public:
    virtual ~IElectricShockDealer() = default;
    virtual void DealDamage(Units::IElectricityDamageable* target, float multiplier) = 0;
};

struct ElectricityAttackTargetsInfo {
    Engine::GameObject* sceneObject = nullptr;
    Units::IElectricityDamageable* damageable = nullptr;
};

class ElectricityAttackController : public Core::IUpdate {
public:
    static constexpr int kHitCollidersCount = 10;

    Engine::Event<ElectricityAttackController*> OnEnded;

    // Shocks the first target at once.
    ElectricityAttackController(Units::IElectricityDamageable* firstDamageable, Engine::GameObject* firstObject,
                                const ElectricModificatorConfig& config, int layerMask, float damageMultiplier,
                                IElectricShockDealer* doDamage);
    ~ElectricityAttackController() override;
    ElectricityAttackController(const ElectricityAttackController&) = delete;
    ElectricityAttackController& operator=(const ElectricityAttackController&) = delete;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }
    void Dispose();

    float LeftDuration() const { return config.maxDuration - currentTime; }
    float LeftDurationFactor() const { return config.maxDuration > 0 ? LeftDuration() / config.maxDuration : 0; }
    float MaxDuration() const { return config.maxDuration; }
    std::string GetDebugInfo() const;
    int ShockedCount() const { return static_cast<int>(alreadyDamaged.size()); }

private:
    static std::array<Engine::Collider*, kHitCollidersCount>& HitColliders();

    void ApplyDamage(Units::IElectricityDamageable* damageable, Engine::GameObject* sceneObject);
    // False when the chain was destroyed meanwhile.
    bool ApplyDamageToNearest(Engine::GameObject* from);
    bool IsDamaged(const Engine::GameObject* object) const;

    std::vector<ElectricityAttackTargetsInfo> closestTargets;
    float damageMultiplier = 1;
    const ElectricModificatorConfig& config;
    IElectricShockDealer* doDamage;
    Units::InterfaceRef<Units::IElectricityDamageable> firstDamageable;
    Engine::Ref<Engine::GameObject> firstDamageableObject;
    int layerMask = 0;
    Units::InterfaceRef<Units::IElectricityDamageable> lastDamageable;
    Engine::Ref<Engine::GameObject> lastDamageableObject;
    float currentTime = 0;
    float nextDamageTime = 0;
    // Instance ids of the objects shocked by this chain.
    std::vector<int> alreadyDamaged;
    bool registered_ = false;
    Engine::DestructionWatch watch_;
};

class ElectricModificatorHandlerWithInfo
    : public WeaponModificatorHandlerWithInfo<ElectricModificatorConfig, ElectricModificatorVisualData>,
      public IElectricShockDealer {
public:
    ElectricModificatorHandlerWithInfo(Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter,
                                       float damageMultiplyFactor, const ElectricModificatorConfig& config,
                                       std::shared_ptr<ElectricModificatorVisualData> visualData,
                                       Units::IElectricityDamageable* electricityDamageable);
    ~ElectricModificatorHandlerWithInfo() override;

    Units::ModificatorType ModificatorType() const override { return Units::ModificatorType::Electric; }
    bool ShouldPlayDefaultHitEffect() const override { return true; }
    void ApplyModificator(const ApplyModificatorData& data) override;
    void UnitKilled() override;
    float GetMaxLostDurationFactor() const override;
    std::optional<Units::DamageableInfo> LastDamageableInfo() const override { return lastDamageableInfo; }
    std::optional<Units::DamageableInfo> GetDamageableInfoForDeathNotification(
        Units::BaseObject* shooter, const ApplyModificatorData& data) override;
    std::string GetDebugInfo() const override;
    void Dispose() override;

    void DealDamage(Units::IElectricityDamageable* target, float multiplier) override;
    int ChainsCount() const { return static_cast<int>(currentElectricityAttackControllers.size()); }
    const ElectricityAttackController* Chain(int index) const {
        return currentElectricityAttackControllers[static_cast<std::size_t>(index)].get();
    }

private:
    void OnChainEnded(ElectricityAttackController* chain);

    std::vector<std::unique_ptr<ElectricityAttackController>> currentElectricityAttackControllers;
    Units::InterfaceRef<Units::IElectricityDamageable> electricityDamageable;
    std::optional<Units::DamageableInfo> lastDamageableInfo;
    int endedCount_ = 0;
    Engine::DestructionWatch watch_;
};

}  // namespace Combat
