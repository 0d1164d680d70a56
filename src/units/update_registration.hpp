#pragma once
// UpdateRegistration: one object's place in the update loop, held by the
// object: Add joins it once (a second Add does nothing), Remove leaves it,
// and destroying the registration leaves it too, so a component never
// stays in the loop after its destructor ran.
#include "core/update/update_interfaces.hpp"
#include "core/update/update_manager.hpp"

namespace Units {

class UpdateRegistration {
public:
    UpdateRegistration() = default;
    UpdateRegistration(const UpdateRegistration&) = delete;
    UpdateRegistration& operator=(const UpdateRegistration&) = delete;
    ~UpdateRegistration() { Remove(); }

    void Add(Core::IUpdate* object) {
        if (object_ != nullptr || object == nullptr) return;
        Core::UpdateManager::AddToUpdate(object);
        object_ = object;
    }
    void Remove() {
        if (object_ == nullptr) return;
        Core::UpdateManager::RemoveFromUpdate(object_);
        object_ = nullptr;
    }
    bool IsActive() const { return object_ != nullptr; }

private:
    Core::IUpdate* object_ = nullptr;
};

}  // namespace Units
