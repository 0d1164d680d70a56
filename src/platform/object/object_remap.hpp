#pragma once
// ObjectRemap: while a tree of objects is copied, maps each original object
// to its copy, so references inside the copied tree point into the copy. It
// also keeps the copies of the records that the copied fields hold by shared
// pointer, one per original record, so records shared in the original are
// shared in the copy (field_copy.hpp).
#include <memory>
#include <unordered_map>

#include "platform/object/object.hpp"

namespace Engine {

class ObjectRemap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    template <class U>
    Ref<U> Map(const Ref<U>& ref) const {
        U* target = ref.Get();
        if (target == nullptr) return ref;
        Object* copy = Find(static_cast<const Object*>(target));
        if (copy == nullptr) return ref;
        return Ref<U>(dynamic_cast<U*>(copy));
    }
    std::size_t size() const { return map_.size(); }

    // The copy made of a record of the original, or none.
    std::shared_ptr<void> FindRecord(const void* original) const {
        auto it = records_.find(original);
        return it == records_.end() ? nullptr : it->second;
    }
    void AddRecord(const void* original, std::shared_ptr<void> copy) const { records_[original] = std::move(copy); }

private:
    std::unordered_map<const Object*, Object*> map_;
    // Filled while the fields are copied, which see the remap as const.
    mutable std::unordered_map<const void*, std::shared_ptr<void>> records_;
};

}  // namespace Engine
