/*
 * Lets a weapon's looks follow its events, without dealing damage or changing its state. Each
 * component subscribes to the weapon, its attack or its holder, and its handler writes to a
 * muzzle, animator, model, layer changer or mesh. Subscriptions to the weapon run from Initialize
 * to Dispose, those tied to being held from Equip to UnEquip. Handlers capture a plain pointer to
 * their component, so these pairs must stay matched.
 */
#include "combat/weapon_components/weapon_visual_components.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/extensions/vector_extensions.hpp"
#include "level/layer_changer.hpp"
#include "platform/log/log.hpp"
#include "platform/util/random.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_unit.hpp"
#include "units/main_character.hpp"

namespace Combat {
namespace {

// Hashed at compile time, so setting the flag costs no string work at each event.
constexpr int kIsShootingHash = Engine::Animator::StringToHash(AnimationWeaponComponent::ANIMATOR_IS_SHOOTING_NAME);

// Drops the height and scales the rest to length 1: (3, 7, 4) becomes (0.6, 0, 0.8). A vector that
// is almost vertical gives zero instead of a division by nearly nothing.
glm::vec3 FlatNormalized(glm::vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

BaseAttackComponent* AttackOf(const Weapon* weapon) {
    return weapon != nullptr ? weapon->attackComponent.Get() : nullptr;
}

}  // namespace

// Shells.

void BulletVisualWeaponComponent::Initialize(Weapon* value) {
    WeaponBaseComponent::Initialize(value);
    fired_.Reset();
    if (value != nullptr) fired_ = value->OnFired.Subscribe([this](Weapon*) { Weapon_OnFired(); });
}

void BulletVisualWeaponComponent::Dispose() { fired_.Reset(); }

// The target counts only when there is also a muzzle to measure from. With the target along +x and
// an angle of 0 the shell leaves along -x. A target straight above the muzzle gives a zero
// direction, which turning leaves at zero.
glm::vec3 BulletVisualWeaponComponent::FireDirection(float angle) const {
    glm::vec3 direction;
    const BaseAttackComponent* attack = AttackOf(weapon.Get());
    const Units::BaseObject* target = attack != nullptr ? attack->CharacterToShoot() : nullptr;
    const Weapons::BulletController* muzzle = bulletController.Get();
    if (target != nullptr && muzzle != nullptr)
        direction = FlatNormalized(target->Position() - muzzle->transform()->position());
    else
        direction = FlatNormalized(transform()->forward());
    return FyrnCommon::Extensions::Vector3Extensions::RotatePointByYAxis(-direction, glm::radians(angle));
}

void BulletVisualWeaponComponent::Weapon_OnFired() {
    Weapons::BulletController* muzzle = bulletController.Get();
    if (muzzle == nullptr) return;
    // The random number is the position on the curve, and the curve's value there is the angle in
    // degrees. The curve thus sets both the width and the spread of the scatter.
    const float angle = scatterCurve.Evaluate(Engine::Random::Range(-1.0f, 1.0f));
    Units::DamageableInfo record;
    record.owner = Engine::Ref<Units::BaseObject>(shooter.Get());
    muzzle->Fire(FireDirection(angle), record, bulletRange, nullptr);
}

// The shooting flag.

void AnimationWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    enemyNear_.Reset();
    blocked_.Reset();
    if (unit != nullptr)
        enemyNear_ = unit->OnAnyEnemyNear.Subscribe([this](bool isNear) {
            const BaseAttackComponent* attack = AttackOf(weapon.Get());
            // A weapon without an attack component counts as not blocked, so nearness alone
            // decides.
            SetShooting(isNear && (attack == nullptr || !attack->IsShootBlocked()));
        });
    if (BaseAttackComponent* attack = AttackOf(weapon.Get()))
        blocked_ = attack->OnShootingBlocked.Subscribe([this](bool isBlocked) {
            const Units::BaseUnit* holder = shooter.Get();
            // The end of a block does not raise the flag by itself: without a holder that has a
            // unit in target it stays false.
            SetShooting(!isBlocked && holder != nullptr && holder->IsAnyUnitInTarget());
        });
}

void AnimationWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    enemyNear_.Reset();
    blocked_.Reset();
}

void AnimationWeaponComponent::SetShooting(bool value) {
    if (Engine::Animator* a = animator.Get()) a->SetBool(kIsShootingHash, value);
}

// The hidden model.

void HideModelWeaponComponent::Initialize(Weapon* value) {
    WeaponBaseComponent::Initialize(value);
    shot_.Reset();
    if (value != nullptr)
        shot_ = value->OnShot.Subscribe([this](Weapon*, bool) {
            // The option is read at the event and not when subscribing, so a change to it takes
            // effect from the next shot.
            if (shouldHideAfterFire) Show(false);
        });
}

void HideModelWeaponComponent::Dispose() { shot_.Reset(); }

void HideModelWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    // Shown regardless of the option, which brings back a model that was hidden by a shot and put
    // away before the attack animation ended.
    Show(true);
    attackExited_.Reset();
    if (Units::AnimationUnitComponent* animation = unit != nullptr ? unit->GetAnimationUnitComponent() : nullptr)
        attackExited_ = animation->OnAttackStateExited.Subscribe([this](Units::AnimationAttackType) {
            if (shouldHideAfterFire) Show(true);
        });
}

void HideModelWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    attackExited_.Reset();
}

void HideModelWeaponComponent::Show(bool isShown) {
    if (Engine::GameObject* shown = model.Get()) shown->SetActive(isShown);
}

// The renderers' layers.

Level::LayerChanger* LayerChangerWeaponComponent::Changer() {
    Engine::Behaviour* changer = layerChanger.Get();
    if (changer == nullptr) return nullptr;
    auto* layers = dynamic_cast<Level::LayerChanger*>(changer);
    // The error is logged once per component, since this runs at every Equip and UnEquip. An unset
    // changer returns earlier and logs nothing.
    if (layers == nullptr && !reportedBadChanger) {
        reportedBadChanger = true;
        Engine::Log::Error("LayerChangerWeaponComponent of " + Engine::Log::Printable(gameObject()->name()) +
                           ": its layer changer is no layer changer");
    }
    return layers;
}

void LayerChangerWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    Level::LayerChanger* layers = Changer();
    if (layers == nullptr || unit == nullptr) return;
    // A second Equip without an UnEquip between first toggles back, so the new change starts from
    // the original layers. Without this, the main character's toggle after another holder would
    // undo that holder's change instead of setting the player's layer.
    if (isChanged) layers->ChangeLayers();
    if (dynamic_cast<Units::MainCharacter*>(unit) != nullptr)
        layers->ChangeLayers();
    else
        layers->ChangeLayers(unit->gameObject()->layer());
    isChanged = true;
}

void LayerChangerWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    Level::LayerChanger* layers = Changer();
    // The call is a toggle, so without the isChanged test an UnEquip with no Equip before it would
    // change the layers instead of restoring them.
    if (layers == nullptr || !isChanged) return;
    layers->ChangeLayers();
    isChanged = false;
}

// The wear shape.

void WeaponShapeComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    fired_.Reset();
    // Subscribing does not update the mesh: the shape stays as it was until the next fired event
    // or an outside call of UpdateShape.
    if (BaseAttackComponent* attack = AttackOf(weapon.Get()))
        fired_ = attack->OnFiredEvent.Subscribe([this](float, int) { UpdateShape(); });
}

void WeaponShapeComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    fired_.Reset();
}

void WeaponShapeComponent::UpdateShape() {
    Engine::SkinnedMeshRenderer* renderer = meshRenderer.Get();
    const BaseAttackComponent* attack = AttackOf(weapon.Get());
    if (renderer == nullptr || attack == nullptr) return;
    // A durability of 0.75 gives a wear of 0.25 and, with the default linear curve, a weight of
    // 25. A durability above 1 would give a negative wear and is held at 0.
    const float wear = std::clamp(1.0f - attack->GetDurability(), 0.0f, 1.0f);
    renderer->SetBlendShapeWeight(0, shapeCurve.Evaluate(wear) * BLEND_SHAPE_COEFFICIENT);
}

}  // namespace Combat
