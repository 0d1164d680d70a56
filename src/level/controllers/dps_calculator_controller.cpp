/*
 * Turns two event streams and the physics clock into a rate: shots of the followed weapon advance
 * hitsCount, hits on the enemy add to summaryDamage, and fixed steps add to summaryTime.
 * Initialize wires up the enemy and the window; a weapon pick then swaps the weapon and its shot
 * handler. A pick that finds a holster, and either damage edit, restarts the sums through
 * StartCalculatingDps. Enemy, window and weapon are held as Refs and tested again at each use.
 */
#include "level/controllers/dps_calculator_controller.hpp"

#include <cmath>
#include <map>
#include <vector>

#include "combat/base_attack_component.hpp"
#include "combat/modificators/modificators_manager.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/model/weapon_data.hpp"
#include "level/level.hpp"
#include "level/presets/enemy_preset.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/canvas.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/weapon_holster.hpp"
#include "units/weapon_holster_component.hpp"
#include "windows/dps_calculator_window.hpp"

namespace Level {

void DpsCalculatorController::Initialize(Level* owner, LevelSaver* saver) {
    BaseLevelController::Initialize(owner, saver);
    if (EnemyPreset* preset = testEnemy.Get()) {
        if (Units::Enemy* enemy = preset->ForceSpawn()) {
            // Only the health component is told to refuse damage. Hits are read from the separate
            // damageable component, which is what the measure listens to.
            if (auto* health = enemy->GetUnitComponent<Units::HealthUnitComponent>())
                health->SetCanReceiveDamage(false);
            if (auto* damageable = enemy->GetUnitComponent<Units::DamageableUnitComponent>()) {
                followedEnemy = damageable;
                damageable->OnHit.Add(this, &DpsCalculatorController::Enemy_OnHit);
            }
        }
    }
    UI::WindowManager* windows = UI::WindowManager::IsInstanceExist() ? UI::WindowManager::Instance() : nullptr;
    if (windows != nullptr) {
        // This runs before the DPS window is opened below, so a window opened here is not among
        // those hidden. The others are made invisible and inert rather than closed, and a window
        // without a canvas group is given one.
        for (const Engine::Ref<UI::BaseWindow>& open : windows->ActiveWindows()) {
            UI::BaseWindow* window = open.Get();
            if (window == nullptr || dynamic_cast<UI::GameWindow*>(window) != nullptr) continue;
            auto* group = window->GetComponent<Engine::UI::CanvasGroup>();
            if (group == nullptr) group = window->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
            group->alpha = 0;
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        if (!dpsCalculatorWindow) dpsCalculatorWindow = windows->ShowWindow<Windows::DpsCalculatorWindow>();
    }
    if (Windows::DpsCalculatorWindow* window = dpsCalculatorWindow.Get()) {
        std::map<std::string, Engine::Ref<Engine::Sprite>> icons;
        if (const Inventory::WeaponItems* store = Inventory::WeaponItems::Instance())
            for (const std::string& key : store->AllKeys()) {
                const Inventory::WeaponData* data = Inventory::WeaponItems::GetData(key);
                // A key without data still gets an entry, with an empty icon, so the window
                // receives the full set of keys.
                icons[key] = data != nullptr ? data->Icon() : Engine::Ref<Engine::Sprite>();
            }
        window->Initialize(icons);
    }
    FollowWindow(true);
}

void DpsCalculatorController::StartCalculatingDps() {
    hitsCount = 0;
    summaryDamage = 0;
    summaryTime = 0;
}

void DpsCalculatorController::FollowWindow(bool follow) {
    Windows::DpsCalculatorWindow* window = dpsCalculatorWindow.Get();
    // The flag keeps the handlers attached at most once and makes a repeated call harmless. With
    // no window there is nothing to attach to, and the flag stays as it was.
    if (window == nullptr || follow == followsWindow) return;
    followsWindow = follow;
    if (follow) {
        window->OnWeaponSelected.Add(this, &DpsCalculatorController::Window_OnWeaponSelected);
        window->OnDamageSet.Add(this, &DpsCalculatorController::Window_OnDamageSet);
        window->OnDamageCleared.Add(this, &DpsCalculatorController::Window_OnDamageCleared);
    } else {
        window->OnWeaponSelected.Remove(this, &DpsCalculatorController::Window_OnWeaponSelected);
        window->OnDamageSet.Remove(this, &DpsCalculatorController::Window_OnDamageSet);
        window->OnDamageCleared.Remove(this, &DpsCalculatorController::Window_OnDamageCleared);
    }
}

void DpsCalculatorController::FollowWeapon(Combat::Weapon* weapon) {
    // The previous weapon is released first, so at most one weapon feeds the shot count. A weapon
    // already destroyed resolves to null and is skipped.
    if (Combat::Weapon* old = followedWeapon.Get()) old->OnShot.Remove(this, &DpsCalculatorController::Weapon_OnShot);
    followedWeapon = weapon;
    if (weapon != nullptr) weapon->OnShot.Add(this, &DpsCalculatorController::Weapon_OnShot);
}

void DpsCalculatorController::Window_OnWeaponSelected(const std::string& weaponKey) {
    if (EnemyPreset* preset = testEnemy.Get()) preset->SetEnabled(false);
    Units::MainCharacter* character = AttachedCharacter();
    auto* holster = character != nullptr ? character->GetUnitComponent<Units::WeaponHolsterComponent>() : nullptr;
    if (holster == nullptr) return;
    bool holdsWeapon = false;
    for (const auto& held : holster->WeaponHolders())
        if (held && !held->IsEmpty()) holdsWeapon = true;
    if (holdsWeapon) {
        if (Combat::ModificatorsManager::IsInstanceExist())
            Combat::ModificatorsManager::Instance().ClearAllModificators();
        // The shot handler is removed while the old weapon still exists; after DestroyAllWeapons
        // there may be nothing left to remove it from.
        FollowWeapon(nullptr);
        holster->DestroyAllWeapons();
    }
    holster->AddNewWeapon(Inventory::ItemsFactory::CreateBackPackItem(weaponKey, 1, "", false), true);
    // The new weapon is read back from the current holster, which relies on AddNewWeapon having
    // just equipped it. If the holster is empty or holds something that is not a Combat::Weapon,
    // weapon is null: the attack component is cleared, the counters still restart and no shots are
    // followed.
    Units::BaseWeaponHolster* current = holster->CurrentWeaponHolster();
    auto* weapon = current != nullptr ? dynamic_cast<Combat::Weapon*>(current->Weapon()) : nullptr;
    if (weapon != nullptr) weapon->DisableWasteBullets();
    weaponAttackComponent =
        weapon != nullptr ? dynamic_cast<Combat::BaseAttackComponent*>(weapon->AttackComponent()) : nullptr;
    if (Combat::BaseAttackComponent* attack = weaponAttackComponent.Get())
        if (Windows::DpsCalculatorWindow* window = dpsCalculatorWindow.Get())
            window->SetDamageText(attack->GetDamage(false, false, false, true));
    StartCalculatingDps();
    FollowWeapon(weapon);
}

void DpsCalculatorController::Window_OnDamageSet(int damage) {
    if (Combat::BaseAttackComponent* attack = weaponAttackComponent.Get()) attack->Damage = damage;
    StartCalculatingDps();
}

void DpsCalculatorController::Window_OnDamageCleared() {
    if (Combat::BaseAttackComponent* attack = weaponAttackComponent.Get()) {
        attack->ResetDamage();
        if (Windows::DpsCalculatorWindow* window = dpsCalculatorWindow.Get())
            window->SetDamageText(attack->GetDamage(false, false, false, true));
    }
    StartCalculatingDps();
}

void DpsCalculatorController::Weapon_OnShot(Combat::Weapon* /*weapon*/, bool /*isDeathAttack*/) {
    // Despite its name, hitsCount counts shots; HitDamage only reads it.
    ++hitsCount;
    // Time runs on every physics step, even before firing begins. Resetting at the first shot
    // drops that wait: after 5 idle seconds the measure still starts at 0.
    if (hitsCount == 1) {
        summaryDamage = 0;
        summaryTime = 0;
    }
}

float DpsCalculatorController::Rate() const { return summaryTime > 0 ? summaryDamage / summaryTime : 0.0f; }

void DpsCalculatorController::Enemy_OnHit(const Units::DamageableInfo& info) { HitDamage(info.damage); }

void DpsCalculatorController::HitDamage(int damage) {
    // The first shot only opens the interval: shots at 0, 0.5 and 1 s span two gaps, so two shots'
    // damage belongs to that second. Damage arriving before the second shot is therefore left out.
    if (hitsCount < 2) return;
    const float before = Rate();
    summaryDamage += static_cast<float>(damage);
    // No time passes between the two rates, so their difference comes from this hit alone. With
    // equal hits, one more on top of k counted hits moves the rate by 100 / k percent: after 5
    // hits 20 % (red), after 20 hits 5 % (yellow), after 40 hits 2.5 % (green).
    const float after = Rate();
    Windows::DpsCalculatorWindow* window = dpsCalculatorWindow.Get();
    if (window == nullptr || !(before > 0)) return;
    const float deviation = std::abs(after - before) / before * 100.0f;
    window->SetDpsTextColor(deviation <= 3 ? kSteadyColor : deviation <= 10 ? kUnsteadyColor : kWildColor);
}

void DpsCalculatorController::AddTime(float step) {
    summaryTime += step;
    if (Windows::DpsCalculatorWindow* window = dpsCalculatorWindow.Get()) window->UpdateDpsText(Rate());
}

void DpsCalculatorController::FixedUpdate() { AddTime(Engine::Time::fixedDeltaTime()); }

void DpsCalculatorController::OnDestroy() {
    FollowWindow(false);
    FollowWeapon(nullptr);
    if (Units::DamageableUnitComponent* enemy = followedEnemy.Get())
        enemy->OnHit.Remove(this, &DpsCalculatorController::Enemy_OnHit);
}

}  // namespace Level
