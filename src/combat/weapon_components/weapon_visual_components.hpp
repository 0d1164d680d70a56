#pragma once
// The weapon components that only show things:
//
// BulletVisualWeaponComponent: at every fired event of the weapon a
// damageless bullet (a record empty but for its owner, no callback) leaves
// bulletController opposite to the horizontal direction to the attack's
// target (else the component's forward), turned by scatterCurve at a
// uniform random value in [-1, 1] degrees: shells thrown out of the gun.
//
// AnimationWeaponComponent: the animator's bool "IsShooting" follows the
// holder's enemies-near state while nothing blocks shooting, and the
// attack's blocked state while the holder has a unit in target.
//
// HideModelWeaponComponent: `model` is shown at Equip; with
// shouldHideAfterFire it is hidden at every shot and shown again when the
// holder leaves its attack animation.
//
// LayerChangerWeaponComponent: while held, the weapon's renderers of its
// layer changer (a Level::LayerChanger) stand on the player's layer (the
// changer's toggle) for the main character, else on the holder's own layer;
// UnEquip toggles them back to the layers they had.
//
// WeaponShapeComponent: at every fired event of the attack, blend shape 0 of
// meshRenderer = shapeCurve(clamp(1 - durability, 0, 1)) x 100.
#include <boost/describe/class.hpp>

#include "combat/attacks/bullet_controller.hpp"
#include "combat/weapon_base_component.hpp"
#include "platform/animation/animator.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/tween/animation_curve.hpp"

namespace Level {
class LayerChanger;
}

namespace Combat {

class BulletVisualWeaponComponent : public WeaponBaseComponent {
public:
    float bulletRange = 0;
    Engine::AnimationCurve scatterCurve;
    Engine::Ref<Weapons::BulletController> bulletController;

    void Initialize(Weapon* weapon) override;
    void Dispose() override;
    // The direction the shell leaves along for a scatter of `angle` degrees.
    glm::vec3 FireDirection(float angle) const;

    BOOST_DESCRIBE_CLASS(BulletVisualWeaponComponent, (WeaponBaseComponent),
                         (bulletRange, scatterCurve, bulletController), (), ())

private:
    void Weapon_OnFired();
    Engine::Subscription fired_;
};

class AnimationWeaponComponent : public WeaponBaseComponent {
public:
    static constexpr const char* ANIMATOR_IS_SHOOTING_NAME = "IsShooting";
    Engine::Ref<Engine::Animator> animator;

    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;

    BOOST_DESCRIBE_CLASS(AnimationWeaponComponent, (WeaponBaseComponent), (animator), (), ())

private:
    void SetShooting(bool value);
    Engine::Subscription enemyNear_;
    Engine::Subscription blocked_;
};

class HideModelWeaponComponent : public WeaponBaseComponent {
public:
    Engine::Ref<Engine::GameObject> model;
    bool shouldHideAfterFire = false;

    void Initialize(Weapon* weapon) override;
    void Dispose() override;
    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;

    BOOST_DESCRIBE_CLASS(HideModelWeaponComponent, (WeaponBaseComponent), (model, shouldHideAfterFire), (), ())

private:
    void Show(bool isShown);
    Engine::Subscription shot_;
    Engine::Subscription attackExited_;
};

class LayerChangerWeaponComponent : public WeaponBaseComponent {
public:
    Engine::Ref<Engine::Behaviour> layerChanger;

    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;

    BOOST_DESCRIBE_CLASS(LayerChangerWeaponComponent, (WeaponBaseComponent), (layerChanger), (), ())

private:
    Level::LayerChanger* Changer();
    bool reportedBadChanger = false;
    bool isChanged = false;
};

class WeaponShapeComponent : public WeaponBaseComponent {
public:
    static constexpr float BLEND_SHAPE_COEFFICIENT = 100;
    Engine::Ref<Engine::SkinnedMeshRenderer> meshRenderer;
    Engine::AnimationCurve shapeCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Equip(Units::BaseUnit* unit) override;
    void UnEquip() override;
    // Shows the wear of the attack's current durability.
    void UpdateShape();

    BOOST_DESCRIBE_CLASS(WeaponShapeComponent, (WeaponBaseComponent), (meshRenderer, shapeCurve), (), ())

private:
    Engine::Subscription fired_;
};

}  // namespace Combat
