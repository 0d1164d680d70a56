// The level template's authoring operations (level.hpp): the list of level
// controllers and the unique save keys.
#include <unordered_set>
#include <vector>

#include "core/ids/objects_id_generator.hpp"
#include "level/level.hpp"
#include "level/model/i_save_keys_container.hpp"
#include "level/model/level_save_object.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

void Level::FindAllEditor() {
    levelControllers.clear();
    for (BaseLevelController* controller : gameObject()->GetComponentsInChildren<BaseLevelController>(true))
        levelControllers.emplace_back(controller);
    for (const Engine::Ref<BaseLevelController>& controller : levelControllers)
        if (BaseLevelController* c = controller.Get()) c->FillAllEditor(levelKey);
    CheckLevelIndexesEditor();
}

std::vector<ISaveKeyObject*> Level::CheckLevelIndexesEditor() {
    std::vector<ISaveKeyObject*> objects;
    std::unordered_set<const ISaveKeyObject*> listed;
    auto add = [&](ISaveKeyObject* object) {
        if (object != nullptr && listed.insert(object).second) objects.push_back(object);
    };
    for (Engine::Component* component : gameObject()->GetComponentsInChildren<Engine::Component>(true)) {
        add(dynamic_cast<ISaveKeyObject*>(component));
        if (auto* container = dynamic_cast<ISaveKeysContainer*>(component))
            for (ISaveKeyObject* object : container->GetObjects()) add(object);
    }
    // Every key in use is known before any new one is drawn, so a new key
    // never takes one that an object further on holds.
    Core::ObjectsIdGenerator generator;
    std::vector<ISaveKeyObject*> rekeyed;
    for (ISaveKeyObject* object : objects) {
        const std::string& key = object->SaveKey();
        if (key.empty() || generator.Ids().count(key) != 0)
            rekeyed.push_back(object);
        else
            generator.AddId(key);
    }
    for (ISaveKeyObject* object : rekeyed) object->SetSaveKey(generator.GetUniqId());
    return rekeyed;
}

}  // namespace Level
