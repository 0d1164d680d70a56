#pragma once
// LevelStoryPack: a set of a level's scene objects that belongs to a
// stretch of the story. Enable switches every enableObjects object on and
// every disableObjects object off; Disable the reverse. The level's story
// pack handler switches it by the remote entries that name it.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "level/model/level_save_object.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace LevelObjects {

class LevelStoryPack : public Engine::Behaviour, public ::Level::ISaveKeyObject {
public:
    std::string saveKey;
    std::vector<Engine::Ref<Engine::Transform>> enableObjects;
    std::vector<Engine::Ref<Engine::Transform>> disableObjects;

    const std::string& SaveKey() const override { return saveKey; }
    void SetSaveKey(std::string key) override { saveKey = std::move(key); }

    void Enable();
    void Disable();

    BOOST_DESCRIBE_CLASS(LevelStoryPack, (), (saveKey, enableObjects, disableObjects), (), ())

private:
    void Switch(bool isEnabled);
};

}  // namespace LevelObjects
