/*
 * Sets two lists of scene objects to opposite active states through one shared routine, skipping
 * references that resolve to nothing.
 */
#include "level_objects/story_packs/level_story_pack.hpp"

#include "platform/object/game_object.hpp"

namespace LevelObjects {

void LevelStoryPack::Enable() { Switch(true); }

void LevelStoryPack::Disable() { Switch(false); }

void LevelStoryPack::Switch(bool isEnabled) {
    for (const Engine::Ref<Engine::Transform>& entry : enableObjects)
        if (Engine::Transform* object = entry.Get()) object->gameObject()->SetActive(isEnabled);
    // Runs second, so an object in both lists ends inactive after Enable.
    for (const Engine::Ref<Engine::Transform>& entry : disableObjects)
        if (Engine::Transform* object = entry.Get()) object->gameObject()->SetActive(!isEnabled);
}

}  // namespace LevelObjects
