#pragma once
// DpsCalculatorController: the developer level that measures a weapon's
// damage per second on a test enemy that cannot lose health.
//
// Initialised, it force-spawns the test enemy and switches off its damage
// intake, hides every open window but the HUD (a canvas group of alpha 0,
// neither interactable nor blocking raycasts), shows the DPS window (the
// authored one, or one opened through the scene's window manager) with
// every weapon key of the weapon store and its icon, and follows the
// window's picks and the enemy's hits.
//
// A weapon picked: the test enemy's preset is disabled; a holster that
// holds weapons clears every weapon modificator and loses its weapons; the
// picked weapon is added as the new equipped one and never spends attacks;
// its damage (no critical, multiplier or clothes; with the multi-target
// factor) is written into the window; the counters start again and its
// shots are followed. The first shot after a reset starts the measure
// (damage and time back to 0); each physics step adds its time and shows
// damage / time. A hit counts from the second shot on: the colour says how
// much it moved the rate: green within 3 %, yellow within 10 %, red past.
// The rate shows 0 while no time has passed, and a hit on a rate of 0
// leaves the colour as it was (no division by zero).
//
// Damage set: the picked weapon's damage becomes the value; damage cleared:
// it goes back to the template's and is written into the window; either
// starts the counters again (without a weapon only the counters).
#include <boost/describe/class.hpp>
#include <string>

#include "level/base_level_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/util/color.hpp"

namespace Combat {
class BaseAttackComponent;
class Weapon;
}  // namespace Combat

namespace Units {
class DamageableUnitComponent;
class DamageableInfo;
}  // namespace Units

namespace Windows {
class DpsCalculatorWindow;
}

namespace Level {

class EnemyPreset;

class DpsCalculatorController : public BaseLevelController {
public:
    Engine::Ref<EnemyPreset> testEnemy;
    Engine::Ref<Windows::DpsCalculatorWindow> dpsCalculatorWindow;

    // The text colours by how far a hit moved the rate.
    static constexpr Engine::Color kSteadyColor{0, 1, 0, 1};
    static constexpr Engine::Color kUnsteadyColor{1, 235.0f / 255, 4.0f / 255, 1};
    static constexpr Engine::Color kWildColor{1, 0, 0, 1};

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    void StartCalculatingDps();

    // The window's picks.
    void Window_OnWeaponSelected(const std::string& weaponKey);
    void Window_OnDamageSet(int damage);
    void Window_OnDamageCleared();
    // A shot of the picked weapon and a hit of `damage` on the test enemy.
    void Weapon_OnShot(Combat::Weapon* weapon, bool isDeathAttack);
    void HitDamage(int damage);
    // One physics step of `step` seconds.
    void AddTime(float step);

    float SummaryDamage() const { return summaryDamage; }
    float SummaryTime() const { return summaryTime; }
    int HitsCount() const { return hitsCount; }
    Combat::BaseAttackComponent* WeaponAttackComponent() const { return weaponAttackComponent.Get(); }

    void FixedUpdate() override;

    BOOST_DESCRIBE_CLASS(DpsCalculatorController, (BaseLevelController), (testEnemy, dpsCalculatorWindow), (), ())

protected:
    void OnDestroy() override;

private:
    void Enemy_OnHit(const Units::DamageableInfo& info);
    void FollowWindow(bool follow);
    void FollowWeapon(Combat::Weapon* weapon);
    float Rate() const;

    Engine::Ref<Combat::BaseAttackComponent> weaponAttackComponent;
    Engine::Ref<Combat::Weapon> followedWeapon;
    Engine::Ref<Units::DamageableUnitComponent> followedEnemy;
    bool followsWindow = false;
    float summaryDamage = 0;
    float summaryTime = 0;
    int hitsCount = 0;
};

}  // namespace Level
