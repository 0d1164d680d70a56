#pragma once
// OverheatWeaponComponent: a weapon that overheats after a number of
// attacks. Each fire of the weapon uses one of the attacks left; at none
// left it overheats: the weapon's attack component (the holder's while it
// is held; the weapon's own, so that an unequip during a weapon change
// lifts the blocker where it was put) gets this component as a shoot
// blocker, the weapon's overheated flag is set (OnOverheated), the
// holder's fire-area visual hides and the notification manager queues
// overheatText in overheatTextColor (each channel clamped to 0..1) at the component's position,
// of type Overheat. After overheatDelays.minValue seconds the blocker goes,
// the weapon comes back with attacksToOverheat.minValue attacks and cools:
// each whole second in which the holder is not attacking adds
// (attacks max - min) / (delays max - min) attacks, up to the maximum
// (time spent attacking does not count and does not restart the second).
// The third material of overheatRenderer takes overheatGradient at the
// displayed heat, which follows the heat target by min(dt, 1) a frame;
// renderers with fewer than three materials do not glow.
//
// Holstering: UnEquip stores in the weapon's item the time and how far
// into an overheat the weapon was (UnEquipTime, CoolDownFactor) and lifts
// the blocker; Equip replays the time away, measured by
// FyrnDateTime::ElapsedSeconds (a clock set back counts 0): still
// overheated, partly cooled, or full. A weapon still flagged overheated
// replays its overheat even with a factor of 0 (holstered in the frame it
// overheated), so a quick holster change never clears the heat.
//
// Ranges that would divide by nothing: a minimum above its maximum reads
// as equal bounds (the minimum, one warning). Without a cooling range
// (equal delay bounds) a finished overheat refills to the maximum at once.
// A maximum of attacks of 0 or less switches the component off (one
// warning): it neither counts fires nor updates.
//
// Remote overriding (OverheatWeaponOverridingData): the ranges are
// replaced whatever their values, the gradient only when asked.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "combat/model/i_weapon_overridable_component.hpp"
#include "combat/weapon_base_component.hpp"
#include "core/custom_types/min_max_type.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color32.hpp"
#include "platform/util/gradient.hpp"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Behaviour {
class FindNearestUnitComponent;
}

namespace Level {
class InGameNotificationManager;
}

namespace Combat {

class OverheatWeaponComponent : public WeaponBaseComponent,
                                public IWeaponOverridingDataOwner,
                                public Core::IUpdate,
                                public Engine::DI::IInjectable {
public:
    enum class OverheatState : int { None = 0, Overheat = 1, Cooldown = 2 };

    Engine::Color overheatTextColor{1, 0, 0, 1};
    std::string overheatText = "Overheat";
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue attacksToOverheat;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue overheatDelays;
    Engine::Gradient overheatGradient;
    Engine::Ref<Engine::Renderer> overheatRenderer;

    ~OverheatWeaponComponent() override;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(Level::InGameNotificationManager* manager);

    void Initialize(Weapon* weapon) override;
    void Dispose() override;
    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;
    std::type_index OverridingDataType() const override;
    bool AcceptsOverridingData(const IWeaponOverridingData& record) const override;
    void TryApplyOverridingData(const IWeaponOverridingData* data) override;
    std::shared_ptr<IWeaponOverridingData> GetCurrentOverridingData(Units::UnitType unitType) const override;
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    void OnDestroy() override;

    float CurrentAttacksCount() const { return currentAttacksCount; }
    float RednessFactor() const { return rednessFactor; }
    OverheatState State() const { return overheatState; }
    // Off: the attack maximum is 0 or less.
    bool IsSwitchedOff() const { return isSwitchedOff; }

    BOOST_DESCRIBE_CLASS(OverheatWeaponComponent, (WeaponBaseComponent),
                         (overheatTextColor, overheatText, attacksToOverheat, overheatDelays, overheatGradient,
                          overheatRenderer),
                         (), ())

private:
    void Weapon_OnFired();
    void OnOverheatCompleted();
    void EnableFireVisual(bool isEnabled);
    Engine::Color ClampedTextColor() const;
    void ClearOverheat(float attacks);
    void CheckRanges();
    float CoolingRange() const { return overheatDelays.maxValue - overheatDelays.minValue; }
    void RemoveBlocker();

    Engine::Ref<::Behaviour::FindNearestUnitComponent> findNearestUnitComponent;
    Engine::Ref<Level::InGameNotificationManager> notificationManager;
    bool isInjected = false;
    float currentAttacksCount = 0;
    float cooldownTime = 0;
    float overheatTime = 0;
    float rednessFactor = 0;
    float rednessMaxValue = 0;
    float rednessValue = 0;
    OverheatState overheatState = OverheatState::Cooldown;
    bool isSwitchedOff = false;
    bool isUpdating = false;
    bool warnedRanges = false;
    std::vector<Engine::Material*> materials_;
    Engine::Subscription fired_;
};

}  // namespace Combat
