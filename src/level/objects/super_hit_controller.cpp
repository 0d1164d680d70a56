/*
 * Counts kills towards a super hit and drives the HUD button and weapon selector around it. The
 * level's enemy handler and the button may both be absent at construction, so Follow is tried
 * again when a level is created and FindButton at each kill. A click spends the charge and locks
 * the selector; DisableSuperHit unlocks it. Unsubscribe, reached from the level's finish or the
 * destructor, ends counting for good.
 */
#include "level/objects/super_hit_controller.hpp"

#include "level/base_level_manager.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "level/objects/enemy_objects_helper.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/enemy.hpp"
#include "units/super_hit_component.hpp"
#include "windows/hud/super_hit_button.hpp"
#include "windows/weapon_holster_view.hpp"

namespace Level {

SuperHitController::SuperHitController(Units::SuperHitComponent* component) : superHitComponent(component) {
    // Without a component the required count is 0, which Charge treats as full.
    killsToFillSuperHit = component != nullptr ? component->KillsToFillSuperHit() : 0;
    Follow(FindCurrentLevel());
    // A player is made while its level initialises, before the level is
    // current and before its enemy handler exists: the level is followed
    // once it is created.
    if (!objectsController)
        levelCreated_ = BaseLevelManager::OnLevelCreated().Subscribe([this](Level* level) { Follow(level); });
    FindButton();
}

// Works in two stages, so it can be called again for the same level. The first call subscribes to
// the finish; if the enemy handler does not exist yet, objectsController stays empty and a later
// call adds the kill subscription. Other levels are ignored once one is followed.
void SuperHitController::Follow(Level* level) {
    if (level == nullptr || !isCounting || objectsController) return;
    if (!currentLevel) {
        currentLevel = level;
        level->OnLevelFinished().Add(this, &SuperHitController::Level_OnLevelFinished);
    }
    if (level != currentLevel.Get()) return;
    LevelObjectsController* objects = level->GetLevelController<LevelObjectsController>();
    EnemyObjectsHelper* enemies = objects != nullptr ? objects->GetEnemyObjectsHelper() : nullptr;
    if (enemies == nullptr) return;
    objectsController = objects;
    enemies->OnEnemyUnitKilled.Add(this, &SuperHitController::Enemies_OnEnemyUnitKilled);
    levelCreated_.Reset();
}

SuperHitController::~SuperHitController() { Unsubscribe(); }

// Not capped: with 12 kills needed, 3 give 0.25 and 15 give 1.25. The guard also avoids dividing
// by zero.
float SuperHitController::Charge() const {
    if (killsToFillSuperHit <= 0) return 1.0f;
    return static_cast<float>(currentKillsCount) / static_cast<float>(killsToFillSuperHit);
}

UI::GameWindow* SuperHitController::GameWindow() const {
    if (!UI::WindowManager::IsInstanceExist()) return nullptr;
    return UI::WindowManager::Instance()->GetActiveWindow<UI::GameWindow>();
}

void SuperHitController::FindButton() {
    if (button || !isCounting) return;
    UI::GameWindow* window = GameWindow();
    Windows::SuperHitButton* found = window != nullptr ? window->SuperHitButton() : nullptr;
    if (found == nullptr) return;
    gameWindow = window;
    button = found;
    found->OnClick.Add(this, &SuperHitController::Button_OnClick);
    // Kills counted before the button was found are taken into account here.
    found->SetActive(Charge() >= 1.0f);
}

// The count rises before FindButton, so a button first found at the kill that fills the charge is
// made active at once.
void SuperHitController::OnEnemyUnitKilled(Units::BaseObject* /*enemy*/) {
    if (!isCounting) return;
    ++currentKillsCount;
    FindButton();
    if (Windows::SuperHitButton* shown = button.Get()) shown->SetProgress(Charge());
}

void SuperHitController::Enemies_OnEnemyUnitKilled(Units::Enemy* enemy, EnemyPreset* /*preset*/,
                                                   Units::BaseObject* /*killer*/) {
    OnEnemyUnitKilled(enemy);
}

void SuperHitController::Button_OnClick() {
    // Emptied before the super hit starts, so whatever that start triggers already sees a charge
    // of zero.
    currentKillsCount = 0;
    const Engine::DestructionWatch::Scope alive(watch_);
    if (Units::SuperHitComponent* component = superHitComponent.Get()) component->SetComboEnabled(true);
    // SetComboEnabled may have destroyed this controller, so no member may be read before this
    // check.
    if (alive.Destroyed()) return;
    if (Windows::SuperHitButton* shown = button.Get()) shown->SetProgress(0.0f);
    if (UI::GameWindow* window = gameWindow.Get())
        if (Windows::WeaponHolsterView* view = window->WeaponHolsterView()) view->isSelectorLocked = true;
}

void SuperHitController::DisableSuperHit(Units::BaseWeaponHolster* holster) {
    // The remembered window is empty if no button was ever found or the window has gone; the
    // active one is then used. With neither, the event is still raised.
    UI::GameWindow* window = gameWindow.Get();
    if (window == nullptr) window = GameWindow();
    if (window != nullptr)
        if (Windows::WeaponHolsterView* view = window->WeaponHolsterView()) {
            view->isSelectorLocked = false;
            view->SelectSlot(holster);
        }
    OnSuperHitDisabled.Raise(holster);
}

void SuperHitController::Level_OnLevelFinished() {
    // Unsubscribe clears button, so a copy is kept for the final update. The kill count is not
    // cleared, so Charge still holds.
    Engine::Ref<Windows::SuperHitButton> shown = button;
    Unsubscribe();
    if (Windows::SuperHitButton* still = shown.Get()) still->SetActive(Charge() >= 1.0f);
}

// Can run twice, as after a level finish and then in the destructor: the references are reset, so
// the second run finds nothing to remove. Nothing sets isCounting back to true, which keeps Follow
// and FindButton from subscribing again.
void SuperHitController::Unsubscribe() {
    isCounting = false;
    levelCreated_.Reset();
    if (Level* level = currentLevel.Get())
        level->OnLevelFinished().Remove(this, &SuperHitController::Level_OnLevelFinished);
    currentLevel.Reset();
    if (LevelObjectsController* objects = objectsController.Get())
        if (EnemyObjectsHelper* enemies = objects->GetEnemyObjectsHelper())
            enemies->OnEnemyUnitKilled.Remove(this, &SuperHitController::Enemies_OnEnemyUnitKilled);
    objectsController.Reset();
    if (Windows::SuperHitButton* shown = button.Get()) shown->OnClick.Remove(this, &SuperHitController::Button_OnClick);
    button.Reset();
}

}  // namespace Level
