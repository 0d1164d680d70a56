#pragma once
// BaseSavingGenericObject<T>: a polymorphic saved value: the full name of
// the value's run-time class and the value's engine JSON, beside the live
// value (not saved). Saved lists of these go through the package JSON, which
// writes only the two texts.
//
// Rebuilding creates only record classes registered as a T (RegisterRecord
// with T among the bases): a name that is unknown, or names another kind of
// class, gives no value and one error line.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/serialization/record_slot.hpp"
#include "platform/serialization/runtime_type.hpp"

namespace Persistence {

namespace saving_detail {
// The saved value's record of the given class, read from its engine JSON
// (FyrnJson::GetFromJsonByType: none, with one error line, when it does not
// read).
Engine::RecordHandle ReadSavedValue(std::string_view json, const Engine::TypeInfo* type);
}  // namespace saving_detail

template <class T>
class BaseSavingGenericObject {
public:
    std::string itemTypeName;
    std::string itemJson;

    BaseSavingGenericObject() = default;
    virtual ~BaseSavingGenericObject() = default;
    BaseSavingGenericObject(const BaseSavingGenericObject&) = default;
    BaseSavingGenericObject& operator=(const BaseSavingGenericObject&) = default;
    BaseSavingGenericObject(BaseSavingGenericObject&&) noexcept = default;
    BaseSavingGenericObject& operator=(BaseSavingGenericObject&&) noexcept = default;

    const std::shared_ptr<T>& Value() const { return value_; }
    void SetValue(std::shared_ptr<T> value) { value_ = std::move(value); }

    // Before saving: the two texts from the live value (empty without one).
    void PrepareJsonData() {
        if (value_) {
            itemTypeName = Engine::RuntimeTypeName(*value_);
            itemJson = Engine::RuntimeTypeJson(*value_, Engine::JsonForm::Engine);
        } else {
            itemTypeName.clear();
            itemJson.clear();
        }
    }

    // After loading: the live value from the two texts.
    void InitializeValueFromJson() {
        value_.reset();
        if (itemTypeName.empty()) return;
        const Engine::TypeInfo* type = Slot().Resolve(itemTypeName);
        if (type == nullptr) return;
        value_ = saving_detail::ReadSavedValue(itemJson, type).template Release<T>();
    }

    // A shallow copy: the copy shares the live value.
    BaseSavingGenericObject Clone() const { return *this; }

    BOOST_DESCRIBE_CLASS(BaseSavingGenericObject, (), (itemTypeName, itemJson), (), ())

private:
    static const Engine::RecordSlot& Slot() {
        static const Engine::RecordSlot slot =
            Engine::RecordSlot::AnyRegistered<T>("a saved " + Engine::TypeRegistry::FullNameOf<T>());
        return slot;
    }

    std::shared_ptr<T> value_;
};

}  // namespace Persistence
