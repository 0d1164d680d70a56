/*
 * Keeps the generator states as one list under a single store key. SetData loads the whole list,
 * changes it in memory and writes all of it back, while GetSpellBooksGeneratorsSaveData loads the
 * same list and turns it into a map. The two basic accessors at the top are the only places that
 * touch the store.
 */
#include "skills/model/spell_books_savings.hpp"

#include "core/logging/custom_debug.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"

namespace Persistence {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

Skills::SpellBooksGeneratorsSaveData SpellBooksSavings::SpellBooksGeneratorsSaveData() const {
    return CustomPrefs::GetObjectValue(SPELL_BOOKS_GENERATORS, Skills::SpellBooksGeneratorsSaveData{}, true);
}
void SpellBooksSavings::SetSpellBooksGeneratorsSaveData(const Skills::SpellBooksGeneratorsSaveData& value) const {
    CustomPrefs::SetObjectValue(SPELL_BOOKS_GENERATORS, value, false, true);
}

void SpellBooksSavings::SetData(std::string_view key, Skills::SpellBookGeneratorSaveData data) const {
    if (key.empty()) {
        CustomDebug::LogError("Key is null or empty");
        return;
    }
    // The argument wins over any key already in data, so the entry is stored under the key that
    // the loop below searches for.
    data.key = std::string(key);
    Skills::SpellBooksGeneratorsSaveData record = SpellBooksGeneratorsSaveData();
    bool replaced = false;
    for (Skills::SpellBookGeneratorSaveData& entry : record.spellBookGeneratorSaveData) {
        if (entry.key != key) continue;
        entry = data;
        replaced = true;
    }
    if (!replaced) record.spellBookGeneratorSaveData.push_back(data);
    SetSpellBooksGeneratorsSaveData(record);
}

std::map<std::string, Skills::SpellBookGeneratorSaveData> SpellBooksSavings::GetSpellBooksGeneratorsSaveData() const {
    std::map<std::string, Skills::SpellBookGeneratorSaveData> byKey;
    // The loop binds to a member of the returned temporary, which keeps the whole record alive
    // until the loop ends.
    for (const Skills::SpellBookGeneratorSaveData& entry : SpellBooksGeneratorsSaveData().spellBookGeneratorSaveData) {
        if (!byKey.emplace(entry.key, entry).second)
            CustomDebug::LogError("Key " + Engine::Log::Printable(entry.key) + " is already in the dictionary");
    }
    return byKey;
}

}  // namespace Persistence

namespace Persistence {

Persistence::SpellBooksSavings& SaveManager::SpellBooksSavings() { return Instance<Persistence::SpellBooksSavings>(); }

}  // namespace Persistence
