#pragma once
// Polymorphic records by name. Saved and remote data name the concrete class
// of a record ("Namespace.ClassName"); a RecordSlot says which classes a
// place in the data may name and which base the reader expects, and
// Resolve checks both before anything is constructed, so text can never
// choose an arbitrary class. RecordHandle owns a record of a type known only
// at run time until it is released as its base.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/serialization/type_registry.hpp"

namespace Engine {

class RecordHandle {
public:
    RecordHandle() = default;
    // A new record of a registered record type (its default construction);
    // empty for a type that is no record.
    static RecordHandle Create(const TypeInfo& type);

    RecordHandle(RecordHandle&& other) noexcept
        : type_(std::exchange(other.type_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    RecordHandle& operator=(RecordHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            type_ = std::exchange(other.type_, nullptr);
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RecordHandle(const RecordHandle&) = delete;
    RecordHandle& operator=(const RecordHandle&) = delete;
    ~RecordHandle() { Reset(); }

    const TypeInfo* type() const { return type_; }
    void* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void Reset();

    // The record as a TBase, which the handle gives up; null (and the handle
    // keeps the record) when the record's type is not registered as a TBase.
    template <class TBase>
    std::unique_ptr<TBase> Release() {
        return std::unique_ptr<TBase>(static_cast<TBase*>(Release(typeid(TBase))));
    }
    // The same for a base known at run time: the address of the record's
    // `base` part, which the caller then owns (as a pointer to that base).
    void* Release(std::type_index base);

private:
    RecordHandle(const TypeInfo* type, void* object) : type_(type), object_(object) {}
    const TypeInfo* type_ = nullptr;
    void* object_ = nullptr;
};

class RecordSlot {
public:
    // A slot that may create only the named classes, each as a TBase.
    template <class TBase>
    static RecordSlot For(std::string name, std::vector<std::string> allowedNames) {
        return RecordSlot(std::move(name), typeid(TBase), std::move(allowedNames), false);
    }
    // A slot open to every record class registered as a TBase.
    template <class TBase>
    static RecordSlot AnyRegistered(std::string name) {
        return RecordSlot(std::move(name), typeid(TBase), {}, true);
    }

    const std::string& name() const { return name_; }
    std::type_index base() const { return base_; }

    // The type that the name may create here; null, with one error line in
    // the log, when no record class has that name, the slot does not allow
    // it, or it is not registered as the slot's base.
    const TypeInfo* Resolve(std::string_view fullName) const;

private:
    RecordSlot(std::string name, std::type_index base, std::vector<std::string> allowed, bool open)
        : name_(std::move(name)), base_(base), allowed_(std::move(allowed)), open_(open) {}

    std::string name_;
    std::type_index base_;
    std::vector<std::string> allowed_;
    bool open_;
};

}  // namespace Engine
