/*
 * Holds the generated keys in one optional map, where an unset optional means not loaded yet, and
 * Save replaces the whole stored map with it.
 */
#include "persistence/records/unique_keys_holder.hpp"

#include <optional>

#include "persistence/prefs/custom_prefs.hpp"
#include "platform/util/random.hpp"
#include "platform/util/static_reset.hpp"

namespace Persistence {
namespace {

std::optional<UniqueKeysHolder::KeyMap>& Loaded() {
    static std::optional<UniqueKeysHolder::KeyMap> keys;
    // Resets to unset rather than to an empty map, so the next Keys call reads the store again.
    static const bool registered = Engine::StaticReset::Register([] { keys.reset(); });
    (void)registered;
    return keys;
}

}  // namespace

UniqueKeysHolder::KeyMap& UniqueKeysHolder::Keys() {
    auto& keys = Loaded();
    if (!keys) keys = ReadSaved();
    return *keys;
}

std::string UniqueKeysHolder::GenerateKey(std::string_view prefix) {
    std::set<std::string>& set = Keys()[std::string(prefix)];
    std::string key;
    do {
        key = "DynamicKey_" + std::string(prefix) + "_" + Engine::NewGuidText();
    } while (set.count(key) != 0);
    set.insert(key);
    return key;
}

void UniqueKeysHolder::RemoveKey(std::string_view key) {
    // The key is not split to find its prefix, since a prefix may itself contain underscores; an
    // unknown key changes nothing.
    for (auto& [prefix, set] : Keys()) {
        auto it = set.find(std::string(key));
        if (it != set.end()) {
            set.erase(it);
            return;
        }
    }
}

void UniqueKeysHolder::Save() { WriteSaved(Keys()); }

UniqueKeysHolder::KeyMap UniqueKeysHolder::ReadSaved() {
    return CustomPrefs::GetObjectValue(DYNAMIC_UNIQUE_KEYS, KeyMap{}, false);
}

// While CustomPrefs saving is disabled this writes nothing, and the map stays in memory only.
void UniqueKeysHolder::WriteSaved(const KeyMap& keys) {
    CustomPrefs::SetObjectValue(DYNAMIC_UNIQUE_KEYS, keys, false, false);
}

}  // namespace Persistence
