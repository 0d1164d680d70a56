/*
 * Turns a class name into an owned object in separate steps. Resolve only looks the name up and
 * constructs nothing; Create takes a type and pairs the new object with it. The handle keeps both
 * pointers together because deletion and casts go through the type's functions.
 */
#include "platform/serialization/record_slot.hpp"

#include <algorithm>

#include "platform/log/log.hpp"

namespace Engine {

RecordHandle RecordHandle::Create(const TypeInfo& type) {
    if (type.kind != TypeKind::Record || type.createRecord == nullptr) return {};
    return RecordHandle(&type, type.createRecord());
}

void RecordHandle::Reset() {
    if (object_ != nullptr) type_->deleteRecord(object_);
    type_ = nullptr;
    object_ = nullptr;
}

void* RecordHandle::Release(std::type_index base) {
    if (object_ == nullptr || type_->isA == nullptr || !type_->isA(base)) return nullptr;
    // The cast can change the address, as it does for a second base class, so the caller gets this
    // part and not object_. The handle gives up ownership only once the cast has succeeded.
    void* part = type_->upcast(object_, base);
    if (part == nullptr) return nullptr;
    type_ = nullptr;
    object_ = nullptr;
    return part;
}

const TypeInfo* RecordSlot::Resolve(std::string_view fullName) const {
    const TypeInfo* type = TypeRegistry::Find(fullName);
    const char* fault = nullptr;
    if (type == nullptr || type->kind != TypeKind::Record || type->isA == nullptr) {
        fault = "names no record class";
    } else if (!open_ && std::find(allowed_.begin(), allowed_.end(), fullName) == allowed_.end()) {
        fault = "is not allowed";
    } else if (!type->isA(base_)) {
        fault = "is not of the expected base";
    }
    if (fault == nullptr) return type;
    Log::Error("Saved data names the type \"" + Log::Printable(fullName, 120) + "\", which " + fault + " for " + name_ +
               "; no object is made");
    return nullptr;
}

}  // namespace Engine
