#pragma once
// ExtraResourceSkill: a skill that may add a resource to a looting object
// when it opens. TryGetExtraItem tells, for an object, the resource key, the
// amount of it the object held after the addition and the count the skill
// added; ClearExtraItem forgets the object. SetExtraItem fills the records;
// for an object it never touched, the skill has none.
#include <map>
#include <string>

namespace Skills {

class Skill {
public:
    virtual ~Skill() = default;
};

class ExtraResourceSkill : public Skill {
public:
    struct ExtraItem {
        std::string resourceKey;
        int currentResourceAmount = 0;
        int addedItemsCount = 0;
    };

    bool TryGetExtraItem(const void* lootingObject, std::string& resourceKey, int& currentResourceAmount,
                         int& addedItemsCount) const {
        const auto it = records.find(lootingObject);
        if (it == records.end()) {
            resourceKey.clear();
            currentResourceAmount = 0;
            addedItemsCount = 0;
            return false;
        }
        resourceKey = it->second.resourceKey;
        currentResourceAmount = it->second.currentResourceAmount;
        addedItemsCount = it->second.addedItemsCount;
        return true;
    }
    void ClearExtraItem(const void* lootingObject) { records.erase(lootingObject); }
    void SetExtraItem(const void* lootingObject, ExtraItem item) { records[lootingObject] = std::move(item); }

private:
    std::map<const void*, ExtraItem> records;
};

}  // namespace Skills
