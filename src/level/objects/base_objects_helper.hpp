#pragma once
// BaseObjectsHelper: the base of the level objects controller's handlers,
// one per kind of placed object. A handler does all its work when it is
// built (the level's remote entries of its kind, the objects' saved state,
// the subscriptions that write their changes back) and holds the level's
// saver and remote settings for it; Dispose removes its subscriptions and
// does nothing in the base. The writes that follow the set-up reach the
// saver through its handle, so none outlives the level's saver. Handlers only reference the placed objects,
// which belong to the level template.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/object.hpp"

namespace Level {

class LevelSaver;
struct LevelRemoteInfo;

class BaseObjectsHelper {
public:
    // levelRemoteInfo is null when the level has no remote settings.
    BaseObjectsHelper(LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo);
    BaseObjectsHelper(const BaseObjectsHelper&) = delete;
    BaseObjectsHelper& operator=(const BaseObjectsHelper&) = delete;
    virtual ~BaseObjectsHelper() = default;

    virtual void Dispose() {}

protected:
    // The live objects of an authored list, in list order (entries that
    // name nothing, or a destroyed object, are left out).
    template <class T>
    static std::vector<T*> Present(const std::vector<Engine::Ref<T>>& list) {
        std::vector<T*> present;
        for (const Engine::Ref<T>& entry : list)
            if (T* object = entry.Get()) present.push_back(object);
        return present;
    }
    // The first entry of a remote list whose id equals the key, or null.
    template <class Entry>
    static const Entry* FindEntry(const std::vector<Entry>& entries, const std::string& key) {
        for (const Entry& entry : entries)
            if (entry.id == key) return &entry;
        return nullptr;
    }

    // The saver, for the set-up; null without one.
    LevelSaver* levelSaver;
    // Owned by the level.
    const LevelRemoteInfo* levelRemoteInfo;
    // The saver for the writes that follow the set-up: none once the level
    // has destroyed it.
    LevelSaver* LiveSaver() const;

private:
    std::weak_ptr<LevelSaver* const> saverHandle;
};

}  // namespace Level
