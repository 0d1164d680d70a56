/*
 * Resolves a combined template id by splitting it into group and inner id, and joins the two again
 * when listing ids.
 */
#include "level_objects/model/looting_objects_links.hpp"

#include "platform/log/log.hpp"

namespace LevelObjects {

bool LootingObjectsLinks::GetLootingObjectTemplateById(const std::string& id,
                                                       Engine::GameObject*& lootingObjectTemplate) const {
    // Cleared first, so a failed lookup never leaves the caller an old pointer.
    lootingObjectTemplate = nullptr;
    // Only the first slash splits: "a/b/c" gives group "a" and id "b/c". Without a slash the whole
    // string is the group and the inner id is empty.
    const std::size_t slash = id.find('/');
    const std::string group = id.substr(0, slash);
    const std::string inGroup = slash == std::string::npos ? std::string() : id.substr(slash + 1);
    const auto groupFound = lootingObjects.find(group);
    if (groupFound == lootingObjects.end()) {
        Engine::Log::Error("Looting object with group id " + Engine::Log::Printable(group) + " not found");
        return false;
    }
    const auto found = groupFound->second.find(inGroup);
    // An entry whose template reference is unset counts as missing, although GetLootObjectsKeys
    // still lists it.
    if (found == groupFound->second.end() || found->second.Get() == nullptr) {
        Engine::Log::Error("Looting object with id " + Engine::Log::Printable(inGroup) + " not found");
        return false;
    }
    lootingObjectTemplate = found->second.Get();
    return true;
}

std::vector<std::string> LootingObjectsLinks::GetLootObjectsKeys() const {
    std::vector<std::string> keys;
    for (const auto& [group, entries] : lootingObjects)
        for (const auto& entry : entries) keys.push_back(group + "/" + entry.first);
    return keys;
}

}  // namespace LevelObjects
