#pragma once
// LootingObjectsLinks (settings/LootingObjectsLinks.json): the catalogue of
// random looting box templates, grouped: group id -> id -> template (a
// scene object whose root holds a looting object). A template id is the
// group id, "/", and the id within the group. Not the inventory's
// LootingObjectsLinks (a level and save keys of its containers).
#include <boost/describe/class.hpp>
#include <map>
#include <string>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {

class LootingObjectsLinks : public FyrnCommon::Singleton::SettingsAssetSingleton<LootingObjectsLinks> {
public:
    std::map<std::string, std::map<std::string, Engine::Ref<Engine::GameObject>>> lootingObjects;

    // The template of a template id; false (with an error line naming the
    // missing group or id) when there is none.
    bool GetLootingObjectTemplateById(const std::string& id, Engine::GameObject*& lootingObjectTemplate) const;
    // Every template id, groups and ids in dictionary order.
    std::vector<std::string> GetLootObjectsKeys() const;

    BOOST_DESCRIBE_CLASS(LootingObjectsLinks, (), (lootingObjects), (), ())
};

}  // namespace LevelObjects
