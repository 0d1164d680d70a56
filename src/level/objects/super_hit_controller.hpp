#pragma once
// SuperHitController: charges the HUD's super-hit button with kills and
// starts the super hit of its player's SuperHitComponent, which makes one
// for itself and owns it.
//
// Made, it follows the current level's OnLevelFinished (made before its
// level is current, the next level created) and the super-hit
// button of the scene's open game window (found again at each kill while
// none is known), and makes the button active only when the charge
// (currentKillsCount / killsToFillSuperHit, as a real number) is full.
// Each enemy killed in the level (OnEnemyUnitKilled, the enemy handler's
// event) counts one and sets the button's progress to the charge; counting
// goes on past full. A click empties the charge, starts the super hit,
// sets the progress to 0 and locks the HUD's weapon selector.
// DisableSuperHit (the super hit is over) unlocks the selector and selects
// the given holster again, then raises OnSuperHitDisabled. When the level
// finishes it stops counting and following the level and the button, and
// sets the button active by the same rule. Destroyed, it removes whatever
// subscriptions remain (a level or button already gone is skipped). A
// required kill count of 0 or less counts as full at once.
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/util/destruction_watch.hpp"

namespace Units {
class BaseObject;
class BaseWeaponHolster;
class Enemy;
class SuperHitComponent;
}  // namespace Units

namespace UI {
class GameWindow;
}

namespace Windows {
class SuperHitButton;
}

namespace Level {

class EnemyPreset;
class Level;
class LevelObjectsController;

class SuperHitController {
public:
    explicit SuperHitController(Units::SuperHitComponent* component);
    SuperHitController(const SuperHitController&) = delete;
    SuperHitController& operator=(const SuperHitController&) = delete;
    ~SuperHitController();

    void DisableSuperHit(Units::BaseWeaponHolster* holster);
    // An enemy of the level died (by anyone).
    void OnEnemyUnitKilled(Units::BaseObject* enemy);

    int KillsToFillSuperHit() const { return killsToFillSuperHit; }
    int CurrentKillsCount() const { return currentKillsCount; }
    float Charge() const;

    // The super hit ended and its holster was selected again.
    Engine::Event<Units::BaseWeaponHolster*> OnSuperHitDisabled;

private:
    // Follows the level's finish and its enemy handler's kills, once.
    void Follow(Level* level);
    void FindButton();
    void Enemies_OnEnemyUnitKilled(Units::Enemy* enemy, EnemyPreset* preset, Units::BaseObject* killer);
    void Button_OnClick();
    void Level_OnLevelFinished();
    void Unsubscribe();
    UI::GameWindow* GameWindow() const;

    int killsToFillSuperHit = 0;
    int currentKillsCount = 0;
    bool isCounting = true;
    Engine::Ref<Units::SuperHitComponent> superHitComponent;
    Engine::Ref<Level> currentLevel;
    Engine::Ref<LevelObjectsController> objectsController;
    Engine::Ref<UI::GameWindow> gameWindow;
    Engine::Ref<Windows::SuperHitButton> button;
    Engine::Subscription levelCreated_;
    // The super hit's start may end the component, and with it this.
    Engine::DestructionWatch watch_;
};

}  // namespace Level
