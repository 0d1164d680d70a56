#pragma once
// StickBreakingPartsWeaponComponent: a weapon that carries the body part it
// tore off. The death applier breaks the part off a unit the weapon kills
// (one of BonesToBreakOnStick when the death preset names none), frees it
// from the skeleton and hands it over with StickPart, only while no part
// is held.
//
// StickPart: the part's effects stop at once, its body turns kinematic and
// it goes under connectPoint; it then moves in connectPoint's space so that
// the centre of its mesh bounds lands on the connect point (a local move
// over movePartToConnectPoint's duration), is held for stickHoldTime
// seconds and released. Releasing (on time, at unequip, at the weapon's
// OnDrop or OnDestroyed; a part still held when this object itself goes
// goes with it) detaches the part in world space and lets its
// body fall; delayBeforeHide seconds later its ragdoll goes off, it moves
// by hideOffset in world space over hideAnimationInfo's duration and goes
// back to its object pool. Each step is linked to the object it runs on,
// so a destroyed weapon or part stops its own steps.
//
// The timing and the hide offset come from StickBreakingPartsToWeaponConfig
// at Initialize, as does the bone list unless shouldOverrideBonesToBreak.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "combat/weapon_base_component.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/tween.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "units/body_part_bone.hpp"
#include "units/model/i_killing_object.hpp"

namespace Combat {

class StickBreakingPartsWeaponComponent : public WeaponBaseComponent, public Units::IStickBodyBreakingPartObject {
public:
    Engine::Ref<Engine::Transform> connectPoint;
    bool shouldOverrideBonesToBreak = false;
    std::vector<Units::SkeletonBoneType> bonesToBreakOnStick;

    // Taken from the settings asset at Initialize.
    UI::TweenAnimationInfo movePartToConnectPoint;
    float stickHoldTime = 0;
    float delayBeforeHide = 0;
    UI::TweenAnimationInfo hideAnimationInfo;
    glm::vec3 hideOffset{0.0f, -1.0f, 0.0f};

    ~StickBreakingPartsWeaponComponent() override;

    void Initialize(Weapon* weapon) override;
    void UnEquip() override;
    bool IsPartSticked() const override { return static_cast<bool>(connectedBone); }
    const std::vector<Units::SkeletonBoneType>& BonesToBreakOnStick() const override { return currentBones; }
    void StickPart(Units::BodyPartBone* part) override;

    // The part held now, or none.
    Units::BodyPartBone* StickedPart() const { return connectedBone.Get(); }
    // Lets the held part fall and hides it; nothing without one.
    void TryReleaseBone();

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(StickBreakingPartsWeaponComponent, (WeaponBaseComponent),
                         (connectPoint, shouldOverrideBonesToBreak, bonesToBreakOnStick), (), ())

private:
    void HideBone(Units::BodyPartBone* part);
    void KillHoldSteps();

    Engine::Ref<Units::BodyPartBone> connectedBone;
    std::vector<Units::SkeletonBoneType> currentBones;
    Engine::TweenPtr moveTween;
    Engine::TweenPtr holdCall;
    Engine::Subscription dropped_;
    Engine::Subscription destroyed_;
};

}  // namespace Combat
