#pragma once
// CharactersManager: the scene's player character (made by the scene
// container with no arguments). The character registers itself through its
// RegisterUnitComponent; the latest one wins. AI, interactions, missions and
// tutorials read it. The character is held by reference: a destroyed one
// reads as none.
#include "platform/object/object.hpp"

namespace Units {

class MainCharacter;

class CharactersManager {
public:
    MainCharacter* GetMainCharacter() const;
    void SetMainCharacter(MainCharacter* character);

private:
    Engine::Ref<MainCharacter> mainCharacter;
};

}  // namespace Units
