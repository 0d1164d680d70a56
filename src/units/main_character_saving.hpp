#pragma once
// MainCharacterSaving: the main character's saved health, kept in memory
// for the whole run. This is the part that the analytics read (the health,
// healing included) and the two changes that feed it; the player set-up
// completes it (reading and writing the level savings, applying the saved
// health to the character).
namespace Units {

class MainCharacterSaving {
public:
    static MainCharacterSaving& Instance();

    // The saved health plus the healing added since.
    float PlayerHealthCount() const { return healthCount + healedHealthCount; }
    void HealthCountChanged(float currentHealth) { healthCount = currentHealth; }
    void AddHealableHealth(float health) { healedHealthCount += health; }
    void ResetHealableHealth() { healedHealthCount = 0; }

private:
    float healthCount = 0;
    float healedHealthCount = 0;
};

}  // namespace Units
