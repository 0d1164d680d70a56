#pragma once
// MainCharacterSavingChanger: keeps the saved health in step with the
// playable character: on every health change the healed amount goes back
// to 0 and the saved health becomes the character's current health.
// Dispose (also run by the destructor) stops it; a second call does
// nothing.
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {

class HealthUnitComponent;
class MainCharacter;

class MainCharacterSavingChanger {
public:
    explicit MainCharacterSavingChanger(MainCharacter* mainCharacter);
    ~MainCharacterSavingChanger() { Dispose(); }
    MainCharacterSavingChanger(const MainCharacterSavingChanger&) = delete;
    MainCharacterSavingChanger& operator=(const MainCharacterSavingChanger&) = delete;

    void Dispose();

private:
    Engine::Ref<MainCharacter> mainCharacter;
    Engine::Ref<HealthUnitComponent> healthUnitComponent;
    Engine::Subscription healthChanged_;
};

}  // namespace Units
