#pragma once
// BaseLevelController: the base of every level controller, the scene
// components listed in a level's controller list. The level calls their
// start-up steps in list order: Initialize (level, saver and the level's
// player character are stored; an override calls the base first), then,
// once every controller was initialised and a lost backpack was restored,
// AfterInitialize. FillAllEditor is the authoring step that collects a
// controller's references; the game never calls it. FoundBelow gives a
// fill the components of a type on the controller's object and below it,
// in hierarchy order: the active ones only (the object and every object
// above it active, in a scene or not), or all of them.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Units {
class MainCharacter;
}

namespace Level {

class Level;
class LevelSaver;

class BaseLevelController : public Engine::Behaviour {
public:
    virtual void Initialize(Level* level, LevelSaver* levelSaver);
    virtual void AfterInitialize() {}
    virtual void FillAllEditor(const std::string& levelKey) { (void)levelKey; }

    Level* GetLevel() const { return level.Get(); }
    LevelSaver* GetLevelSaver() const { return levelSaver; }
    Units::MainCharacter* AttachedCharacter() const { return attachedCharacter.Get(); }

    BOOST_DESCRIBE_CLASS(BaseLevelController, (), (), (), ())

protected:
    template <class T, class Ref = T>
    std::vector<Engine::Ref<Ref>> FoundBelow(bool includeInactive = false) const {
        std::vector<Engine::Ref<Ref>> found;
        for (T* component : gameObject()->GetComponentsInChildren<T>(true))
            if (includeInactive || IsActiveInTree(*component->gameObject())) found.emplace_back(component);
        return found;
    }
    static bool IsActiveInTree(const Engine::GameObject& object) {
        for (const Engine::GameObject* go = &object; go != nullptr; go = go->Parent())
            if (!go->activeSelf()) return false;
        return true;
    }

    Engine::Ref<Level> level;
    // Owned by the level, which outlives its controllers.
    LevelSaver* levelSaver = nullptr;
    Engine::Ref<Units::MainCharacter> attachedCharacter;
};

}  // namespace Level
