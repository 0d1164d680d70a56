#pragma once
// ObjectRemap: while a tree of objects is copied, maps each original object
// to its copy, so references inside the copied tree point into the copy.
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

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace Engine
