#pragma once
// UniqueKeysHolder: generated keys that stay unique across runs:
// "DynamicKey_<prefix>_<GUID>". The keys live in memory from first use
// (loaded from "dynamic_unique_keys") and reach the store only through Save;
// keys generated after the last Save do not survive a restart.
//
// The holder owns its stored form (GeneralSavings shows the same key among
// the general savings), so that every subsystem can generate keys without
// the savings classes above them.
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Persistence {

class UniqueKeysHolder {
public:
    using KeyMap = std::map<std::string, std::set<std::string>>;

    static constexpr const char* DYNAMIC_UNIQUE_KEYS = "dynamic_unique_keys";

    // Prefix -> the keys generated under it.
    static KeyMap& Keys();
    // A new key unique under the prefix, remembered in memory.
    static std::string GenerateKey(std::string_view prefix);
    // Forgets a generated key; its prefix stays (with an empty set).
    static void RemoveKey(std::string_view key);
    // Writes the keys to the store (without a flush).
    static void Save();

    // The stored form: prefix -> keys, package JSON, an object of arrays;
    // empty when absent. Writing goes to the store without a flush.
    static KeyMap ReadSaved();
    static void WriteSaved(const KeyMap& keys);
};

}  // namespace Persistence
