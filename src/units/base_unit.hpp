#pragma once
// BaseUnit: every unit that moves, turns and attacks. It holds the speed and
// rotation settings, turns the unit toward its look direction, tracks how
// fast the unit turns, carries the attack and weapon events that weapons
// and animation exchange, and accepts overriding data.
//
// Updates: registered for the physics-step and after-frame calls of the
// update loop while enabled; both are skipped while the loop is locked.
//
// Turning toward the look direction, while no rotation blocker is held and
// the look direction has changed since it was last reached:
//   rigidbody mode   (shouldRotateRigidbody, in the physics step) the body
//                    turns by spherical interpolation with factor
//                    rotationSpeed x step; the direction counts as reached
//                    when the target and the new rotation agree (|dot| >
//                    0.999999: a quaternion and its negation are one
//                    rotation, so the absolute value is compared);
//   transform mode   (after the frame) rotationTransform turns toward the
//                    look direction turned by bodyRotationAngle, less the
//                    animated body's own yaw; the direction never counts as
//                    reached in this mode.
// RotationDotProduct compares the facing with a lagging copy of it; the
// unit counts as turning fast while it is below 0.8. The copy starts at
// the unit's facing at each initialisation and respawn (a unit that has not
// turned is not turning fast).
#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/settings/bool_enum.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/events/event.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_object.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/model/interface_ref.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/model/vocabulary/animation_attack_type.hpp"
#include "units/model/vocabulary/combat_type.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Combat {
struct HitInfo;
}
namespace Level {
class UnitOverridesController;
}

namespace Units {

class DeathUnitComponent;
class IWeapon;

class BaseUnit : public BaseObject,
                 public Core::IFixedUpdate,
                 public Core::ILateUpdate,
                 public IBaseOverridableComponent<Character::Components::UnitOverridingData> {
public:
    static constexpr float THRESHOLD_TO_CHECK_IF_FAST_ROTATING = 0.8f;

    // Settings of the unit's template.
    float rotationSpeed = 10;
    Engine::Ref<Engine::Transform> rotationTransform;
    bool shouldRotateBody = true;
    float bodyRotationSpeed = 0;
    float bodyRotationAngle = 180;
    bool isNeedRotateOnNearUnitOnMovement = false;
    bool isNeedRotateOnNearUnitOnStaying = true;
    bool isNeedRotateOnNearUnitOnAttack = true;
    bool isNeedRotateOnNearUnitOnAim = true;
    float speed = 300;
    bool shouldInterruptAttackOnHit = true;
    bool shouldRotateRigidbody = true;
    Engine::Ref<Engine::Transform> animatedBodyTransform;
    CombatType combatType = CombatType::None;

    // Run-time state with plain access.
    float CurrentSpeedMultiplier = 1;
    bool IsBodyRotationEnabled = true;
    bool IsAttacking = false;
    AnimationAttackType CurrentAttackType = AnimationAttackType::None;
    // RotationDotProduct: in BaseObject, beside the flags an attack reads.
    bool IsNeedRotateOnNearUnit = false;

    // Events, raised only when they have subscribers.
    Engine::Event<IWeapon*, IWeapon*, AnimationType, bool> OnWeaponChanged;
    Engine::Event<AnimationAttackType> OnAttackStarted;
    Engine::Event<AnimationAttackType> OnAttackEnded;
    Engine::Event<> OnAttackChanged;
    Engine::Event<const glm::vec3&> OnMove;
    Engine::Event<> OnDropWeapon;
    Engine::Event<const std::vector<Combat::HitInfo>&> OnHit;
    Engine::Event<> OnAttackDamaged;

    ~BaseUnit() override;
    void OnDestroy() override;

    // Virtual operations added here, in slot order.
    void CustomLateUpdate(float deltaTime) override;
    using IBaseOverridableComponent<Character::Components::UnitOverridingData>::TryApplyOverridingData;
    void TryApplyOverridingData(const Character::Components::UnitOverridingData& overridingData) override;
    std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) override;
    using IBaseOverridableComponent<Character::Components::UnitOverridingData>::RefreshCurrentOverridingData;
    bool RefreshCurrentOverridingData(UnitType unitType, Character::Components::UnitOverridingData& record) override;
    void CustomFixedUpdate(float fixedDeltaTime) override;
    virtual void PlayAttackAnimation(AnimationAttackType attackType, float attackSpeed = 1,
                                     AnimationUnitComponent::AttackUpdated onAnimationUpdated = nullptr,
                                     AnimationUnitComponent::AttackEnded onAnimationEnded = nullptr,
                                     AnimationUnitComponent::AttackChanged onAnimationChanged = nullptr);
    virtual void SendDropEvent() { OnDropWeapon.Raise(); }

    // Overrides of the root.
    void SetLookDirection(const glm::vec3& value) override;
    void Respawn() override;
    void Initialize(Preset* enemyPreset = nullptr) override;
    void OnUnitToAttackChanged(BaseObject* unit) override;
    void OnUnitToAimChanged(BaseObject* unit) override;

    void OnEnable() override;
    void OnDisable() override;

    float Speed() const { return speed + additiveSpeed; }
    // A sender adds its speed once; a second call from it changes nothing.
    void AddSpeedWith(float addedSpeed, const void* sender);
    void RemoveSpeedWith(const void* sender);
    bool IsFastRotation() const { return RotationDotProduct < THRESHOLD_TO_CHECK_IF_FAST_ROTATING; }
    bool CheckIfRotationDotProductLess(float threshold) const { return RotationDotProduct < threshold; }
    bool IsLookDirectionChanged() const { return isLookDirectionChanged; }

    void SendAttackEndEvent(AnimationAttackType attackType);
    void SendAttackChangedEvent() { OnAttackChanged.Raise(); }
    void InvokerOnHit(const std::vector<Combat::HitInfo>& damageables) { OnHit.Raise(damageables); }
    void InvokerOnAttackDamaged() { OnAttackDamaged.Raise(); }
    void ChangeWeapon(IWeapon* oldWeapon, IWeapon* newWeapon, AnimationType changeState, bool isWithState);
    void HandleMove(const glm::vec3& moveDistance) { OnMove.Raise(moveDistance); }
    void SetIsNeedRotateOnNearUnitOnMovement(Core::BoolEnum value);
    // Turns rotationTransform toward `direction` turned by
    // bodyRotationAngle: at once when isInstance, else one interpolated
    // step of this frame.
    void SetBodyRotation(const glm::vec3& direction, bool isInstance = false);
    // Makes the overrides controller for this unit and list (or hands the
    // list to the one it has, when that one takes it) and applies the
    // overrides (enemy presets, before the runtime components are made).
    void ApplyOverrides(const std::vector<std::shared_ptr<IOverridingData>>& overridingDataList);
    // The end of the dead body's hiding: the overrides are reverted (the
    // unit's own settings and its components return to their values before
    // the overrides; the runtime components are disposed). The unit hears
    // its death component's OnEndHide for it (from its initialisation on).
    void OnBodyHidden();

    float RotationSpeed() const { return rotationSpeed; }
    void SetRotationSpeed(float value) { rotationSpeed = value; }
    Engine::Transform* RotationTransform() const { return rotationTransform.Get(); }
    bool ShouldInterruptAttackOnHit() const { return shouldInterruptAttackOnHit; }
    CombatType GetCombatType() const { return combatType; }
    Level::UnitOverridesController* OverridesController() const { return overridesController.get(); }
    // The unit components that are overridable, in the order of
    // UnitComponents(), each cast once: built on the first call and again
    // whenever UnitComponents() gives another list. A component destroyed
    // since reads as none.
    const std::vector<InterfaceRef<IOverridableComponent>>& OverridableComponents();
    // Changes each time OverridableComponents() is built anew.
    std::uint64_t OverridableComponentsVersion() const { return overridableComponentsVersion; }

    BOOST_DESCRIBE_CLASS(BaseUnit, (BaseObject),
                         (rotationSpeed, rotationTransform, shouldRotateBody, bodyRotationSpeed, bodyRotationAngle,
                          isNeedRotateOnNearUnitOnMovement, isNeedRotateOnNearUnitOnStaying,
                          isNeedRotateOnNearUnitOnAttack, isNeedRotateOnNearUnitOnAim, speed,
                          shouldInterruptAttackOnHit, shouldRotateRigidbody, animatedBodyTransform, combatType),
                         (), ())

protected:
    BaseUnit();

    void OnDeathEndHide(DeathUnitComponent* death);
    void ForgetDeathComponent();

    // One turning step toward the look direction (see above).
    void RotateToLookDirection(float step);
    void UpdateDirectionToTarget();
    void UpdateRotationDotProduct(float step);
    glm::quat CurrentRotation() const;
    void SetCurrentRotation(const glm::quat& rotation);

    std::unique_ptr<Level::UnitOverridesController> overridesController;
    Engine::Ref<DeathUnitComponent> deathUnitComponent;
    bool isLookDirectionChanged = false;
    glm::quat rotationTransformStartLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::map<const void*, float> additiveSpeedByUnits;
    float additiveSpeed = 0;

private:
    std::vector<InterfaceRef<IOverridableComponent>> overridableComponents;
    // The list of UnitComponents() they were cast from.
    const void* overridableSource = nullptr;
    std::size_t overridableSourceSize = 0;
    std::uint64_t overridableComponentsVersion = 0;
};

}  // namespace Units
